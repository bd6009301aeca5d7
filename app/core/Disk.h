#pragma once
// Access to the program's INI file and to its help and support files.
#include <QString>

// The INI file's full path (working folder and INI file name).
QString IniPfad();
// Reads one key; a missing or empty key is reported by a message and gives false.
bool LeseIniWert(const QString& sektion, const QString& schluessel, QString& wert);
// Writes one key, creating file, section or key; a failure is reported by a message.
bool SchreibeIniWert(const QString& sektion, const QString& schluessel, const QString& wert);
// Reads one key without any message (for the platform's port table).
bool LeseIniWertStill(const QString& sektion, const QString& schluessel, QString& wert);
// Lets port numbers name devices through the INI section "SCHNITTSTELLEN"
// ("COM5=/dev/ttyUSB0"); without an entry the platform's fixed table applies.
void InstalliereSchnittstellen();

// Help and support files: they lie in the folder "Support_DE", below the
// working folder or below the service web page, and open in the web browser.

// The local support folder: working folder and "Support_DE".
QString SupportOrdner();
// Where the support file datei lies on the service web page.
QString SupportWebAdresse(const QString& datei);
// Starts the browser program with ziel as its one argument (never through a
// shell, nothing in ziel is interpreted), does not wait for it and lets the
// windows run on. Returns the call as the status windows show it:
// program, one blank, the target in double quotes.
QString StarteBrowser(const QString& programm, const QString& ziel);
// Opens the support file datei in the browser, from the web page when WebAktiv,
// else from the local support folder. True when the browser was started;
// aufruf then holds the status text ("Web-Call: " or "Local-Call: " and the
// call). False when a message was shown instead; aufruf is left as it was.
// The second argument is not used.
bool ZeigeSupportDatei(const QString& datei, int, QString& aufruf);

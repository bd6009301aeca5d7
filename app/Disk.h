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

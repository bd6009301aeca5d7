/*
 * Reads and writes single keys of the INI file, whose path is built from the shared working folder
 * and INI file name, and opens support files in the configured browser. Both readers share one
 * helper that trims the value and cuts off a ';' comment; only LeseIniWert reports a failure by a
 * message. Support files come from the service web page when WebAktiv is set, otherwise from the
 * local support folder, whose folder and file are checked first.
 */
#include "app/core/Disk.h"

#include "app/core/Grund.h"
#include "app/core/System.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Ini.h"
#include "platform/Program.h"
#include "platform/SerialControl.h"

namespace {

// A missing or empty key clears wert and gives false. Example: the raw value 'COM5 ; note  ' loses
// its trailing blanks, is cut at the ';' and is trimmed to 'COM5'.
bool lese(const QString& sektion, const QString& schluessel, QString& wert)
{
    QByteArray raw;
    const int n = plat::iniRead(IniPfad(), sektion.toLocal8Bit(), schluessel.toLocal8Bit(), raw, 512);
    if (n <= 0) {
        wert.clear();
        return false;
    }
    wert = SchneideNullAb(QString::fromLocal8Bit(raw));
    while (wert.endsWith(QChar(' ')))
        wert.chop(1);
    // A value that is only a comment, such as ';x', ends up empty and still gives true.
    const int semikolon = wert.indexOf(QChar(';'));
    if (semikolon >= 0) {
        // A comment: cut there; blanks at both ends go, inner blanks stay.
        wert = wert.left(semikolon).trimmed();
    }
    return true;
}

} // namespace

QString IniPfad() { return Grund::Programmpfad + Grund::IniDatei; }

bool LeseIniWert(const QString& sektion, const QString& schluessel, QString& wert)
{
    if (lese(sektion, schluessel, wert))
        return true;
    Grund::Meldungstext = QStringLiteral("INI-File '") + IniPfad() + QStringLiteral("': Die Variable '")
                          + sektion + QStringLiteral("/") + schluessel + QStringLiteral("' ist nicht definiert !");
    ZeigeMeldung(Grund::Meldungstext);
    return false;
}

bool LeseIniWertStill(const QString& sektion, const QString& schluessel, QString& wert)
{
    return lese(sektion, schluessel, wert);
}

bool SchreibeIniWert(const QString& sektion, const QString& schluessel, const QString& wert)
{
    const bool ok = plat::iniWrite(IniPfad(), sektion.toLocal8Bit(), schluessel.toLocal8Bit(), wert.toLocal8Bit());
    plat::DoEvents();
    if (!ok) {
        Grund::Meldungstext = QStringLiteral("INI-File '") + IniPfad() + QStringLiteral("': Die Variable '")
                              + sektion + QStringLiteral("/") + schluessel
                              + QStringLiteral("' ist nicht abgespeichert worden !");
        ZeigeMeldung(Grund::Meldungstext);
    }
    return ok;
}

void InstalliereSchnittstellen()
{
    // Each port lookup reads the key COM<n> anew, e.g. n = 5 reads COM5; a missing key gives an
    // empty path and shows no message.
    plat::SerialControl::setResolver([](int n) {
        QString pfad;
        LeseIniWertStill(QStringLiteral("SCHNITTSTELLEN"), QStringLiteral("COM%1").arg(n), pfad);
        return pfad;
    });
}

QString SupportOrdner() { return Grund::Programmpfad + QStringLiteral("Support_DE"); }

QString SupportWebAdresse(const QString& datei)
{
    return Grund::Webseite + QStringLiteral("/Support_DE/") + datei;
}

QString StarteBrowser(const QString& programm, const QString& ziel)
{
    plat::startProgram(programm, {ziel});
    plat::DoEvents();
    // The returned text is for display only; the program got ziel as a separate argument.
    return programm + QStringLiteral(" \"") + ziel + QStringLiteral("\"");
}

bool ZeigeSupportDatei(const QString& datei, int, QString& aufruf)
{
    if (Grund::Browserpfad.isEmpty() || !plat::fileExists(Grund::Browserpfad)) {
        ZeigeMeldung(QStringLiteral(" Bitte zuerst bei den Einstellungen einen gültigen Pfad für den Aufruf "
                                    "des Webbrowsers hinterlegen."));
        return false;
    }
    if (Grund::WebAktiv) {
        // Web mode checks nothing about the file; only the local branch checks the folder and the
        // file.
        aufruf = QStringLiteral("Web-Call: ") + StarteBrowser(Grund::Browserpfad, SupportWebAdresse(datei));
        return true;
    }
    const QString ordner = SupportOrdner();
    if (!plat::folderExists(ordner)) {
        ZeigeMeldung(QStringLiteral("Das Verzeichnis für die Support-Files (") + ordner
                     + QStringLiteral(") existiert nicht."));
        return false;
    }
    const QString pfad = ordner + plat::pathSeparator() + datei;
    if (!plat::fileExists(pfad)) {
        ZeigeMeldung(QStringLiteral("Das gewünschte Support-File (") + pfad
                     + QStringLiteral(") existiert nicht."));
        return false;
    }
    aufruf = QStringLiteral("Local-Call: ") + StarteBrowser(Grund::Browserpfad, plat::fileUrl(pfad));
    return true;
}

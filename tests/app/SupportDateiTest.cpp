/*
 * Checks ZeigeSupportDatei, which opens a support file by starting the configured browser, either
 * on the web page or on the local Support_DE folder of the program folder. Each test points the
 * program folder at a temporary folder and sets the shared Grund globals for browser path, web
 * page and web mode. It then reads back two things: the arguments the browser script recorded and
 * the texts the scripted dialogs collected. A failing call must return false, show exactly one
 * message, leave the call text unchanged and start no browser. A successful call must hand the
 * browser its whole target as one argument, even when paths hold text a shell would act on.
 */
#include "Testbrowser.h"

#include "app/core/Disk.h"
#include "app/core/Grund.h"
#include "platform/Clock.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The expected message for all three cases in the table below that have no message of their own:
// an empty browser path, in web or local mode, and a browser path that names no file in web mode.
// The leading blank is part of the expected text.
const QString kBrowserPfadFehlt = QStringLiteral(
    " Bitte zuerst bei den Einstellungen einen gültigen Pfad für den Aufruf des Webbrowsers hinterlegen.");

// Text that a shell would act on: blanks, quotes, a command separator, command substitutions.
const QString kTuecke = QStringLiteral("a b \"c\" 'd'; touch boese1 $(touch boese2) `touch boese3`");

class SupportDateiTest : public ::testing::Test {
protected:
    // The Grund values are globals shared by every test, so each one is reset here. Otherwise a
    // browser path or web mode left by an earlier test would change which branch the next call
    // takes.
    void SetUp() override
    {
        // Grund::Programmpfad is what the expected messages put in place of %P, so it has to point
        // into this test's temporary folder.
        tmp.useAsProgramFolder();
        Grund::Browserpfad.clear();
        Grund::Webseite = QStringLiteral("http://seite.example");
        Grund::WebAktiv = false;
        // Clears the recorded dialog texts so that each test compares only the messages its own
        // call produced.
        scripted().clear();
    }
    QStringList eintraege() const
    {
        // Lists only the top level, hidden entries included and sorted by name. The browser's
        // protocol file lies inside the browser's own subfolder, so it leaves this list as it was,
        // while a new file at the top level would change it.
        return QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    TempFolder tmp;
};

// One failing call: the browser path, the web mode, whether Support_DE exists, and the expected
// message. A null message stands for kBrowserPfadFehlt.
struct Fehlerfall {
    const char* name;
    const char* browser; // "" or a path below the working folder
    bool web;
    bool ordnerDa;
    const char* meldung; // %P stands for the working folder
};

// The two cases with a message of their own point at prog/browser.sh, the script the test creates.
// A failure there can then only come from the missing folder or file. FehlenderBrowserWeb names a
// file that is never written.
const Fehlerfall kFehlerfaelle[] = {
    {"LeererBrowserWeb", "", true, true, nullptr},
    {"LeererBrowserLokal", "", false, true, nullptr},
    {"FehlenderBrowserWeb", "fehlt/browser", true, true, nullptr},
    {"OhneOrdner", "prog/browser.sh", false, false, "Das Verzeichnis für die Support-Files (%PSupport_DE) existiert nicht."},
    {"OhneDatei", "prog/browser.sh", false, true,
     "Das gewünschte Support-File (%PSupport_DE/Fahrtregler4_7.pdf) existiert nicht."},
};

class SupportDateiFehler : public SupportDateiTest, public ::testing::WithParamInterface<Fehlerfall> {};

TEST_P(SupportDateiFehler, MeldetUndLaesstAufrufStehen)
{
    const Fehlerfall& f = GetParam();
    // The script is created in every case, even when the configured path points elsewhere, so that
    // gestartet() can show it was never run.
    Testbrowser browser(tmp.file(QStringLiteral("prog")));
    // The first character tells an empty string from a path; an empty one keeps the path that
    // SetUp cleared.
    if (*f.browser)
        Grund::Browserpfad = tmp.file(QString::fromUtf8(f.browser));
    Grund::WebAktiv = f.web;
    if (f.ordnerDa)
        QDir().mkpath(tmp.file(QStringLiteral("Support_DE")));

    // Pre-filled so the test can show that a failed call leaves the out parameter untouched.
    QString aufruf = QStringLiteral("wie vorher");
    EXPECT_FALSE(ZeigeSupportDatei(QStringLiteral("Fahrtregler4_7.pdf"), 0, aufruf));
    EXPECT_EQ(aufruf, QStringLiteral("wie vorher"));
    // %P is replaced right before Support_DE, so a program folder "/t/" gives "(/t/Support_DE)".
    // This relies on Programmpfad ending in a separator.
    const QString erwartet = f.meldung ? QString::fromUtf8(f.meldung).replace(QStringLiteral("%P"), Grund::Programmpfad)
                                       : kBrowserPfadFehlt;
    EXPECT_EQ(scripted().texts(), QStringList{erwartet});
    // gestartet() does not wait, unlike argumente(), so this pause gives a browser that started
    // late time to write its protocol before the check.
    plat::waitMs(300);
    EXPECT_FALSE(browser.gestartet());
}

// Uses each case's name as the test name suffix, e.g.
// Faelle/SupportDateiFehler.MeldetUndLaesstAufrufStehen/OhneOrdner.
INSTANTIATE_TEST_SUITE_P(Faelle, SupportDateiFehler, ::testing::ValuesIn(kFehlerfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SupportDateiTest, WebZielKommtAlsEinArgumentAn)
{
    // Browser and web page both hold text a shell would act on.
    Testbrowser browser(tmp.file(QStringLiteral("mein browser; $(touch boese4) `touch boese5`")));
    // The program path itself holds blanks, a semicolon and substitutions. The script runs only if
    // the call passes this path unaltered as the program to start.
    Grund::Browserpfad = browser.programm();
    Grund::WebAktiv = true;
    // The appended text ends up inside the target, so the target carries quotes, blanks and a
    // semicolon.
    Grund::Webseite = QStringLiteral("http://seite.example/") + kTuecke;
    const QStringList vorher = eintraege();

    QString aufruf;
    ASSERT_TRUE(ZeigeSupportDatei(QStringLiteral("Fahrtregler4_7.pdf"), 0, aufruf));
    // The target is the web page followed by "/Support_DE/" and the file name, with nothing
    // escaped.
    const QString ziel = Grund::Webseite + QStringLiteral("/Support_DE/Fahrtregler4_7.pdf");
    // The script writes one line per argument, so a single-element list shows that the whole
    // target, blanks and quotes included, arrived as one argument.
    EXPECT_EQ(browser.argumente(), QStringList{ziel});
    // The call text is "Web-Call: ", the program, a blank, then the target in double quotes.
    EXPECT_EQ(aufruf, QStringLiteral("Web-Call: ") + browser.programm() + QStringLiteral(" \"") + ziel
                          + QStringLiteral("\""));
    EXPECT_EQ(eintraege(), vorher) << "nothing but the browser ran";
    EXPECT_TRUE(scripted().texts().isEmpty());
}

TEST_F(SupportDateiTest, LokalesZielIstDieDateiUrl)
{
    // A working folder whose name a shell would act on.
    const QString werk = tmp.file(kTuecke);
    // The trailing separator is needed because the support folder is appended directly to this
    // path.
    Grund::Programmpfad = werk + QStringLiteral("/");
    const QString datei = werk + QStringLiteral("/Support_DE/Fahrtregler4_7.pdf");
    QDir().mkpath(werk + QStringLiteral("/Support_DE"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pdf");
    }
    // The browser lives in its own folder apart from the working folder, so its protocol cannot
    // land among the support files.
    Testbrowser browser(tmp.file(QStringLiteral("prog")));
    Grund::Browserpfad = browser.programm();
    const QStringList vorher = eintraege();

    QString aufruf;
    ASSERT_TRUE(ZeigeSupportDatei(QStringLiteral("Fahrtregler4_7.pdf"), 0, aufruf));
    const QStringList args = browser.argumente();
    // Asserted rather than expected, because args[0] is read next and an empty list would index
    // out of range.
    ASSERT_EQ(args.size(), 1);
    const QUrl url(args[0]);
    EXPECT_EQ(url.scheme(), QStringLiteral("file"));
    // Mapping the URL back to a local file must give the exact path, so every character of the
    // folder name survives the URL encoding.
    EXPECT_EQ(url.toLocalFile(), datei);
    // The local call text quotes the URL exactly as the browser received it, not the plain file
    // path.
    EXPECT_EQ(aufruf, QStringLiteral("Local-Call: ") + browser.programm() + QStringLiteral(" \"") + args[0]
                          + QStringLiteral("\""));
    EXPECT_EQ(eintraege(), vorher) << "nothing but the browser ran";
}

} // namespace

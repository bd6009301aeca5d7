/*
 * Tests the settings window Einstellungen, which edits the browser path, the web page and the
 * local-help tick kept under [PFADE] in the program's INI file. Each test writes an INI into a
 * temporary program folder and loads the window through plat::Forms. It then drives the boxes and
 * buttons and checks four things: the boxes, the shared Grund globals, the messages caught by the
 * scripted dialogs, and the INI bytes on disk. In these tests loading, typing, "Abbruch" and
 * "Test" leave the file untouched, and only "Übernehmen" writes it. TearDown unloads the window
 * and flushes deferred deletes, so every test loads a fresh instance.
 */
#include "Testbrowser.h"

#include "BuildConfig.h"
#include "app/core/Disk.h"
#include "app/main/Einstellungen.h"
#include "app/main/Fenster.h"
#include "app/core/Grund.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Ini.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The message for a stored browser program that does not exist, kept verbatim with its leading
// blank because the tests compare whole message texts.
const QString kBrowserMeldung = QStringLiteral(
    " Das File für den Aufruf des Webbrowsers existiert nicht. Bitte zuerst bei den Einstellungen einen "
    "gültigen Pfad für den Aufruf des Webbrowsers hinterlegen.");

// Shared fixture; the parameterised suites below derive from it so they get the same folder,
// browser and teardown.
class EinstellungenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Making the temp folder the program folder makes Grund::IniDatei and the Support_DE paths
        // resolve inside it.
        tmp.useAsProgramFolder();
        // Recognisable earlier values let a test tell whether loading overwrote the globals; the
        // SchluesselFehlen row expects them kept.
        Grund::Browserpfad = QStringLiteral("vorher-browser");
        Grund::Webseite = QStringLiteral("vorher-seite");
        Grund::WebAktiv = false;
        // An existing program file whose path replaces %PROG%; the tests later ask it whether it
        // was started and with which arguments.
        browser = std::make_unique<Testbrowser>(tmp.file(QStringLiteral("prog")));
        // Its folder is never created, so BROWSER=%FEHLT% always names a missing file.
        fehlt = tmp.file(QStringLiteral("laufwerk/browser"));
    }
    void TearDown() override
    {
        // Unloading after every test makes the next laden() build a new window that reads the INI
        // afresh.
        plat::Forms::unload<Einstellungen>();
        // Deferred deletes run only from the event loop; flushing them here destroys the unloaded
        // window before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Writes the INI file; %PROG% and %FEHLT% stand for an existing program and a missing one.
    void ini(QString text)
    {
        // %PROG% must be replaced before %FEHLT% is looked up, but neither marker contains the
        // other, so the order does not change the result.
        text.replace(QStringLiteral("%PROG%"), browser->programm());
        text.replace(QStringLiteral("%FEHLT%"), fehlt);
        tmp.write(Grund::IniDatei, text.toUtf8());
    }
    QByteArray iniInhalt() const { return tmp.read(Grund::IniDatei); }
    QString iniWert(const char* key) const
    {
        QByteArray v;
        // Reads the key from the file on disk rather than from the window or the globals, so the
        // test sees what was actually stored.
        plat::iniRead(IniPfad(), "PFADE", key, v);
        return QString::fromUtf8(v);
    }
    Einstellungen* laden()
    {
        // Clearing earlier dialogs first makes the message counts cover only the load and what
        // follows it.
        scripted().clear();
        // Creating the window runs its load, which reads the INI and sets the boxes, and setting
        // them fires their change handlers.
        return plat::Forms::instance<Einstellungen>();
    }
    static void tippen(QLineEdit* box, const QString& text)
    {
        // Select-all, Backspace and then typing all go through real key events, so the box's
        // change handlers run as they would for a user, once per character.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }

    TempFolder tmp;
    std::unique_ptr<Testbrowser> browser;
    QString fehlt;
};

// ---- loading: the chain of handlers that setting the boxes sets off -------

struct Ladefall {
    const char* name;
    const char* ini;
    const char* text0;       // "%PROG%", "%PH%" (placeholder) or "%DESIGN%"
    const char* text1;       // the page, "%PH%" or "%DESIGN%"
    const char* browserpfad; // "%PROG%", "" or "vorher-browser"
    const char* webseite;
    // Expected enabled state of Command1, the "Übernehmen" button, right after the load.
    bool uebernehmenAktiv;
    // Expected tick of Check1; ticked means help is taken from the local folder.
    bool lokal;
    bool webAktiv;
    // Number of message boxes expected during the load, one per missing key.
    int meldungen;
};

// Check1 is the inverse of AKTIV_WEB, and only the exact text TRUE switches web on. So "true" in
// WebNurBeiTRUE leaves Check1 ticked and Grund::WebAktiv false. A missing browser empties
// Grund::Browserpfad and shows the placeholder. Text after ';' is a comment, so "WEBPAGE=;" reads
// as empty.
const Ladefall kLadefaelle[] = {
    // a page set by the load enables "Übernehmen" again after a missing browser disabled it
    {"BrowserFehlt", "[PFADE]\nBROWSER=%FEHLT%\nWEBPAGE=http://seite.example\nAKTIV_WEB=FALSE\n", "%PH%",
     "http://seite.example", "", "http://seite.example", true, true, false, 0},
    // an empty page gives its placeholder, which never becomes the page; clearing the tick enables
    {"SeiteLeer", "[PFADE]\nBROWSER=%PROG%\nWEBPAGE= ; leer\nAKTIV_WEB=TRUE\n", "%PROG%", "%PH%", "%PROG%", "",
     true, false, true, 0},
    {"BeidesUnbrauchbar", "[PFADE]\nBROWSER=%FEHLT%\nWEBPAGE=;\nAKTIV_WEB=FALSE\n", "%PH%", "%PH%", "", "", false,
     true, false, 0},
    {"WebNurBeiTRUE", "[PFADE]\nBROWSER=%PROG%\nWEBPAGE=http://seite.example\nAKTIV_WEB=true\n", "%PROG%",
     "http://seite.example", "%PROG%", "http://seite.example", true, true, false, 0},
    // missing keys: one message each, design texts stay, nothing changes
    {"SchluesselFehlen", "[PFADE]\n", "%DESIGN%", "%DESIGN%", "vorher-browser", "vorher-seite", true, true, false,
     3},
};

// Runs the SetztBoxenUndProgrammzustand test below once per row of kLadefaelle.
class EinstellungenLaden : public EinstellungenTest, public ::testing::WithParamInterface<Ladefall> {};

TEST_P(EinstellungenLaden, SetztBoxenUndProgrammzustand)
{
    const Ladefall& f = GetParam();
    ini(QString::fromUtf8(f.ini));
    const QByteArray vorher = iniInhalt();
    Einstellungen* w = laden();

    // Turns a row's marker into the expected text. %PH% becomes the box's placeholder, %DESIGN%
    // the text the box had before loading, and anything else is the row text with %PROG% replaced
    // by the real program path.
    auto erwartet = [&](const char* s, const QString& platzhalter, const QString& design) {
        QString t = QString::fromUtf8(s);
        if (t == QLatin1String("%PH%"))
            return platzhalter;
        if (t == QLatin1String("%DESIGN%"))
            return design;
        return t.replace(QStringLiteral("%PROG%"), browser->programm());
    };
    // SchluesselFehlen expects the browser box to keep this design text, because no key was read
    // into it.
    EXPECT_EQ(w->Text1(0)->text(), erwartet(f.text0, Einstellungen::BrowserPlatzhalter,
                                            QStringLiteral("/usr/bin/xdg-open")));
    // The page box's design text comes from ZUL_BUILD_WEBSEITE in BuildConfig.h.
    EXPECT_EQ(w->Text1(1)->text(), erwartet(f.text1, Einstellungen::WebseitePlatzhalter,
                                            QString::fromUtf8(ZUL_BUILD_WEBSEITE)));
    EXPECT_EQ(Grund::Browserpfad, erwartet(f.browserpfad, {}, {}));
    EXPECT_EQ(Grund::Webseite, erwartet(f.webseite, {}, {}));
    EXPECT_EQ(w->Command1->isEnabled(), f.uebernehmenAktiv);
    EXPECT_EQ(w->Check1->isChecked(), f.lokal);
    EXPECT_EQ(Grund::WebAktiv, f.webAktiv);
    // The message texts are appended to the failure output, so a wrong count shows which messages
    // appeared.
    EXPECT_EQ(scripted().texts().size(), f.meldungen) << scripted().texts().join('\n').toStdString();
    // Comparing bytes shows that loading did not even rewrite the file with equal content.
    EXPECT_EQ(iniInhalt(), vorher) << "loading writes nothing";

    // These captions come from Programmpfad and WebseiteStandard, whatever the INI holds.
    EXPECT_EQ(w->Label4->text(), Grund::Programmpfad);
    EXPECT_EQ(w->Label2(1)->text(), QStringLiteral("z.B. ") + Grund::WebseiteStandard);
    EXPECT_EQ(w->Check1->text(), QStringLiteral("Hilfe-/Supportdateien nur vom lokalen Verzeichnis aufrufen (")
                                     + Grund::Programmpfad + QStringLiteral("Support_DE)"));
}

// The row name becomes the test name, so a failure reads as, for example,
// Faelle/EinstellungenLaden.SetztBoxenUndProgrammzustand/BrowserFehlt.
INSTANTIATE_TEST_SUITE_P(Faelle, EinstellungenLaden, ::testing::ValuesIn(kLadefaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- typing ----------------------------------------------------------------

TEST_F(EinstellungenTest, EinGetipptesProgrammGiltSofort)
{
    // A missing browser and an empty page leave nothing usable, so "Übernehmen" starts disabled.
    ini(QStringLiteral("[PFADE]\nBROWSER=%FEHLT%\nWEBPAGE=;\nAKTIV_WEB=FALSE\n"));
    Einstellungen* w = laden();
    ASSERT_FALSE(w->Command1->isEnabled());

    // A typed path counts only if the file exists, so typing the missing one keeps the button
    // disabled and the global empty.
    tippen(w->Text1(0), fehlt);
    EXPECT_FALSE(w->Command1->isEnabled());
    EXPECT_EQ(Grund::Browserpfad, QString());

    // An existing program is taken into the global and enables the button at once, but the file
    // keeps the old entry.
    tippen(w->Text1(0), browser->programm());
    EXPECT_TRUE(w->Command1->isEnabled());
    EXPECT_EQ(Grund::Browserpfad, browser->programm());
    EXPECT_EQ(iniWert("BROWSER"), fehlt) << "stored only by Übernehmen";
}

TEST_F(EinstellungenTest, GeleerteSeiteBleibtUndWirdNichtGeschrieben)
{
    // The blanks around '=' and the trailing comment make it visible whether the WEBPAGE line was
    // rewritten or left byte for byte.
    ini(QStringLiteral("[PFADE]\nBROWSER=%PROG%\nWEBPAGE = http://alt.example ; alt\nAKTIV_WEB=FALSE\n"));
    Einstellungen* w = laden();
    tippen(w->Text1(1), QStringLiteral("http://neu.example"));
    EXPECT_EQ(Grund::Webseite, QStringLiteral("http://neu.example"));
    tippen(w->Text1(1), QString());
    EXPECT_EQ(w->Text1(1)->text(), QString());
    EXPECT_EQ(Grund::Webseite, QStringLiteral("http://neu.example"));

    // Applying with an empty page box leaves the old WEBPAGE line with its spacing and comment,
    // while the global keeps the typed page.
    w->Command1->click();
    EXPECT_TRUE(iniInhalt().contains("WEBPAGE = http://alt.example ; alt\n")) << iniInhalt().toStdString();
    EXPECT_EQ(Grund::Webseite, QStringLiteral("http://neu.example"));
}

// ---- "Übernehmen" and "Abbruch" ------------------------------------------

struct Hakenfall {
    bool lokal;
    const char* wert;
    bool webAktiv;
};

class EinstellungenUebernehmen : public EinstellungenTest, public ::testing::WithParamInterface<Hakenfall> {};

TEST_P(EinstellungenUebernehmen, SchreibtNachDemHaken)
{
    const Hakenfall& f = GetParam();
    // The file starts with the opposite tick. When f.lokal is true it writes AKTIV_WEB=TRUE, which
    // loads Check1 unticked, so the click below ticks it.
    ini(QStringLiteral("[PFADE]\nBROWSER=%FEHLT%\nWEBPAGE=http://alt.example\nAKTIV_WEB=%1\n")
            .arg(f.lokal ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
    Einstellungen* w = laden();
    // A real mouse click near the left edge at mid height, where the check indicator is, toggles
    // the box through the user path.
    QTest::mouseClick(w->Check1, Qt::LeftButton, {}, QPoint(5, w->Check1->height() / 2));
    ASSERT_EQ(w->Check1->isChecked(), f.lokal);
    tippen(w->Text1(0), browser->programm());
    tippen(w->Text1(1), QStringLiteral("http://neu.example/hilfe"));

    // Applying writes all three keys, unloads the window and shows no message.
    w->Command1->click();
    EXPECT_EQ(iniWert("AKTIV_WEB"), QString::fromLatin1(f.wert));
    EXPECT_EQ(Grund::WebAktiv, f.webAktiv);
    EXPECT_EQ(iniWert("BROWSER"), browser->programm());
    EXPECT_EQ(iniWert("WEBPAGE"), QStringLiteral("http://neu.example/hilfe"));
    EXPECT_FALSE(plat::Forms::isLoaded<Einstellungen>());
    EXPECT_TRUE(scripted().texts().isEmpty());
}

// Both directions of the tick. Ticked stores FALSE and leaves web off; unticked stores TRUE and
// switches web on.
INSTANTIATE_TEST_SUITE_P(Haken, EinstellungenUebernehmen,
                         ::testing::Values(Hakenfall{true, "FALSE", false}, Hakenfall{false, "TRUE", true}));

TEST_F(EinstellungenTest, PlatzhalterWirdNieGespeichert)
{
    // The browser lies on a drive that is not there at the moment.
    ini(QStringLiteral("[PFADE]\nBROWSER=%FEHLT%\nWEBPAGE=;\nAKTIV_WEB=FALSE\n"));
    Einstellungen* w = laden();
    // Loading left the button disabled because both paths are unusable; changing the tick is
    // enough to enable it.
    w->Check1->setChecked(false); // enables "Übernehmen"
    ASSERT_TRUE(w->Command1->isEnabled());

    // The box shows the placeholder, yet the missing path stays in BROWSER and the empty page line
    // stays as it was; only AKTIV_WEB is written anew.
    w->Command1->click();
    EXPECT_EQ(iniWert("BROWSER"), fehlt);
    EXPECT_EQ(iniWert("AKTIV_WEB"), QStringLiteral("TRUE"));
    EXPECT_FALSE(iniInhalt().contains("Bitte")) << iniInhalt().toStdString();
    EXPECT_TRUE(iniInhalt().contains("WEBPAGE=;\n"));
    EXPECT_EQ(Grund::Browserpfad, QString());
    EXPECT_EQ(Grund::Webseite, QString());
}

TEST_F(EinstellungenTest, AbbruchBehaeltNeuenPfadNurImSpeicher)
{
    ini(QStringLiteral("[PFADE]\nBROWSER=%FEHLT%\nWEBPAGE=http://alt.example\nAKTIV_WEB=FALSE\n"));
    const QByteArray vorher = iniInhalt();
    Einstellungen* w = laden();
    tippen(w->Text1(0), browser->programm());
    // Command2 is "Abbruch": it closes the window without writing, but the path typed before stays
    // in Grund::Browserpfad.
    w->Command2->click();

    EXPECT_FALSE(plat::Forms::isLoaded<Einstellungen>());
    EXPECT_EQ(iniInhalt(), vorher);
    EXPECT_EQ(Grund::Browserpfad, browser->programm());
    // the help files use it at once: the browser is accepted, the missing folder is reported
    QString aufruf;
    // ZeigeSupportDatei gets past the browser check with the typed path and fails only on the
    // missing Support_DE folder, which shows that the in-memory path was used.
    EXPECT_FALSE(ZeigeSupportDatei(QStringLiteral("Fahrtregler4_7.pdf"), 0, aufruf));
    EXPECT_EQ(scripted().texts().value(0), QStringLiteral("Das Verzeichnis für die Support-Files (")
                                               + Grund::Programmpfad + QStringLiteral("Support_DE) existiert nicht."));
}

TEST_F(EinstellungenTest, MenueeintragOeffnetDasFenster)
{
    ini(QStringLiteral("[PFADE]\nBROWSER=%PROG%\nWEBPAGE=http://seite.example\nAKTIV_WEB=FALSE\n"));
    // The menu entry Menue204 opens this window non-modally through OeffneFenster.
    ASSERT_TRUE(OeffneFenster(QStringLiteral("Menue204")));
    Einstellungen* w = plat::Forms::loaded<Einstellungen>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Einstellungen / Programmpfadinfo"));
    EXPECT_FALSE(w->isModal());
}

// ---- "Test" ------------------------------------------------------------------

struct Testfall {
    const char* name;
    // Whether BROWSER names the existing program or the missing one.
    bool browserDa;
    bool lokal;
    bool ordnerDa;
    bool bildDa;
    // With no message given, kBrowserMeldung is expected.
    const char* meldung; // %P stands for the working folder
};

// The checks come in order. A missing browser is reported even when the folder and image exist,
// then a missing folder, then a missing image; each case shows exactly one message.
const Testfall kTestfaelle[] = {
    {"KeinBrowserLokal", false, true, true, true, nullptr},
    {"KeinBrowserWeb", false, false, true, true, nullptr},
    {"OhneOrdner", true, true, false, false,
     "Das Verzeichnis für die lokalen Support-Files (%PSupport_DE) existiert nicht. Bitte manuell anlegen."},
    {"OhneBild", true, true, true, false,
     "Das zu testende Support-File (%PSupport_DE/Support.jpg) existiert nicht."},
};

class EinstellungenTestknopf : public EinstellungenTest, public ::testing::WithParamInterface<Testfall> {};

TEST_P(EinstellungenTestknopf, MeldetUndRuftNichts)
{
    const Testfall& f = GetParam();
    // AKTIV_WEB is written as the inverse of lokal, so a local case loads Check1 ticked.
    ini(QStringLiteral("[PFADE]\nBROWSER=%1\nWEBPAGE=http://seite.example\nAKTIV_WEB=%2\n")
            .arg(f.browserDa ? QStringLiteral("%PROG%") : QStringLiteral("%FEHLT%"),
                 f.lokal ? QStringLiteral("FALSE") : QStringLiteral("TRUE")));
    if (f.ordnerDa)
        QDir().mkpath(tmp.file(QStringLiteral("Support_DE")));
    if (f.bildDa)
        tmp.write(QStringLiteral("Support_DE/Support.jpg"), "jpg");
    Einstellungen* w = laden();
    // The snapshot is taken after the load, so only the button's own effect on the file is
    // checked.
    const QByteArray vorher = iniInhalt();

    // Command3(0) is the "Test" button.
    w->Command3(0)->click();
    const QString erwartet = f.meldung ? QString::fromUtf8(f.meldung).replace(QStringLiteral("%P"), Grund::Programmpfad)
                                       : kBrowserMeldung;
    EXPECT_EQ(scripted().texts(), QStringList{erwartet});
    EXPECT_TRUE(plat::Forms::isLoaded<Einstellungen>());
    // Waiting gives a browser started in the background time to run before gestartet() is asked;
    // without it a wrong launch could go unnoticed.
    plat::waitMs(300);
    EXPECT_FALSE(browser->gestartet());
    EXPECT_EQ(iniInhalt(), vorher);
}

INSTANTIATE_TEST_SUITE_P(Faelle, EinstellungenTestknopf, ::testing::ValuesIn(kTestfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EinstellungenTest, TestLokalZeigtDasTestbildAlsDateiUrl)
{
    ini(QStringLiteral("[PFADE]\nBROWSER=%PROG%\nWEBPAGE=http://seite.example\nAKTIV_WEB=FALSE\n"));
    tmp.write(QStringLiteral("Support_DE/Support.jpg"), "jpg");
    Einstellungen* w = laden();
    w->Command3(0)->click();

    const QStringList args = browser->argumente();
    ASSERT_EQ(args.size(), 1);
    // Parsing the argument as a URL checks its scheme and local path rather than one exact
    // spelling.
    const QUrl url(args[0]);
    EXPECT_EQ(url.scheme(), QStringLiteral("file"));
    EXPECT_EQ(url.toLocalFile(), tmp.file(QStringLiteral("Support_DE/Support.jpg")));
    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_TRUE(plat::Forms::isLoaded<Einstellungen>());
}

TEST_F(EinstellungenTest, TestWebNimmtDieBoxen)
{
    ini(QStringLiteral("[PFADE]\nBROWSER=%FEHLT%\nWEBPAGE=http://seite.example\nAKTIV_WEB=TRUE\n"));
    Einstellungen* w = laden();
    tippen(w->Text1(0), browser->programm());
    tippen(w->Text1(1), QStringLiteral("http://getippt.example"));
    const QByteArray vorher = iniInhalt();
    w->Command3(0)->click();

    EXPECT_EQ(browser->argumente(), QStringList{QStringLiteral("http://getippt.example/Support_DE/Support.jpg")});
    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_EQ(iniInhalt(), vorher);
}

} // namespace

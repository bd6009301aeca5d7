// The start-up sequence, the editions, the menus, the expert password, the
// information window and the end of the program.
#include "app/core/Disk.h"
#include "app/core/Eingabefenster.h"
#include "app/core/Grund.h"
#include "app/main/IntroEquipment.h"
#include "app/main/Fenster.h"
#include "app/main/ZUL_KES_Tools_Main.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "sim/Pty.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QAction>
#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The exact message for a key missing from [PFADE]; IniPfad() supplies the INI path shown in it.
QString nichtDefiniert(const QString& key)
{
    return QStringLiteral("INI-File '%1': Die Variable 'PFADE/%2' ist nicht definiert !").arg(IniPfad(), key);
}

class Startup : public ::testing::Test {
protected:
    // Every test starts in the ZUL edition with the password not yet given.
    void SetUp() override
    {
        Grund::EditionKonstante = QStringLiteral("ZUL");
        Grund::PasswortOK = false;
    }
    // Sets the edition constant and then calls Form_Resize, which runs the start-up sequence in
    // these tests.
    void run(ZUL_KES_Tools_Main& w, const QString& edition = QStringLiteral("ZUL"))
    {
        Grund::EditionKonstante = edition;
        w.Form_Resize();
    }
    // Used as the working folder; the start-up sets Grund::Programmpfad to its path plus "/".
    TempFolder dir; // the working folder
};

// With no INI, the three keys are reported in the order BROWSER, WEBPAGE, AKTIV_WEB. The defaults
// are then written: WebseiteStandard, FALSE, and the browser path the globals also hold.
TEST_F(Startup, FreshFolderShowsThreeMessagesThenWritesDefaults)
{
    ZUL_KES_Tools_Main w;
    run(w);
    EXPECT_EQ(Grund::Programmpfad, dir.path() + "/");
    EXPECT_EQ(scripted().texts(),
              (QStringList{nichtDefiniert("BROWSER"), nichtDefiniert("WEBPAGE"), nichtDefiniert("AKTIV_WEB")}));
    const QByteArray ini = dir.read("ZUL_KES_Tools.Ini");
    EXPECT_TRUE(ini.contains("[PFADE]"));
    QString v;
    EXPECT_TRUE(LeseIniWert("PFADE", "WEBPAGE", v));
    EXPECT_EQ(v, Grund::WebseiteStandard);
    EXPECT_EQ(Grund::Webseite, Grund::WebseiteStandard);
    EXPECT_TRUE(LeseIniWert("PFADE", "AKTIV_WEB", v));
    EXPECT_EQ(v, "FALSE");
    EXPECT_FALSE(Grund::WebAktiv);
    EXPECT_TRUE(LeseIniWert("PFADE", "BROWSER", v));
    EXPECT_EQ(Grund::Browserpfad, v);
    // The information window came last, modal.
    EXPECT_EQ(scripted().modalWindows(), QStringList{"IntroEquipment"});
}

// When the INI is missing, the demo INI is copied byte for byte before the first read, so its
// values load with no message.
TEST_F(Startup, DemoIniIsCopiedBeforeTheFirstRead)
{
    dir.write("ZUL_KES_Tools_Demo.Ini", "[PFADE]\nBROWSER=/bin/sh\nWEBPAGE=http://demo\nAKTIV_WEB=TRUE\n");
    ZUL_KES_Tools_Main w;
    run(w);
    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_EQ(Grund::Browserpfad, "/bin/sh");
    EXPECT_EQ(Grund::Webseite, "http://demo");
    EXPECT_TRUE(Grund::WebAktiv);
    EXPECT_EQ(dir.read("ZUL_KES_Tools.Ini"), dir.read("ZUL_KES_Tools_Demo.Ini"));
}

// An existing INI wins over the demo file; its own page is the one loaded.
TEST_F(Startup, ExistingIniIsNeverOverwritten)
{
    dir.write("ZUL_KES_Tools_Demo.Ini", "[PFADE]\nWEBPAGE=http://demo\n");
    dir.write("ZUL_KES_Tools.Ini", "[PFADE]\nBROWSER=/bin/sh\nWEBPAGE=http://eigen\nAKTIV_WEB=FALSE\n");
    ZUL_KES_Tools_Main w;
    run(w);
    EXPECT_EQ(Grund::Webseite, "http://eigen");
}

// The "Tavren" edition uses its own INI and demo names and its own title with the version.
TEST_F(Startup, CustomerEditionUsesItsOwnFiles)
{
    dir.write("Tavren_Kontroller_Serie_Demo.Ini", "[PFADE]\nBROWSER=/bin/sh\nWEBPAGE=http://t\nAKTIV_WEB=FALSE\n");
    ZUL_KES_Tools_Main w;
    run(w, "Tavren");
    EXPECT_EQ(Grund::Edition, "Tavren");
    EXPECT_EQ(Grund::IniDatei, "Tavren_Kontroller_Serie.Ini");
    EXPECT_TRUE(QFile::exists(dir.file("Tavren_Kontroller_Serie.Ini")));
    EXPECT_EQ(Grund::Programmtitel, "Tavren_Kontroller_Serie V1.16");
}

struct IniCase {
    const char* name;
    QByteArray ini;
    bool webAktiv;
    const char* browser;     // expected Browserpfad
    QStringList messages;    // keys reported missing
};

class StartupIni : public Startup, public ::testing::WithParamInterface<IniCase> {};

TEST_P(StartupIni, ReadsThePathKeys)
{
    const IniCase& c = GetParam();
    dir.write("ZUL_KES_Tools.Ini", c.ini);
    ZUL_KES_Tools_Main w;
    run(w);
    EXPECT_EQ(Grund::WebAktiv, c.webAktiv);
    EXPECT_EQ(Grund::Browserpfad, QString::fromLatin1(c.browser));
    QStringList expected;
    for (const QString& k : c.messages)
        expected << nichtDefiniert(k);
    EXPECT_EQ(scripted().texts(), expected);
}

// Only uppercase TRUE switches web on, and a trailing comment is stripped first. A browser naming
// a missing file empties Browserpfad without a message, while an empty BROWSER is reported and
// replaced by the platform default.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupIni,
    ::testing::Values(
        IniCase{"ExactTrue", "[PFADE]\nBROWSER=/bin/sh\nWEBPAGE=w\nAKTIV_WEB=TRUE\n", true, "/bin/sh", {}},
        IniCase{"LowerCaseTrueIsOff", "[PFADE]\nBROWSER=/bin/sh\nWEBPAGE=w\nAKTIV_WEB=true\n", false, "/bin/sh", {}},
        IniCase{"TrueWithComment", "[PFADE]\nBROWSER=/bin/sh\nWEBPAGE=w\nAKTIV_WEB=TRUE ; web\n", true, "/bin/sh", {}},
        IniCase{"BrowserMissingFile", "[PFADE]\nBROWSER=/nicht/da\nWEBPAGE=w\nAKTIV_WEB=FALSE\n", false, "", {}},
        IniCase{"BrowserEmpty", "[PFADE]\nBROWSER=\nWEBPAGE=w\nAKTIV_WEB=FALSE\n", false,
#ifdef Q_OS_WIN
                "C:\\Programme\\Mozilla Firefox\\firefox.exe",
#else
                "/usr/bin/xdg-open",
#endif
                {"BROWSER"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The missing path is cleared only in memory; the INI entry is not rewritten.
TEST_F(Startup, BrowserNamingAMissingFileLeavesTheIniEntry)
{
    dir.write("ZUL_KES_Tools.Ini", "[PFADE]\nBROWSER=/nicht/da\nWEBPAGE=w\nAKTIV_WEB=FALSE\n");
    ZUL_KES_Tools_Main w;
    run(w);
    QString v;
    LeseIniWert("PFADE", "BROWSER", v);
    EXPECT_EQ(v, "/nicht/da");
}

// Each run switches demo mode off again and shows the information window once more.
TEST_F(Startup, EveryRunSwitchesTheDemoModeOffAndShowsTheInformationWindow)
{
    dir.write("ZUL_KES_Tools.Ini", "[PFADE]\nBROWSER=/bin/sh\nWEBPAGE=w\nAKTIV_WEB=FALSE\n");
    ZUL_KES_Tools_Main w;
    run(w);
    Grund::DemoModus = true;
    run(w);
    EXPECT_FALSE(Grund::DemoModus);
    EXPECT_EQ(scripted().modalWindows(), (QStringList{"IntroEquipment", "IntroEquipment"}));
}

// A Form_Resize that arrives while the modal information window is open is ignored. startLaeuft()
// is true during the start-up, so only one window appears, and it is false again afterwards.
TEST_F(Startup, NotificationDuringTheStartupDoesNotStartItAgain)
{
    dir.write("ZUL_KES_Tools.Ini", "[PFADE]\nBROWSER=/bin/sh\nWEBPAGE=w\nAKTIV_WEB=FALSE\n");
    ZUL_KES_Tools_Main w;
    scripted().onModal("IntroEquipment", [&](QWidget* intro) {
        EXPECT_TRUE(w.startLaeuft());
        w.Form_Resize(); // e.g. the main window restored while the window is open
        static_cast<IntroEquipment*>(intro)->Command1(0)->click();
    });
    run(w);
    EXPECT_EQ(scripted().modalWindows(), QStringList{"IntroEquipment"});
    EXPECT_FALSE(w.startLaeuft());
}

TEST_F(Startup, MenusPerEdition)
{
    dir.write("ZUL_KES_Tools.Ini", "[PFADE]\nBROWSER=/bin/sh\nWEBPAGE=w\nAKTIV_WEB=FALSE\n");
    dir.write("Tavren_Kontroller_Serie.Ini", "[PFADE]\nBROWSER=/bin/sh\nWEBPAGE=w\nAKTIV_WEB=FALSE\n");
    const QStringList nurZul = {"Menue101",  "Menue101b", "Menue102b", "Menue102h", "Menue102l",
                                "Menue102c", "Menue102e", "Menue102f", "Menue102g", "Menue102i",
                                "Menue102k", "Menue102m", "Menue102q", "Menue102d", "Menue102n"};
    ZUL_KES_Tools_Main w;
    const QStringList alle = w.eintragsnamen();
    // 29 entries in all, separators included.
    ASSERT_EQ(alle.size(), 22 + 4 + 3);
    EXPECT_EQ(alle.first(), "Menue101");
    EXPECT_EQ(w.eintrag("Menue102z")->text(), "Fahrtregler Kandor9 1 / 2  parametrieren");

    // Entries open their windows; one whose window this build lacks is greyed.
    for (const char* n : {"Menue102q", "Menue101", "Menue101b", "Menue201", "Menue202", "Menue204", "Menue901",
                          "Menue103", "Menue909"})
        EXPECT_TRUE(w.eintrag(QString::fromLatin1(n))->isEnabled()) << n;
    // These three are handled by the main window, so they stay enabled without a window of their
    // own; every other entry is enabled exactly when HatFenster knows its window.
    const QStringList ohneFenster = {"Menue103", "Menue909", "Menue901"}; // handled by the main window
    for (const QString& n : alle)
        if (!w.eintrag(n)->isSeparator()) {
            EXPECT_EQ(w.eintrag(n)->isEnabled(), HatFenster(n) || ohneFenster.contains(n)) << n.toStdString();
        }

    // ZUL shows every entry but Menue102o.
    run(w, "ZUL");
    for (const QString& n : alle)
        EXPECT_EQ(w.eintrag(n)->isVisible(), n != "Menue102o") << n.toStdString();
    EXPECT_EQ(w.eintrag("Menue102j")->text(), "Fahrtregler 4_5 parametrieren");

    // "Tavren" hides the ZUL-only entries, shows Menue102o and renames two entries.
    run(w, "Tavren");
    for (const QString& n : alle)
        EXPECT_EQ(w.eintrag(n)->isVisible(), !nurZul.contains(n)) << n.toStdString();
    EXPECT_EQ(w.eintrag("Menue102j")->text(), "Fahrrergler Tavren Maxi1.1");
    EXPECT_EQ(w.eintrag("Menue102o")->text(), "Fahrrergler Tavren Mega1.1");
}

// Registers a handler that types the text into the input window and clicks OK, Command1(0).
void answerInput(const QString& text)
{
    scripted().onModal("Eingabefenster", [text](QWidget* w) {
        auto* f = static_cast<Eingabefenster*>(w);
        f->Text1->setText(text);
        f->Command1(0)->click();
    });
}

TEST_F(Startup, PasswordClickInTheMakersEditionDoesNothing)
{
    dir.write("ZUL_KES_Tools.Ini", "[PFADE]\nBROWSER=/bin/sh\nWEBPAGE=w\nAKTIV_WEB=FALSE\n");
    ZUL_KES_Tools_Main w;
    run(w, "ZUL");
    scripted().clear();
    // In the ZUL edition a click on the form asks nothing and leaves the password flag unset.
    w.Form_Click();
    EXPECT_TRUE(scripted().shown.isEmpty());
    EXPECT_FALSE(Grund::PasswortOK);
}

TEST_F(Startup, PasswordClickInTheCustomerEdition)
{
    dir.write("Tavren_Kontroller_Serie.Ini", "[PFADE]\nBROWSER=/bin/sh\nWEBPAGE=w\nAKTIV_WEB=FALSE\n");
    ZUL_KES_Tools_Main w;
    run(w, "Tavren");
    // The configured hash is the hex SHA-256 of the right password; the wrong-case answer below
    // shows the comparison is case-sensitive.
    Grund::PasswortHash =
        QString::fromLatin1(QCryptographicHash::hash("Ab12cd", QCryptographicHash::Sha256).toHex());
    scripted().clear();

    answerInput("ab12cd"); // wrong case
    w.Form_Click();
    EXPECT_EQ(scripted().texts(), QStringList{"Falsches Passwort!"});
    EXPECT_FALSE(Grund::PasswortOK);

    scripted().clear();
    // Command1(1) cancels; only the input window appears and no message follows.
    scripted().onModal("Eingabefenster", [](QWidget* w) { static_cast<Eingabefenster*>(w)->Command1(1)->click(); });
    w.Form_Click();
    EXPECT_TRUE(scripted().texts().isEmpty()); // "Abbruch": nothing further
    EXPECT_EQ(scripted().modalWindows(), QStringList{"Eingabefenster"});

    scripted().clear();
    answerInput("Ab12cd");
    w.Form_Click();
    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_TRUE(Grund::PasswortOK);
    // The input box is emptied after the check, so the password does not stay on screen.
    EXPECT_TRUE(plat::Forms::loaded<Eingabefenster>()->Text1->text().isEmpty());

    scripted().clear();
    // Once the password has been accepted, further clicks do not ask again.
    w.Form_Click();
    EXPECT_TRUE(scripted().shown.isEmpty()); // after the right one clicks do nothing
}

TEST_F(Startup, WithoutAConfiguredHashNoPasswordIsAccepted)
{
    Grund::EditionKonstante = "Tavren";
    Grund::SetzeEdition();
    Grund::PasswortHash.clear();
    // With no hash configured, every answer is rejected, the empty one included.
    EXPECT_FALSE(Grund::PruefePasswort(""));
    EXPECT_FALSE(Grund::PruefePasswort("irgendwas"));
}

TEST_F(Startup, DemoModeByAccessNumber)
{
    Grund::SetzeEdition();
    Grund::DemoZugangsnummer = "42";
    auto* intro = plat::Forms::instance<IntroEquipment>();
    struct Case { QString answer; bool cancel; bool demo; };
    // The number must match exactly, with no trimming. A cancelled question switches demo mode off
    // again, as the second row after the first shows.
    const Case cases[] = {{"42", false, true}, {"", true, false}, {"42", false, true},
                          {" 42", false, false}, {"42 ", false, false}, {"43", false, false}};
    for (const Case& c : cases) {
        scripted().onModal("Eingabefenster", [c](QWidget* w) {
            auto* f = static_cast<Eingabefenster*>(w);
            f->Text1->setText(c.answer);
            f->Command1(c.cancel ? 1 : 0)->click();
        });
        // Clicking the label asks for the access number through the input window.
        intro->Label1_Click();
        EXPECT_EQ(Grund::DemoModus, c.demo) << c.answer.toStdString();
    }
    EXPECT_EQ(scripted().texts().size(), 0);
    intro->Unload();
}

TEST_F(Startup, InformationWindowShowsTheEditionTexts)
{
    Grund::SetzeEdition();
    auto* intro = plat::Forms::instance<IntroEquipment>();
    EXPECT_EQ(intro->windowTitle(), "Start Programm  -  Initialisierung - Intro");
    EXPECT_EQ(intro->Label2->text(), "ZUL-KES-Tools V1.16");
    EXPECT_EQ(intro->Label3->text(), "22.03.2020");
    EXPECT_EQ(intro->Label1->text(), "ZUL-KES-Tools");
    EXPECT_EQ(intro->Label7(1)->text(), Grund::WebseiteStandard);
    intro->Command1(0)->click();
    EXPECT_FALSE(plat::Forms::isLoaded<IntroEquipment>());
}

TEST_F(Startup, BeendenAsksThenClosesEveryPortAndEnds)
{
    Pty pty;
    const QString path = pty.slavePath();
    // The pseudo-terminal gives a real serial device, and the resolver maps every port number to
    // it.
    plat::SerialControl::setResolver([path](int) { return path; });
    plat::SerialControl port;
    ASSERT_TRUE(port.setPortOpen(true));

    int ended = 0;
    const auto old = ZUL_KES_Tools_Main::Programmende;
    // Programmende is replaced so the test counts calls instead of ending the process; the old
    // handler is restored at the end.
    ZUL_KES_Tools_Main::Programmende = [&] { ++ended; };
    ZUL_KES_Tools_Main w;
    scripted().queueAnswer(false);
    // Both menu entries ask the same question. "No" leaves the port open and does not end; "Yes"
    // closes it and ends once.
    w.Menue103_Click();
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(port.portOpen()); // "No" leaves every port as it was
    scripted().queueAnswer(true);
    w.Menue909_Click();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(port.portOpen());
    EXPECT_EQ(scripted().texts(), (QStringList{"Programm wirklich beenden ?", "Programm wirklich beenden ?"}));
    ZUL_KES_Tools_Main::Programmende = old;
    plat::SerialControl::setResolver(nullptr);
}

} // namespace

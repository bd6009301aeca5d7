// The power switch window on its own: the mode groups, the display and the
// read-back of its boxes, the records the controls give, the remote record
// and the "Abbruch" key.
#include "devices/windows/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"

#include "app/core/Grund.h"
#include "platform/Form.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Fixture for the window on its own. Each test gets a fresh temporary program folder, the window
// instance and an empty record of scripted dialogs, and no device is attached.
class FensterUzi1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder becomes the program folder before the window is created. That way the ini
        // file read back by the Abbruch tests lies in this temporary folder.
        ordner.useAsProgramFolder();
        w = plat::Forms::instance<Dadaruzarov_Uzi1>();
        // Clears any message raised while the window loaded, so a test only sees the dialogs it
        // caused itself.
        scripted().clear();
    }
    void TearDown() override
    {
        // The guard skips the unload when the window is no longer loaded by the time the test
        // ends.
        if (plat::Forms::isLoaded<Dadaruzarov_Uzi1>())
            plat::Forms::unload<Dadaruzarov_Uzi1>();
        // Widgets released with deleteLater are destroyed here, before the next test creates its
        // own instance.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // LeseUzi1 and GrenzeUzi1 set a German or British default locale; resetting it keeps
        // number formatting from leaking into later tests.
        QLocale::setDefault(QLocale::c());
    }
    // The parameter view of the variables as they stand.
    void parameteransicht()
    {
        // With the factory-state flag cleared, SetzeAnzeige fills the boxes from the variables the
        // test set just before.
        w->Auslieferzustand = false;
        w->SetzeAnzeige();
    }
    // Returns the indices of all checked Option11 buttons in item order. A list is used so a test
    // can tell no selection apart from more than one selection.
    QList<int> gewaehlt() const
    {
        QList<int> l;
        for (const auto& [i, o] : w->Option11.items())
            if (o->isChecked())
                l << i;
        return l;
    }
    TempFolder ordner;
    Dadaruzarov_Uzi1* w = nullptr;
};

// Language 2 gives German option texts. The title stays the same, message 13 is empty and message
// 0 keeps its trailing spaces.
TEST_F(FensterUzi1, TitelInBeidenSprachen)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vadiduzerid-Edi"));
    w->SetSprache(2);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vadiduzerid-Edi"));
    EXPECT_EQ(w->Option11(6)->text(), QString::fromUtf8("Seilzug-/Kranfunktion mit automatischer Umkehr bei "
                                                        "Auslösung Endlagenschalter; zusätzliches Zeitlimit [je 125ms]:"));
    EXPECT_TRUE(w->Meldung(13).isEmpty());
    EXPECT_EQ(w->Meldung(0), QStringLiteral("- Status -    "));
}

// Page 0 shows exactly the four listed frames and hides the five others. Page 7 brings Frame9 into
// view. Check6 sits inside Frame11.
TEST_F(FensterUzi1, SeiteNullHatVierRahmen)
{
    w->Command7_Click(0);
    for (QWidget* r : {w->Frame5, w->Frame4, w->Frame11, w->Frame7})
        EXPECT_TRUE(r->isVisibleTo(w)) << r->objectName().toStdString();
    for (QWidget* r : {w->Frame3, w->Frame6, w->Frame9, w->Frame12, w->Frame13})
        EXPECT_FALSE(r->isVisibleTo(w)) << r->objectName().toStdString();
    EXPECT_EQ(w->Check6->parentWidget(), w->Frame11);
    w->Command7_Click(7);
    EXPECT_TRUE(w->Frame9->isVisibleTo(w));
}

// The mode shown for a stored mode byte, and what reading back gives.
struct Modusfall {
    // The stored mode byte set before display.
    short waffenmodus;
    // The Option11 index expected to be the only one checked.
    int gezeigt;
    // Waffenmodus after LeseAnzeige.
    short zurueck;
};

class ModusUzi1 : public FensterUzi1, public ::testing::WithParamInterface<Modusfall> {};

TEST_P(ModusUzi1, ZeigtUndLiestZurueck)
{
    w->Waffenmodus = GetParam().waffenmodus;
    parameteransicht();
    EXPECT_EQ(gewaehlt(), QList<int>{GetParam().gezeigt});
    w->LeseAnzeige();
    EXPECT_EQ(w->Waffenmodus, GetParam().zurueck);
}

// For 0xC9, option 9 shows and the whole byte survives the read-back. 17 is no mode, so option 0
// shows and the read-back gives 0. 0x5F is 0x40 | 31: 31 is no mode, so option 0 shows and only
// 0x40 is kept.
INSTANTIATE_TEST_SUITE_P(Modi, ModusUzi1,
                         ::testing::Values(Modusfall{0xC9, 9, 0xC9}, Modusfall{6, 6, 6}, Modusfall{15, 15, 15},
                                           Modusfall{17, 0, 0}, Modusfall{31 | 0x40, 0, 0x40}));

// Mode byte 0xC9 also ticks Check7 and Check10. The single-switch fields are enabled and the
// H-bridge fields (Text16 1, 11, 12, Label9, Check4) are disabled. Picking options in other groups
// afterwards still leaves exactly one checked.
TEST_F(FensterUzi1, Modus9GibtDieFelderDerEinzelschalter)
{
    w->Waffenmodus = 0xC9;
    parameteransicht();
    EXPECT_TRUE(w->Check7->isChecked());
    EXPECT_TRUE(w->Check10->isChecked());
    for (int i = 2; i <= 10; ++i)
        EXPECT_TRUE(w->Text16(i)->isEnabled()) << i;
    for (QWidget* c : {static_cast<QWidget*>(w->Text17(0)), static_cast<QWidget*>(w->Label17(2)),
                       static_cast<QWidget*>(w->Check1(0)), static_cast<QWidget*>(w->Check1(1))})
        EXPECT_TRUE(c->isEnabled());
    for (QWidget* c : {static_cast<QWidget*>(w->Text16(1)), static_cast<QWidget*>(w->Text16(11)),
                       static_cast<QWidget*>(w->Text16(12)), static_cast<QWidget*>(w->Label9),
                       static_cast<QWidget*>(w->Check4)})
        EXPECT_FALSE(c->isEnabled());
    // Choosing 6 after 9, then 2 after 15.
    plat::setOption(w->Option11(6), true);
    EXPECT_EQ(gewaehlt(), QList<int>{6});
    plat::setOption(w->Option11(15), true);
    EXPECT_EQ(gewaehlt(), QList<int>{15});
    plat::setOption(w->Option11(2), true);
    EXPECT_EQ(gewaehlt(), QList<int>{2});
    EXPECT_TRUE(w->Text16(11)->isEnabled());
}

// A box, what is typed, what it shows after the read-back and the variable.
struct Lesefall {
    // Case name used in the test name.
    const char* name;
    // Picks the box under test.
    std::function<QLineEdit*(Dadaruzarov_Uzi1*)> box;
    // Text typed with '.' as the decimal sign; it is localised before typing.
    const char* eingabe;
    // Expected box text after the read-back, written with '.' as well.
    const char* danach;
    // Reads the variable the box feeds.
    std::function<short(Dadaruzarov_Uzi1*)> wert;
    // Expected variable value after the read-back.
    short erwartet;
};
void PrintTo(const Lesefall& f, std::ostream* os) { *os << f.name; }

// Each case runs once per locale name in the tuple's second element.
class LeseUzi1 : public FensterUzi1, public ::testing::WithParamInterface<std::tuple<Lesefall, const char*>> {};

TEST_P(LeseUzi1, KorrigiertDieBox)
{
    // The default locale is set before the display is filled, so both the formatting and the
    // parsing of the boxes use it.
    QLocale::setDefault(QLocale(QString::fromLatin1(std::get<1>(GetParam()))));
    const Lesefall& f = std::get<0>(GetParam());
    // These non-zero starting values let the empty-box cases show the variable left as it was
    // (SoftstartLeer keeps 7, BremseLeer keeps 33).
    w->SoftstartZeit = 7;
    w->BremsVerzoegerung = 33;
    parameteransicht();
    QString eingabe = QString::fromUtf8(f.eingabe);
    // Under de_DE, for example, "100.5" is typed as "100,5".
    eingabe.replace(QLatin1Char('.'), QLocale().decimalPoint());
    f.box(w)->setText(eingabe);
    w->LeseAnzeige();
    QString danach = QString::fromUtf8(f.danach);
    danach.replace(QLatin1Char('.'), QLocale().decimalPoint());
    EXPECT_EQ(f.box(w)->text(), danach);
    EXPECT_EQ(f.wert(w), f.erwartet);
}

// Percent boxes store percent × 255 / 100: 20 gives 51, 50 gives 127, 100 gives 255, 51 gives 130.
// Limit 15 is raised to 20, while 150 and an empty box become 100. Brake values 0 and 300 become
// 10. Switching time is held to 0..120, and an empty box gives 10. The rope time limit is capped
// at 254.
const Lesefall Lesefaelle[] = {
    {"Limit15", [](auto* w) { return w->Text18(0); }, "15", "20", [](auto* w) { return w->Leistungslimit; }, 51},
    {"Limit50", [](auto* w) { return w->Text18(0); }, "50", "50", [](auto* w) { return w->Leistungslimit; }, 127},
    {"Limit150", [](auto* w) { return w->Text18(0); }, "150", "100", [](auto* w) { return w->Leistungslimit; }, 255},
    {"LimitLeer", [](auto* w) { return w->Text18(0); }, "", "100", [](auto* w) { return w->Leistungslimit; }, 255},
    {"Softstart60", [](auto* w) { return w->Text13(0); }, "60", "50", [](auto* w) { return w->SoftstartZeit; }, 50},
    {"SoftstartLeer", [](auto* w) { return w->Text13(0); }, "", "", [](auto* w) { return w->SoftstartZeit; }, 7},
    {"Bremse0", [](auto* w) { return w->Text12; }, "0", "10", [](auto* w) { return w->BremsVerzoegerung; }, 10},
    {"Bremse300", [](auto* w) { return w->Text12; }, "300", "10", [](auto* w) { return w->BremsVerzoegerung; }, 10},
    {"BremseLeer", [](auto* w) { return w->Text12; }, "", "", [](auto* w) { return w->BremsVerzoegerung; }, 33},
    {"Schaltzeit130", [](auto* w) { return w->Text16(3); }, "130", "120", [](auto* w) { return w->SchaltzeitA2; }, 120},
    {"SchaltzeitMinus", [](auto* w) { return w->Text16(3); }, "-3", "0", [](auto* w) { return w->SchaltzeitA2; }, 0},
    {"SchaltzeitLeer", [](auto* w) { return w->Text16(3); }, "", "10", [](auto* w) { return w->SchaltzeitA2; }, 10},
    {"Duozeit130", [](auto* w) { return w->Text16(9); }, "130", "120", [](auto* w) { return w->DuoZeiten[2]; }, 120},
    {"Seilzug300", [](auto* w) { return w->Text16(11); }, "300", "254", [](auto* w) { return w->SeilzugZeitlimit; }, 254},
    {"Softstartanteil51", [](auto* w) { return w->Text13(1); }, "51", "51", [](auto* w) { return w->SoftstartLeistung; }, 130},
    {"Pause12Leer", [](auto* w) { return w->Text16(12); }, "", "0", [](auto* w) { return w->Richtungswechselpause; }, 0},
};

// The name suffix is the locale's first two letters, e.g. Limit15_de and Limit15_en.
INSTANTIATE_TEST_SUITE_P(Boxen, LeseUzi1,
                         ::testing::Combine(::testing::ValuesIn(Lesefaelle), ::testing::Values("de_DE", "en_GB")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::string(std::get<1>(info.param)).substr(0, 2);
                         });

// Choosing another mode by hand: the options of the other groups clear,
// the group's fields follow, and reading back gives the chosen mode.
struct Wahlfall {
    // Case name used in the test name.
    const char* name;
    // Mode byte stored before display; its option must show checked.
    short gespeichert;
    // Option clicked by hand, and the mode expected after read-back.
    int gewaehlt;
    bool hBruecke; // the H-bridge fields enabled, the others not
};
void PrintTo(const Wahlfall& f, std::ostream* os) { *os << f.name; }

class ModuswahlUzi1 : public FensterUzi1, public ::testing::WithParamInterface<Wahlfall> {};

// Clicking another group's option must uncheck the stored one. The enabled state of both field
// sets must follow the group, and LeseAnzeige must give exactly the clicked index as the mode.
TEST_P(ModuswahlUzi1, RaeumtDieAnderenGruppenAuf)
{
    const Wahlfall& f = GetParam();
    w->Waffenmodus = f.gespeichert;
    parameteransicht();
    ASSERT_EQ(gewaehlt(), QList<int>{f.gespeichert});

    w->Option11(f.gewaehlt)->click();

    EXPECT_EQ(gewaehlt(), QList<int>{f.gewaehlt});
    for (QWidget* c : {static_cast<QWidget*>(w->Text16(1)), static_cast<QWidget*>(w->Text16(11)),
                       static_cast<QWidget*>(w->Text16(12)), static_cast<QWidget*>(w->Label9),
                       static_cast<QWidget*>(w->Check4)})
        EXPECT_EQ(c->isEnabled(), f.hBruecke) << c->objectName().toStdString();
    for (QWidget* c : {static_cast<QWidget*>(w->Text16(2)), static_cast<QWidget*>(w->Text16(10)),
                       static_cast<QWidget*>(w->Text17(2)), static_cast<QWidget*>(w->Label17(5)),
                       static_cast<QWidget*>(w->Check1(1))})
        EXPECT_EQ(c->isEnabled(), !f.hBruecke) << c->objectName().toStdString();
    // The first time limit keeps its state whatever the group.
    EXPECT_TRUE(w->Text16(0)->isEnabled());
    w->LeseAnzeige();
    EXPECT_EQ(w->Waffenmodus, f.gewaehlt);
}

// From 6 to 9 and from 9 to 16 stay outside the H-bridge group. From 15 to 2 enters it.
INSTANTIATE_TEST_SUITE_P(Modi, ModuswahlUzi1,
                         ::testing::Values(Wahlfall{"Von_6_auf_9", 6, 9, false}, Wahlfall{"Von_15_auf_2", 15, 2, true},
                                           Wahlfall{"Von_9_auf_16", 9, 16, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The warning limits of a LiPo (nominal 3.7 V, recommended 3.4 V and 3.2 V).
struct Grenzfall {
    // Case name used in the test name.
    const char* name;
    // Text typed into the first warning box, with '.' as the decimal sign.
    const char* eingabe;
    // Expected box text after the read-back.
    const char* danach;
    // Expected Warngrenze1 after the read-back.
    float wert;
};
void PrintTo(const Grenzfall& f, std::ostream* os) { *os << f.name; }

class GrenzeUzi1 : public FensterUzi1, public ::testing::WithParamInterface<std::tuple<Grenzfall, const char*>> {};

TEST_P(GrenzeUzi1, ErsteWarngrenze)
{
    QLocale::setDefault(QLocale(QString::fromLatin1(std::get<1>(GetParam()))));
    const Grenzfall& f = std::get<0>(GetParam());
    // Battery type 1 shows as LiPo, which is asserted below, with 3 cells.
    w->Akkutyp = 1;
    w->Zellenzahl = 3;
    w->LedModus = 1;
    // The stored limits differ from every expected result, so a passing case proves the value came
    // from the box.
    w->Warngrenze1 = 3.3f;
    w->Warngrenze2 = 3.1f;
    parameteransicht();
    ASSERT_EQ(w->Combo3->currentText(), QStringLiteral("LiPo"));
    // Swaps '.' for the default locale's decimal sign in both typed and expected texts.
    const auto lokal = [](const char* t) { return QString::fromUtf8(t).replace('.', QLocale().decimalPoint()); };
    w->Text1(0)->setText(lokal(f.eingabe));

    w->LeseAnzeige();

    EXPECT_EQ(w->Text1(0)->text(), lokal(f.danach));
    EXPECT_FLOAT_EQ(w->Warngrenze1, f.wert);
    EXPECT_FLOAT_EQ(w->Warngrenze2, 3.1f);
    EXPECT_FALSE(w->Lesefehler.has_value());
}

// 3.8 lies above the nominal 3.7 and is replaced by the recommended 3.4, as is an empty box. "0"
// stays in the box, yet the variable becomes 3.4 without a read error. The second limit is left at
// 3.1 in every case.
const Grenzfall Grenzfaelle[] = {
    {"Ueber_Nennspannung_3_8", "3.8", "3.4", 3.4f},
    {"Nennspannung_3_7", "3.7", "3.7", 3.7f},
    {"Leer", "", "3.4", 3.4f},
    {"Null", "0", "0", 3.4f},
};

INSTANTIATE_TEST_SUITE_P(Grenzen, GrenzeUzi1,
                         ::testing::Combine(::testing::ValuesIn(Grenzfaelle), ::testing::Values("de_DE", "en_GB")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::string(std::get<1>(info.param)).substr(0, 2);
                         });

// Only the first two characters decide the code. "50x" still gives 1, while "5%", " 0%" and the
// empty text give 0.
TEST_F(FensterUzi1, LeistungsreduzierungNurAusDenErstenZweiZeichen)
{
    const struct {
        const char* text;
        short code;
    } faelle[] = {{"50%", 1}, {"25%", 2}, {"50x", 1}, {"5%", 0}, {" 0%", 0}, {"", 0}};
    parameteransicht();
    for (const auto& f : faelle) {
        plat::setComboText(w->Combo5(0), QString::fromLatin1(f.text));
        w->LeseAnzeige();
        EXPECT_EQ(w->Leistungsreduzierung1, f.code) << f.text;
    }
}

// The device value 30 displays as 30 × 100 / 255 ≈ 11.76, shown as 12. The read-back raises the
// box to 20, which stores 20 × 255 / 100 = 51.
TEST_F(FensterUzi1, SoftstartLeistungVomGeraet)
{
    w->SoftstartLeistung = 30;
    parameteransicht();
    EXPECT_EQ(w->Text13(1)->text(), QStringLiteral("12"));
    w->LeseAnzeige();
    EXPECT_EQ(w->Text13(1)->text(), QStringLiteral("20"));
    EXPECT_EQ(w->SoftstartLeistung, 51);
}

// 17 and 2 survive the display and read-back unchanged; 3 comes back as 1.
TEST_F(FensterUzi1, MotorfrequenzUndZehnMillisekunden)
{
    const struct {
        short gespeichert, zurueck;
    } faelle[] = {{17, 17}, {3, 1}, {2, 2}};
    for (const auto& f : faelle) {
        w->Motorfrequenz = f.gespeichert;
        parameteransicht();
        w->LeseAnzeige();
        EXPECT_EQ(w->Motorfrequenz, f.zurueck) << f.gespeichert;
    }
}

// A stored 255 shows "0", and displaying alone already sets the variable to 0, without
// LeseAnzeige.
TEST_F(FensterUzi1, SeilzugUeber254ZeigtNull)
{
    w->SeilzugZeitlimit = 255;
    parameteransicht();
    EXPECT_EQ(w->Text16(11)->text(), QStringLiteral("0"));
    EXPECT_EQ(w->SeilzugZeitlimit, 0);
}

// A fraction at the upper bound, 255.5, is refused rather than cut to 255, and it leaves a read
// error.
TEST_F(FensterUzi1, BruchBeiObergrenzeWirdVerweigert)
{
    parameteransicht();
    w->Text12->setText(QStringLiteral("255.5"));
    w->LeseAnzeige();
    ASSERT_TRUE(w->Lesefehler.has_value());
}

// Zellenzahl follows the combo text on each change, without LeseAnzeige: after "5S" it is 5, after
// a bare "S" it is 0.
TEST_F(FensterUzi1, ZellenboxJederZwischenstand)
{
    for (const char* t : {"", "S", "4", "5S"})
        plat::setComboText(w->Combo4, QString::fromLatin1(t));
    EXPECT_EQ(w->Zellenzahl, 5);
    plat::setComboText(w->Combo4, QStringLiteral("S"));
    EXPECT_EQ(w->Zellenzahl, 0);
}

// The frame is STX, 'R', nine data bytes, ETX. The two scroll values go into the second and third
// data bytes as they are (129 is 0x81, 61 is 0x3D). The first data byte turns from 00 to 4B with
// the option and combo changes.
TEST_F(FensterUzi1, FernRecord)
{
    EXPECT_EQ(w->RemoteTelegramm().frame.toHex(' '), QByteArray("02 52 00 00 5f 5f 5f ff ff ff ff 03"));
    plat::setOption(w->Option6(1), true);
    w->HScroll1(0)->setValue(129);
    w->HScroll1(1)->setValue(61);
    plat::setComboText(w->Combo6, QStringLiteral("10"));
    EXPECT_EQ(w->RemoteTelegramm().frame.toHex(' '), QByteArray("02 52 4b 81 3d 5f 5f ff ff ff ff 03"));
}

// With port number 0, clicking Command1 leaves the stored key at 4 and writes no 0 over it.
TEST_F(FensterUzi1, AbbruchOhnePortnummerBehaeltDenGespeichertenWert)
{
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\nDADARUZAROV_Uzi1=4\r\n");
    Grund::ComPortFahrtregler = 0;
    w->Command1->click();
    const QString ini = QString::fromLatin1(ordner.read(QStringLiteral("ZUL_KES_Tools.Ini")));
    EXPECT_TRUE(ini.contains(QStringLiteral("DADARUZAROV_Uzi1=4"))) << ini.toStdString();
    EXPECT_FALSE(ini.contains(QStringLiteral("DADARUZAROV_Uzi1=0"))) << ini.toStdString();
}

// Without an existing ini, the port number 5 is written under the window's own key.
TEST_F(FensterUzi1, AbbruchSchreibtDenPortUnterEigenemSchluessel)
{
    Grund::ComPortFahrtregler = 5;
    w->Command1->click();
    const QString ini = QString::fromLatin1(ordner.read(QStringLiteral("ZUL_KES_Tools.Ini")));
    EXPECT_TRUE(ini.contains(QStringLiteral("DADARUZAROV_Uzi1=5"))) << ini.toStdString();
}

} // namespace

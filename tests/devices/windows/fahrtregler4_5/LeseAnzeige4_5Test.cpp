// Reading the 4_5 window's controls back, shown where it matters: in the
// records the simulated controller receives (or in what is refused before
// anything is sent), in German and English number formats.
#include "AmGeraet4_5.h"

#include "devices/exchange/Record.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>

namespace {

struct Lesefall {
    const char* name;
    QLocale::Language sprache;
    std::function<void(Fahrtregler4_5*)> eingabe;
    // Sent: the P, S, G data bytes expected ("" not checked); refused: the
    // message shown.
    const char* p;
    const char* s;
    const char* g;
    std::function<void(Fahrtregler4_5*)> pruefe;
    std::function<QString(Fahrtregler4_5*)> verweigert;
};

void PrintTo(const Lesefall& f, std::ostream* os) { *os << f.name; }

class LeseAnzeige4_5 : public AmGeraet4_5, public ::testing::WithParamInterface<Lesefall> {
protected:
    void SetUp() override
    {
        AmGeraet4_5::SetUp();
        QLocale::setDefault(QLocale(GetParam().sprache));
        hochgeladen();
    }
};

TEST_P(LeseAnzeige4_5, NachDemDownload)
{
    const Lesefall& f = GetParam();
    f.eingabe(w);
    scripted().clear();

    herunterladen();

    if (f.verweigert) {
        // Nothing at all is sent; the status window shows the input error alone.
        EXPECT_EQ(scripted().texts(), QStringList{f.verweigert(w)});
        EXPECT_TRUE(geraet.gesendet().isEmpty());
        EXPECT_EQ(w->Label7->text(), w->Meldung(20));
    } else {
        EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
        const std::pair<char, const char*> saetze[] = {{'P', f.p}, {'S', f.s}, {'G', f.g}};
        for (const auto& [b, erwartet] : saetze) {
            if (*erwartet) {
                EXPECT_EQ(geraet.modell().empfangen(b).value(0).toHex(' '), bytes(erwartet).toHex(' ')) << b;
            }
        }
        EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
    }
    if (f.pruefe)
        f.pruefe(w);
}

QString dezimal(const char* ganz, const char* bruch) // "3" "4" -> "3,4" or "3.4" by locale
{
    return QString::fromLatin1(ganz) + QLocale().decimalPoint() + QString::fromLatin1(bruch);
}

const char* const P = "FF 28 05 01 00 03 0A 00 14"; // the device's P, untouched
const char* const S = "01 03 AA A0 41 4F 4B 01 02";

const Lesefall lesefaelle[] = {
    // Ramps: empty is 0, above 100 is 100, a fraction is rounded; the boxes
    // show what is stored.
    {"RampenLeerUnd150", QLocale::German,
     [](Fahrtregler4_5* w) {
         w->Text12(0)->setText(QString());
         w->Text12(1)->setText(QStringLiteral("150"));
     },
     "FF 28 05 01 00 03 00 00 64", S, "",
     [](Fahrtregler4_5* w) {
         EXPECT_EQ(w->Text12(0)->text(), QStringLiteral("0"));
         EXPECT_EQ(w->Text12(1)->text(), QStringLiteral("100"));
     },
     {}},
    {"RampenMitKommaDeutsch", QLocale::German,
     [](Fahrtregler4_5* w) {
         w->Text12(0)->setText(QStringLiteral("100,5"));
         w->Text12(1)->setText(QStringLiteral("55,5"));
     },
     "FF 28 05 01 00 03 64 00 38", S, "",
     [](Fahrtregler4_5* w) {
         EXPECT_EQ(w->Text12(0)->text(), QStringLiteral("100"));
         EXPECT_EQ(w->Text12(1)->text(), QStringLiteral("56"));
     },
     {}},
    {"RampenMitPunktEnglisch", QLocale::English,
     [](Fahrtregler4_5* w) {
         w->Text12(0)->setText(QStringLiteral("100.5"));
         w->Text12(1)->setText(QStringLiteral("54.5"));
     },
     "FF 28 05 01 00 03 64 00 36", S, "",
     [](Fahrtregler4_5* w) { EXPECT_EQ(w->Text12(0)->text(), QStringLiteral("100")); }, {}},
    // A limit above the nominal cell voltage becomes the recommended one in
    // box and record; a limit of 0 sends the recommended one, the box keeps 0.
    {"WarngrenzenUeberNennspannungUndNull", QLocale::German,
     [](Fahrtregler4_5* w) {
         w->Text1(0)->setText(dezimal("3", "9"));
         w->Text1(1)->setText(QStringLiteral("0"));
     },
     P, "01 03 AA A0 41 4F 4B 01 02", "",
     [](Fahrtregler4_5* w) {
         EXPECT_EQ(w->Text1(0)->text(), dezimal("3", "4"));
         EXPECT_EQ(w->Text1(1)->text(), QStringLiteral("0"));
     },
     {}},
    {"WarngrenzeEnglisch", QLocale::English,
     [](Fahrtregler4_5* w) { w->Text1(0)->setText(QStringLiteral("3.45")); }, P, "01 03 AD A0 41 51 4B 01 02", "",
     {}, {}},
    // Mixer boxes are clamped and rewritten: -120 / 95 / 5 / 0.
    {"MischerGrenzen", QLocale::German,
     [](Fahrtregler4_5* w) {
         w->Text10->setText(QStringLiteral("-120"));
         w->Text8->setText(QStringLiteral("95"));
         w->Text9->setText(QStringLiteral("5"));
         w->Text7->setText(QStringLiteral("0"));
     },
     P, S, "",
     [](Fahrtregler4_5* w) {
         EXPECT_EQ(w->Text10->text(), QStringLiteral("-100"));
         EXPECT_EQ(w->Text6->text(), QStringLiteral("100"));
         EXPECT_EQ(w->Text8->text(), QStringLiteral("90"));
         EXPECT_EQ(w->Text9->text(), QStringLiteral("10"));
         EXPECT_EQ(w->Text7->text(), QStringLiteral("1"));
         EXPECT_EQ(w->KreuzInnenStand, 255);
         EXPECT_EQ(w->KreuzInnenMax, 229);
         EXPECT_EQ(w->KreuzAussenMax, 26);
     },
     {}},
    // Text that is no number: the read-back fails, nothing is sent.
    {"PulseText", QLocale::German, [](Fahrtregler4_5* w) { w->Text3->setText(QStringLiteral("abc")); }, "", "", "",
     {}, [](Fahrtregler4_5* w) { return w->Meldung(21); }},
    {"MischerText", QLocale::English, [](Fahrtregler4_5* w) { w->Text7->setText(QStringLiteral("x")); }, "", "", "",
     [](Fahrtregler4_5* w) { EXPECT_EQ(w->Text10->text(), QStringLiteral("-50")); },
     [](Fahrtregler4_5* w) { return w->Meldung(21); }},
    // A number no byte can carry is refused before sending, naming the field.
    {"Pulse300", QLocale::German, [](Fahrtregler4_5* w) { w->Text3->setText(QStringLiteral("300")); }, "", "", "",
     {}, [](Fahrtregler4_5*) { return rec::Meldungstext({'P', 5, QStringLiteral("StotterPulse"), 300}); }},
    {"NegativeRampe", QLocale::German, [](Fahrtregler4_5* w) { w->Text12(1)->setText(QStringLiteral("-5")); }, "",
     "", "", {}, [](Fahrtregler4_5*) { return rec::Meldungstext({'P', 9, QStringLiteral("Bremsrampe"), -5}); }},
    {"NegativeWarngrenze", QLocale::German, [](Fahrtregler4_5* w) { w->Text1(1)->setText(QStringLiteral("-1")); },
     "", "", "", {}, [](Fahrtregler4_5*) { return rec::Meldungstext({'S', 4, QStringLiteral("Warngrenze2"), -50}); }},
    // Drive mode 75 % with the outer wheel and channel 3 steering when reversing.
    {"FahrmodusMitFlaggen", QLocale::German,
     [](Fahrtregler4_5* w) {
         plat::setOption(w->Option1(2), true);
         w->Check6->setChecked(true);
         plat::setOption(w->Option10(2), true);
     },
     "FF C2 05 01 00 03 0A 00 14", S, "00 FF FF FF FF FF FF FF FF",
     [](Fahrtregler4_5* w) {
         EXPECT_EQ(w->Steuerungsart, 194);
         EXPECT_TRUE(w->AussenradBeschleunigen);
     },
     {}},
    // LED mode 3 with the reduction at limit 1 and motor 2's brake state.
    {"LedModusMitFlaggen", QLocale::German,
     [](Fahrtregler4_5* w) {
         plat::setOption(w->Option2(4), true);
         w->Check10(1)->setChecked(true);
     },
     P, "01 03 AA A0 64 4F 4B 01 02", "", {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_5, LeseAnzeige4_5, ::testing::ValuesIn(lesefaelle),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace

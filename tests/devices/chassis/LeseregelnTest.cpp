// The shared read-back and display rules of the device windows, on real
// widgets: box corrections, refusals, percent rounding, packed options and
// flags, reduction lists and option groups without a fitting option.
#include "devices/chassis/Leseregeln.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

using lese::Feld;
using lese::Grenze;
using lese::Grenzen;
using rec::Prozentregel;

// ---- Percent rounding ----------------------------------------------------------

TEST(Prozentregel, TenPercentUnderBothRules)
{
    // The one-argument call gives the same result as Doppelt. 10 % of 255 is exactly 25.5, and
    // this is the only one of the three lines where the two rules disagree: Doppelt gives 26 and
    // Exakt gives 25.
    EXPECT_EQ(rec::ProzentZuWert(10), 26.0); // the default
    EXPECT_EQ(rec::ProzentZuWert(10, Prozentregel::Doppelt), 26.0);
    EXPECT_EQ(rec::ProzentZuWert(10, Prozentregel::Exakt), 25.0);
}

// Across the listed percents, the two rules differ only at 10, -10 and 130. At those three,
// Doppelt lies one further from zero than Exakt. Every other row expects the same byte from both
// rules, with 100 % giving 255 and 0 % giving 0.
TEST(Prozentregel, BothRulesAgreeAwayFromTheHalf)
{
    const struct {
        double prozent;
        double doppelt;
        double exakt;
    } faelle[] = {
        {0, 0, 0},       {10, 26, 25},     {-10, -26, -25},  {12.5, 32, 32},  {20, 51, 51},
        {30, 76, 76},    {50, 127, 127},   {55, 140, 140},   {90, 229, 229},  {100, 255, 255},
        {130, 332, 331}, {101, 258, 258},
    };
    // Each percent is checked under both rules. The percent is streamed into the failure message,
    // so a failing row names itself.
    for (const auto& f : faelle) {
        EXPECT_EQ(rec::ProzentZuWert(f.prozent, Prozentregel::Doppelt), f.doppelt) << f.prozent;
        EXPECT_EQ(rec::ProzentZuWert(f.prozent, Prozentregel::Exakt), f.exakt) << f.prozent;
    }
}

// ---- Box rules -------------------------------------------------------------------

// The kinds of box every window has.
enum class Art {
    Ohne,          // no correction (pulse boxes): 16-bit range
    OhneByte,      // no correction, the field allows 0..255 only
    Zeitbox,       // empty 1; >= 121 gives 120; < 1 gives 1
    Pause,         // empty 0; >= 255 gives 254; no lower bound
    Verzoegerung,  // empty keeps; only 0 < x < 26, else 25
    Softstart,     // empty keeps; > 100 gives 100; no lower bound
    Prozent,       // empty 100 %; > 100 gives 100 %; < 20 gives 20 %
    ProzentAb101,  // empty 100 %; >= 101 gives 100 %; < 20 gives 20 %
    Rampe,         // empty 0; > 100 gives 100; always rewritten
};

// Turns each box kind into the bounds that the reader applies. leerWird gives the value an empty
// or unreadable box counts as; leerBleibt leaves the variable alone on empty input. Judging by the
// cases, Grenze::ab means "at or above", ueber "above", unter "below" and bis "at or below". The
// second number of each Grenze is the replacement written back.
Grenzen regel(Art a)
{
    switch (a) {
    case Art::Ohne:
    case Art::OhneByte:
        return Grenzen::leerBleibt(std::nullopt);
    case Art::Zeitbox:
        // For example, a typed 121 meets ab(121, 120) and stores 120, while a typed 0.5 meets
        // unter(1, 1) and stores 1.
        return Grenzen::leerWird(1, Grenze::ab(121, 120), Grenze::unter(1, 1));
    case Art::Pause:
        return Grenzen::leerWird(0, Grenze::ab(255, 254));
    case Art::Verzoegerung:
        // Both bounds replace with 25, so 0, -1 and 26 all end as 25. Only values strictly between
        // 0 and 26 pass as typed.
        return Grenzen::leerBleibt(Grenze::ab(26, 25), Grenze::bis(0, 25));
    case Art::Softstart:
        return Grenzen::leerBleibt(Grenze::ueber(100, 100));
    case Art::Prozent:
        return Grenzen::leerWird(100, Grenze::ueber(100, 100), Grenze::unter(20, 20));
    case Art::ProzentAb101:
        return Grenzen::leerWird(100, Grenze::ab(101, 100), Grenze::unter(20, 20));
    case Art::Rampe: {
        // immerSchreiben rewrites the box with the stored whole number even when no bound applied.
        // A typed 55.6 thus stores 56 and the box then shows "56".
        Grenzen g = Grenzen::leerWird(0, Grenze::ueber(100, 100));
        g.immerSchreiben = true;
        return g;
    }
    }
    // The switch covers every enumerator; this line only returns default Grenzen for a value
    // outside the enum.
    return {};
}

// The target's value before each read. It is chosen so that a refusal, which leaves the target
// untouched, can be told apart from any corrected result.
constexpr short Vorher = 7;
// 100000 does not fit in a short, so it can never equal a stored value of the short target.
constexpr int Verweigert = 100000; // the box is refused, the variable keeps Vorher

// One parameter row. The name becomes the suffix of the generated test name.
struct Boxfall {
    const char* name;
    Art art;
    QLocale::Language sprache;
    const char* getippt;
    int erwartet;           // the variable afterwards, or Verweigert
    const char* geschrieben; // the box's text afterwards
};

// Each case changes the process-wide default locale. alteSprache captures that default when the
// fixture is built, and TearDown restores it so later tests read numbers as before.
class Boxregel : public ::testing::TestWithParam<Boxfall> {
protected:
    void TearDown() override { QLocale::setDefault(alteSprache); }
    const QLocale alteSprache;
};

// Types one text into a line edit, reads it with the reader method that matches the box kind, and
// then checks three things: the variable, the refusal state and the text left in the box.
TEST_P(Boxregel, StoresCorrectsOrRefuses)
{
    const Boxfall& f = GetParam();
    // The locale decides how decimal text reads. Under German both "12,5" and "12.5" give 12.5,
    // while under English "12,5" is not a number.
    QLocale::setDefault(QLocale(f.sprache));
    QWidget fenster;
    // The line edit is parented to fenster and is deleted with it at the end of the scope.
    auto* box = new QLineEdit(&fenster);
    box->setText(QString::fromUtf8(f.getippt));

    // The error slot starts out filled with a stale error. This shows that constructing a Leser
    // empties it.
    std::optional<rec::FieldError> fehler = rec::FieldError{'X', 9, QStringLiteral("alt"), 0};
    lese::Leser leser(fehler);
    EXPECT_FALSE(fehler.has_value()) << "a new read-back starts without a refusal";
    short ziel = Vorher;
    // The letter, data byte and name are what a refusal reports back. OhneByte narrows the
    // accepted range to 0..255 through min and max; the other kinds keep the default range.
    Feld feld{'W', 3, "Feldname"};
    if (f.art == Art::OhneByte) {
        feld.min = 0;
        feld.max = 255;
    }
    // Uncorrected kinds read through ohneKorrektur, the percent kinds through prozent, and every
    // other kind through begrenzt with the bounds from regel.
    switch (f.art) {
    case Art::Ohne:
    case Art::OhneByte:
        leser.ohneKorrektur(box, ziel, feld);
        break;
    case Art::Prozent:
    case Art::ProzentAb101:
        leser.prozent(box, ziel, regel(f.art), feld);
        break;
    default:
        leser.begrenzt(box, ziel, regel(f.art), feld);
        break;
    }

    // On a refusal, the error carries the field's identity, the target keeps Vorher, and the
    // message text quotes the field name.
    if (f.erwartet == Verweigert) {
        ASSERT_TRUE(fehler.has_value());
        EXPECT_EQ(fehler->letter, 'W');
        EXPECT_EQ(fehler->dataByte, 3);
        EXPECT_EQ(fehler->field, QStringLiteral("Feldname"));
        EXPECT_EQ(ziel, Vorher);
        // The message names the field, also for text that is no number.
        EXPECT_TRUE(rec::Meldungstext(*fehler).contains(QStringLiteral("\"Feldname\"")));
    } else {
        EXPECT_FALSE(fehler.has_value());
        EXPECT_EQ(ziel, f.erwartet);
    }
    // The box text is checked in both branches. It stays as typed unless a bound, the empty value
    // or immerSchreiben replaced it.
    EXPECT_EQ(box->text(), QString::fromUtf8(f.geschrieben));
}

constexpr auto De = QLocale::German;
constexpr auto En = QLocale::English;

// The stored whole numbers round halves to the even neighbour: 12.5 gives 12 and 13.5 gives 14. In
// the same way 254.5 gives 254, but 255.5 gives 256, which leaves OhneByte's 0..255 and is
// refused. Bounds compare the number as typed, so 120.9 passes the 121 limit and stores 121. A
// percent box stores bytes: 19 % is raised to 20 %, stored as 51, and shown as "20".
const Boxfall boxfaelle[] = {
    // Uncorrected box: a number is stored as typed, everything else refused.
    {"Ohne_leer", Art::Ohne, De, "", Vorher, ""},
    {"Ohne_Komma_de", Art::Ohne, De, "12,5", 12, "12,5"},
    {"Ohne_Punkt_de", Art::Ohne, De, "12.5", 12, "12.5"},
    {"Ohne_Komma_en", Art::Ohne, En, "12,5", Verweigert, "12,5"},
    {"Ohne_Punkt_en", Art::Ohne, En, "13.5", 14, "13.5"},
    {"Ohne_Text", Art::Ohne, De, "drei", Verweigert, "drei"},
    {"Ohne_Blank", Art::Ohne, En, " ", Verweigert, " "},
    {"Ohne_negativ_16bit", Art::Ohne, De, "-3", -3, "-3"},
    {"Ohne_jenseits_16bit", Art::Ohne, En, "70000", Verweigert, "70000"},
    {"OhneByte_negativ", Art::OhneByte, De, "-3", Verweigert, "-3"},
    {"OhneByte_gerundet_256", Art::OhneByte, En, "255.5", Verweigert, "255.5"},
    {"OhneByte_gerundet_255", Art::OhneByte, En, "254.5", 254, "254.5"},
    // Bounded box with an empty value: text is taken as empty.
    {"Zeitbox_leer", Art::Zeitbox, De, "", 1, "1"},
    {"Zeitbox_Text", Art::Zeitbox, De, "lang", 1, "1"},
    {"Zeitbox_Komma_de", Art::Zeitbox, De, "12,5", 12, "12,5"},
    {"Zeitbox_Komma_en", Art::Zeitbox, En, "12,5", 1, "1"},
    {"Zeitbox_Punkt_de", Art::Zeitbox, De, "12.5", 12, "12.5"},
    {"Zeitbox_negativ", Art::Zeitbox, En, "-3", 1, "1"},
    {"Zeitbox_0_5", Art::Zeitbox, En, "0.5", 1, "1"},
    {"Zeitbox_120_9", Art::Zeitbox, En, "120.9", 121, "120.9"}, // bound on the number as typed
    {"Zeitbox_121", Art::Zeitbox, De, "121", 120, "120"},
    {"Pause_negativ", Art::Pause, De, "-3", -3, "-3"}, // no lower bound: the record refuses it
    {"Pause_300", Art::Pause, De, "300", 254, "254"},
    {"Pause_Text", Art::Pause, En, "x", 0, "0"},
    // Bounded box whose empty entry keeps the variable: text is out of range.
    {"Verzoegerung_leer", Art::Verzoegerung, De, "", Vorher, ""},
    {"Verzoegerung_Text", Art::Verzoegerung, De, "bald", 25, "25"},
    {"Verzoegerung_Komma_en", Art::Verzoegerung, En, "12,5", 25, "25"},
    {"Verzoegerung_Komma_de", Art::Verzoegerung, De, "12,5", 12, "12,5"},
    {"Verzoegerung_0", Art::Verzoegerung, En, "0", 25, "25"},
    {"Verzoegerung_negativ", Art::Verzoegerung, En, "-1", 25, "25"},
    {"Verzoegerung_26", Art::Verzoegerung, En, "26", 25, "25"},
    {"Softstart_Text", Art::Softstart, En, "?", 100, "100"},
    {"Softstart_leer", Art::Softstart, En, "", Vorher, ""},
    {"Softstart_negativ", Art::Softstart, De, "-5", -5, "-5"},
    // Percent boxes: the rule works in percent, the variable holds the byte.
    {"Prozent_leer", Art::Prozent, De, "", 255, "100"},
    {"Prozent_Text", Art::Prozent, En, "viel", 255, "100"},
    {"Prozent_19", Art::Prozent, De, "19", 51, "20"},
    {"Prozent_negativ", Art::Prozent, De, "-5", 51, "20"},
    {"Prozent_55_5_de", Art::Prozent, De, "55,5", 142, "55,5"},
    {"Prozent_55_5_en", Art::Prozent, En, "55,5", 255, "100"},
    {"Prozent_100_5", Art::Prozent, En, "100.5", 255, "100"},
    {"ProzentAb101_100_5", Art::ProzentAb101, En, "100.5", Verweigert, "100.5"}, // 256 leaves the byte
    {"ProzentAb101_101", Art::ProzentAb101, En, "101", 255, "100"},
    // A box always rewritten with what it stores.
    {"Rampe_55_6", Art::Rampe, En, "55.6", 56, "56"},
    {"Rampe_55_6_de", Art::Rampe, De, "55,6", 56, "56"},
    {"Rampe_250", Art::Rampe, De, "250", 100, "100"},
    {"Rampe_Text", Art::Rampe, De, "x", 0, "0"},
};

// Rows are named by Boxfall::name. Under GoogleTest's rules for parameter names, each name must be
// unique and contain only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, Boxregel, ::testing::ValuesIn(boxfaelle),
                         [](const ::testing::TestParamInfo<Boxfall>& i) { return std::string(i.param.name); });

// Three boxes share one Leser. The first refusal ("x") is the one that stays recorded, and the
// second refusal does not replace it. The third box is still read and corrected from 200 to 120
// after both refusals.
TEST(Leser, TheFirstRefusalIsKeptAndTheOtherBoxesStillRead)
{
    QWidget fenster;
    auto* a = new QLineEdit(QStringLiteral("x"), &fenster);
    auto* b = new QLineEdit(QStringLiteral("y"), &fenster);
    auto* c = new QLineEdit(QStringLiteral("200"), &fenster);
    std::optional<rec::FieldError> fehler;
    lese::Leser leser(fehler);
    short za = 1, zb = 2, zc = 3;
    leser.ohneKorrektur(a, za, {'P', 5, "Erstes"});
    leser.ohneKorrektur(b, zb, {'W', 2, "Zweites"});
    leser.begrenzt(c, zc, regel(Art::Zeitbox), {'T', 1, "Drittes"});
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->field, QStringLiteral("Erstes"));
    // The refused text is no number, so the error's value is NaN rather than a parsed figure.
    EXPECT_TRUE(std::isnan(fehler->value));
    EXPECT_FALSE(leser.fehlerfrei());
    EXPECT_EQ(za, 1);
    EXPECT_EQ(zb, 2);
    EXPECT_EQ(zc, 120);
    EXPECT_EQ(c->text(), QStringLiteral("120"));
}

// The second constructor argument picks the percent rounding rule for every prozent read. It gives
// the same 26 and 25 for 10 % as ProzentZuWert does above.
TEST(Leser, PercentBoxesFollowTheWindowsRounding)
{
    QWidget fenster;
    auto* box = new QLineEdit(&fenster);
    // These bounds are built by hand with no lower bound. Without that, 10 % would be raised to 20
    // % as in the Prozent kind, and the two rules could not be compared.
    Grenzen ohneUntergrenze;
    ohneUntergrenze.leer = 100;
    ohneUntergrenze.oben = Grenze::ueber(100, 100);
    for (const auto& [regelung, erwartet] :
         {std::pair{Prozentregel::Doppelt, 26}, std::pair{Prozentregel::Exakt, 25}}) {
        std::optional<rec::FieldError> fehler;
        lese::Leser leser(fehler, regelung);
        short ziel = 0;
        box->setText(QStringLiteral("10"));
        leser.prozent(box, ziel, ohneUntergrenze, {'W', 4, "Prozent"});
        EXPECT_EQ(ziel, erwartet);
        EXPECT_FALSE(fehler.has_value());
    }
}

// zwilling applies one set of bounds to two boxes, each into its own variable: 200 becomes 120 and
// 0 becomes 1. zeigeZwilling writes one value into both boxes, and gleiche copies the text of its
// first box into its second.
TEST(Leser, TwinBoxesReadEachIntoItsOwnCopy)
{
    QWidget fenster;
    auto* b0 = new QLineEdit(QStringLiteral("200"), &fenster);
    auto* b1 = new QLineEdit(QStringLiteral("0"), &fenster);
    std::optional<rec::FieldError> fehler;
    lese::Leser leser(fehler);
    short z[2] = {5, 5};
    leser.zwilling(b0, b1, z[0], z[1], regel(Art::Zeitbox), {'T', 1, "Zeitlimit"});
    EXPECT_EQ(z[0], 120);
    EXPECT_EQ(z[1], 1);
    EXPECT_EQ(b0->text(), QStringLiteral("120"));
    EXPECT_EQ(b1->text(), QStringLiteral("1"));

    lese::zeigeZwilling(b0, b1, 42);
    EXPECT_EQ(b0->text(), QStringLiteral("42"));
    EXPECT_EQ(b1->text(), QStringLiteral("42"));
    b1->setText(QStringLiteral("17"));
    lese::gleiche(b1, b0);
    EXPECT_EQ(b0->text(), QStringLiteral("17"));
}

// ---- Warning limits --------------------------------------------------------------------

struct Grenzfall {
    QLocale::Language sprache;
    const char* getippt;
    float erwartet;
    const char* geschrieben;
};

// Same locale save and restore as in Boxregel, because each row sets its own default locale.
class Warngrenzen : public ::testing::TestWithParam<Grenzfall> {
protected:
    void TearDown() override { QLocale::setDefault(alteSprache); }
    const QLocale alteSprache;
};

// warngrenzen reads each box against its recommended limit, with 3.7 as the largest accepted value
// in these cases. The second entry always reads its "3" as 3.0, which shows that the rows do not
// affect each other.
TEST_P(Warngrenzen, RecommendedLimitForWhatDoesNotFit)
{
    const Grenzfall& f = GetParam();
    QLocale::setDefault(QLocale(f.sprache));
    QWidget fenster;
    auto* box1 = new QLineEdit(QString::fromUtf8(f.getippt), &fenster);
    auto* box2 = new QLineEdit(QStringLiteral("3"), &fenster);
    float grenze1 = 9, grenze2 = 9;
    // Each entry holds a box, its recommended limit and the float that receives the result.
    lese::warngrenzen({{box1, 3.4f, &grenze1}, {box2, 3.2f, &grenze2}}, 3.7f);
    EXPECT_EQ(grenze1, f.erwartet);
    QString geschrieben = QString::fromUtf8(f.geschrieben);
    // In the expected text, '|' marks the locale's decimal point, so "3|4" means "3,4" under
    // German and "3.4" under English.
    geschrieben.replace(QLatin1Char('|'), QLocale().decimalPoint());
    EXPECT_EQ(box1->text(), geschrieben);
    EXPECT_EQ(grenze2, 3.0f);
}

// Empty text, text that is no number, English "3,3" and the too-large 4 all give the recommended
// 3.4, and the box is rewritten with it. 0 also yields 3.4 but keeps its text "0". 3.7, German
// "3,3" and -1 are stored as typed.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Warngrenzen,
    ::testing::Values(Grenzfall{De, "", 3.4f, "3|4"}, Grenzfall{En, "viel", 3.4f, "3|4"},
                      Grenzfall{De, "4", 3.4f, "3|4"}, Grenzfall{En, "3.7", 3.7f, "3.7"},
                      Grenzfall{En, "0", 3.4f, "0"}, Grenzfall{De, "3,3", 3.3f, "3,3"},
                      Grenzfall{En, "3,3", 3.4f, "3|4"}, Grenzfall{De, "-1", -1.0f, "-1"}));

// ---- Option groups and flags -------------------------------------------------------

class Optionsgruppe : public ::testing::Test {
protected:
    // Builds three auto-exclusive radio buttons with indices 0, 1 and 2 in the group, plus two
    // flag check boxes. All of them are owned by fenster.
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i) {
            auto* o = new QRadioButton(&fenster);
            o->setAutoExclusive(true);
            gruppe.add(i, o);
        }
        flagA = new QCheckBox(&fenster);
        flagB = new QCheckBox(&fenster);
    }
    // Clears every option through plat::setOption, so the group has no selected option.
    void keineWahl()
    {
        for (const auto& [i, o] : gruppe.items())
            plat::setOption(o, false);
    }
    QWidget fenster;
    plat::ControlArray<QRadioButton> gruppe;
    QCheckBox* flagA = nullptr;
    QCheckBox* flagB = nullptr;
};

// optionMitFlags builds the value from the selected index plus the bit of each ticked flag. Flag
// bits from the previous value are always dropped, as 0x41 becomes 0. With no selection, the
// previous value minus its 0xC0 bits gives the index, so 0xC2 becomes 2 and an index 7 without an
// option survives.
TEST_F(Optionsgruppe, IndexPlusTickedFlagsAndNeverAccumulated)
{
    const struct {
        int gewaehlt; // -1: no option selected
        bool a, b;
        short vorher;
        short erwartet;
    } faelle[] = {
        {2, true, false, 0, 2 + 0x40},
        {1, true, true, 0xC2, 1 + 0x40 + 0x80},
        {0, false, false, 0x41, 0},
        {-1, false, false, 0xC2, 2},          // previous index, its flags dropped
        {-1, true, false, 0xC2, 2 + 0x40},    // ... and the ticked ones added
        {-1, true, true, 7 + 0x40, 7 + 0xC0}, // an index without an option stays
    };
    for (const auto& f : faelle) {
        if (f.gewaehlt < 0)
            keineWahl();
        else
            plat::setOption(gruppe(f.gewaehlt), true);
        flagA->setChecked(f.a);
        flagB->setChecked(f.b);
        short wert = f.vorher;
        // The result is fed back in three times. Any accumulation of flag bits would therefore
        // show up in the final value.
        for (int mal = 0; mal < 3; ++mal) // reading again changes nothing
            wert = lese::optionMitFlags(gruppe, wert, 0xC0, {{flagA, 0x40}, {flagB, 0x80}});
        EXPECT_EQ(wert, f.erwartet) << f.gewaehlt << " " << f.vorher;
    }
}

// zeigeOption selects the option with that index and returns whether one exists. For 7, -1 and 3
// it returns false and leaves no option selected, even right after another option was selected.
// gewaehlt then reports the selected index, or nothing.
TEST_F(Optionsgruppe, AValueWithoutAnOptionSelectsNone)
{
    // index, option selected afterwards (-1: none)
    const std::pair<int, int> faelle[] = {{1, 1}, {7, -1}, {2, 2}, {-1, -1}, {0, 0}, {3, -1}};
    for (const auto& [index, erwartet] : faelle) {
        EXPECT_EQ(lese::zeigeOption(gruppe, index), erwartet >= 0) << index;
        EXPECT_EQ(lese::gewaehlt(gruppe).value_or(-1), erwartet) << index;
    }
}

// ---- Reduction lists and percent display ---------------------------------------------

TEST(Reduzierung, CodesAndTexts)
{
    QWidget fenster;
    auto* c = new QComboBox(&fenster);
    c->setEditable(true);
    const struct {
        const char* text;
        short code;
    } faelle[] = {{" 0%", 0}, {"50%", 1}, {"25%", 2}, {"75%", 0}, {"", 0}, {"25", 2}, {"5", 0}};
    for (const auto& f : faelle) {
        plat::setComboText(c, QString::fromLatin1(f.text));
        EXPECT_EQ(lese::reduzierung(c), f.code) << f.text;
    }
    // Round trip: the text produced for each code must read back as the same code.
    for (short code : {0, 1, 2}) {
        plat::setComboText(c, lese::reduzierungText(code));
        EXPECT_EQ(lese::reduzierung(c), code);
    }
    EXPECT_EQ(lese::reduzierungText(3), QString());
    EXPECT_EQ(lese::reduzierungText(-1), QString());
}

// prozentText shows a stored byte as a whole percent, with the given lower bound. 51 and 50 both
// show "20", 128 shows "50", 253 shows "100" and 252 shows "99". prozentZahl turns 128 into 50 and
// 229 into 90.
TEST(Prozentanzeige, BoundsAreComparedBeforeRounding)
{
    const struct {
        short wert;
        double unten;
        const char* text;
    } faelle[] = {{51, 20, "20"}, {50, 20, "20"}, {26, 10, "10"}, {25, 10, "10"},
                  {128, 20, "50"}, {253, 20, "100"}, {252, 20, "99"}, {255, 10, "100"}};
    for (const auto& f : faelle)
        EXPECT_EQ(lese::prozentText(f.wert, f.unten), QString::fromLatin1(f.text)) << f.wert;
    EXPECT_EQ(lese::prozentZahl(128), 50);
    EXPECT_EQ(lese::prozentZahl(229), 90);
}

} // namespace

// Shared text and date procedures and the input window.
#include "app/core/Eingabefenster.h"
#include "app/core/Grund.h"
#include "app/core/System.h"
#include "platform/Form.h"
#include "support/ScriptedDialogs.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// One row: the date as the firmware reports it, the minimum as yyyymmdd, and the expected answer.
struct DatumCase {
    const char* datum;
    const char* minimum;
    bool expected;
};

class PruefeDatumTable : public ::testing::TestWithParam<DatumCase> {};

// The rows show the rule. The date is trimmed, must be ten characters with a point third, and is
// then rearranged to yyyymmdd and compared with the minimum as text. For example, "01.01.2019"
// becomes "20190101", which is not below "20181020".
TEST_P(PruefeDatumTable, ComparesTheFirmwareDate)
{
    const DatumCase& c = GetParam();
    EXPECT_EQ(PruefeDatum(QString::fromLatin1(c.datum), QString::fromLatin1(c.minimum)), c.expected)
        << c.datum << " vs " << c.minimum;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PruefeDatumTable,
    ::testing::Values(DatumCase{"20.10.2018", "20181020", true},   // the cut-over day itself
                      DatumCase{"19.10.2018", "20181020", false},  // one day earlier
                      DatumCase{"21.10.2018", "20181020", true},
                      DatumCase{"01.01.2019", "20181020", true},   // later year, earlier month
                      DatumCase{"31.12.2017", "20181020", false},
                      DatumCase{"  20.10.2018  ", "20181020", true}, // blanks are trimmed first
                      DatumCase{"1.10.2018", "20181020", false},   // nine characters
                      DatumCase{"20-10.2018", "20181020", false},  // third character not a point
                      DatumCase{"20.10-2018", "20181020", true},   // only the third character is tested
                      DatumCase{"", "20181020", false},
                      DatumCase{"ab.cd.efgh", "20181020", true})); // compared as text: letters sort after digits

// Every double quote is removed wherever it stands, not only at the ends: "\"12\"3" becomes "123",
// and three quotes become empty.
TEST(Texte, EntferneAnfuehrungszeichen)
{
    QString a = QStringLiteral("\"\"\"");
    EntferneAnfuehrungszeichen(a);
    EXPECT_EQ(a, QString());
    QString b = QStringLiteral("ohne");
    EntferneAnfuehrungszeichen(b);
    EXPECT_EQ(b, QStringLiteral("ohne"));
    QString c = QStringLiteral("\"12\"3");
    EntferneAnfuehrungszeichen(c);
    EXPECT_EQ(c, QStringLiteral("123"));
}

TEST(Texte, SchneideNullAbUndEntferneZeichen)
{
    // The explicit length 7 keeps the embedded NUL in the string, so the cut at the first NUL is
    // really tested.
    EXPECT_EQ(SchneideNullAb(QString::fromLatin1("abc\0def", 7)), QStringLiteral("abc"));
    EXPECT_EQ(SchneideNullAb(QStringLiteral("abc")), QStringLiteral("abc"));
    QString t = QStringLiteral(" a b  c ");
    // Every occurrence of the given text is removed, including doubled and edge blanks.
    EntferneZeichen(t, QStringLiteral(" "));
    EXPECT_EQ(t, QStringLiteral("abc"));
}

TEST(Dialoge, FrageBeendenAsksAndAnswers)
{
    // queueAnswer supplies the answer to the next question, and FrageBeenden returns it unchanged.
    scripted().queueAnswer(false);
    EXPECT_FALSE(FrageBeenden());
    scripted().queueAnswer(true);
    EXPECT_TRUE(FrageBeenden());
    ASSERT_EQ(scripted().shown.size(), 2);
    EXPECT_EQ(scripted().shown[0].text, QStringLiteral("Programm wirklich beenden ?"));
    EXPECT_EQ(scripted().shown[0].title, QStringLiteral("Bitte wählen Sie"));
    ZeigeMeldung(QStringLiteral("x"));
    // shown records every dialog in order, so the message is the third entry, after the two
    // questions.
    EXPECT_EQ(scripted().shown[2].title, QStringLiteral("Meldung"));
}

// How the user leaves the input window.
enum class Ende { Ok, OkMitEnter, Abbruch, Escape, Schliessfeld };

struct EingabeCase {
    const char* name;
    Ende ende;
    bool ok;
    const char* wert;
};

class FrageEingabeCases : public ::testing::TestWithParam<EingabeCase> {};

TEST_P(FrageEingabeCases, AnswerDependsOnHowTheWindowWasLeft)
{
    const EingabeCase& c = GetParam();
    QString promptSeen, startText;
    bool selected = false;
    // The handler runs while the input window is shown modally. It records the prompt, the start
    // text and whether all of it was selected, then types and leaves the window the way this row
    // says.
    scripted().onModal(QStringLiteral("Eingabefenster"), [&](QWidget* w) {
        auto* f = static_cast<Eingabefenster*>(w);
        promptSeen = f->Label1->text();
        startText = f->Text1->text();
        selected = f->Text1->selectedText() == startText;
        f->Text1->setText(QStringLiteral("getippt"));
        switch (c.ende) {
        case Ende::Ok: f->Command1(0)->click(); break;
        case Ende::OkMitEnter: QTest::keyClick(f->Text1, Qt::Key_Return); break;
        case Ende::Abbruch: f->Command1(1)->click(); break;
        case Ende::Escape: QTest::keyClick(f, Qt::Key_Escape); break;
        case Ende::Schliessfeld: f->close(); break;
        }
    });
    // A previous OK must not leak into this answer.
    Grund::EingabeOK = true;
    QString wert = QStringLiteral("vorgabe");
    EXPECT_EQ(FrageEingabe(QStringLiteral("Frage?"), wert), c.ok);
    // Any way out other than OK empties wert rather than leaving the "vorgabe" passed in.
    EXPECT_EQ(wert, QString::fromLatin1(c.wert));
    EXPECT_EQ(promptSeen, QStringLiteral("Frage?"));
    EXPECT_EQ(startText, QStringLiteral("vorgabe"));
    EXPECT_TRUE(selected);
    // The window stays loaded, hidden, with its box emptied.
    ASSERT_TRUE(plat::Forms::isLoaded<Eingabefenster>());
    EXPECT_FALSE(plat::Forms::loaded<Eingabefenster>()->isVisible());
    EXPECT_TRUE(plat::Forms::loaded<Eingabefenster>()->Text1->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, FrageEingabeCases,
                         ::testing::Values(EingabeCase{"Ok", Ende::Ok, true, "getippt"},
                                           EingabeCase{"Enter", Ende::OkMitEnter, true, "getippt"},
                                           EingabeCase{"Abbruch", Ende::Abbruch, false, ""},
                                           EingabeCase{"Escape", Ende::Escape, false, ""},
                                           EingabeCase{"CloseBox", Ende::Schliessfeld, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Dialoge, MaskedEntryHidesWhatIsTyped)
{
    QLineEdit::EchoMode mode = QLineEdit::Normal;
    scripted().onModal(QStringLiteral("Eingabefenster"), [&](QWidget* w) {
        auto* f = static_cast<Eingabefenster*>(w);
        mode = f->Text1->echoMode();
        f->Command1(0)->click();
    });
    QString wert;
    // The third argument asks for masked input; afterwards the echo mode is back to Normal, so the
    // next plain question shows its text.
    FrageEingabe(QStringLiteral("Passwort"), wert, true);
    EXPECT_EQ(mode, QLineEdit::Password);
    EXPECT_EQ(plat::Forms::loaded<Eingabefenster>()->Text1->echoMode(), QLineEdit::Normal);
}

} // namespace

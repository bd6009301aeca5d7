// The live status query and the remote record end to end against the
// simulated antweight controller 3.
#include "AmGeraetAnt3.h"

#include "devices/chassis/StatusWindow.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

namespace {

// Fixture on top of the antweight window setup that builds the expected status-window text and
// reads the texts of a label array, so the tests below can compare whole strings.
class StatusAnt3 : public AmGeraetAnt3 {
protected:
    // The result is compared whole with Label7, so it must match exactly: a blank, the heading
    // Meldung(0), the label as teileBeschriftung shapes it, three blanks, then the hex of the full
    // frame.
    QString zeile(const QString& label, const QByteArray& bytes) const
    {
        return QLatin1Char(' ') + w->Meldung(0) + StatusWindow::teileBeschriftung(label) + QStringLiteral("   ")
               + StatusWindow::hexBytes(bytes);
    }
    // Texts come in the order items() yields them; an empty label gives an empty string, which the
    // short-reply test relies on.
    QStringList texte(const plat::ControlArray<QLabel>& a) const
    {
        QStringList l;
        for (const auto& [i, label] : a.items())
            l << label->text();
        return l;
    }
};

struct Statusfall {
    const char* name;
    const char* bytes; // between "R" and ETX
    bool klammer;      // Check2 ticked
    QStringList empfaenger, motoren;
    const char* volt;
    const char* einheit;
};

class StatusAnt3Auswertung : public StatusAnt3, public ::testing::WithParamInterface<Statusfall> {};

TEST_P(StatusAnt3Auswertung, ZeigtDieAntwort)
{
    const Statusfall& f = GetParam();
    // The simulator sends these bytes inside its framing, so each case decides exactly what the
    // window parses.
    geraet.modell().setStatus(hex(f.bytes));
    w->Check2->setChecked(f.klammer);

    w->Command10->click();

    // The status query is one frame: STX, "?", "R", 0xFF, ETX.
    EXPECT_EQ(gesendet(), QList<QByteArray>{hex("023f52ff03")});
    EXPECT_EQ(texte(w->Label20), f.empfaenger);
    EXPECT_EQ(texte(w->Label45), f.motoren);
    // The expected voltage is written with a point and turned into the locale's decimal separator,
    // so the case holds in any locale.
    EXPECT_EQ(w->Label26->text(), QString::fromLatin1(f.volt).replace(QLatin1Char('.'), plat::decimalSeparator()));
    EXPECT_EQ(w->Label27->text(), QString::fromLatin1(f.einheit));
    // The log shows the whole reply frame: STX and "R" before the case's bytes, ETX after.
    EXPECT_EQ(w->Label7->text(), zeile(QString::fromUtf8("Eingangskanäle/Motoren"), hex("0252") + hex(f.bytes) + hex("03")));
    EXPECT_TRUE(w->Command10->isEnabled());
    EXPECT_TRUE(scripted().texts().isEmpty());
}

// Only the ticked Check2 separates the first two cases: the same bytes give the same numbers, with
// voltage and unit set in parentheses.
INSTANTIATE_TEST_SUITE_P(
    FahrtreglerAnt3, StatusAnt3Auswertung,
    ::testing::Values(Statusfall{"Ruhe", "5e0100" "5e0100" "5e0100" "5e0100" "60", false, {"0", "0", "0", "0"},
                                 {"0", "0", "0"}, "12.3", "V"},
                      Statusfall{"RuheImAuslieferzustand", "5e0100" "5e0100" "5e0100" "5e0100" "60", true,
                                 {"0", "0", "0", "0"}, {"0", "0", "0"}, "(12.3", "V)"},
                      Statusfall{"Ausschlaege", "0002ff" "ff01ff" "800280" "3c0100" "00", false,
                                 {"-276", "474", "100", "-100"}, {"-100", "100", "-50"}, "0.0", "V"}),
    [](const ::testing::TestParamInfo<Statusfall>& i) { return std::string(i.param.name); });

TEST_F(StatusAnt3, KurzeAntwortenWerdenGezeigtAberNichtAusgewertet)
{
    // 11 and 15 bytes framed: one byte short of the battery byte and ETX.
    for (const char* bytes : {"5e01005e01005e01", "5e01005e01005e01005e0100"}) {
        geraet.modell().setStatus(hex(bytes));
        // Clearing the log keeps each loop pass independent of the query before it.
        geraet.sim().leereLog();

        w->Command10->click();

        const QByteArray frame = hex("0252") + hex(bytes) + hex("03");
        EXPECT_EQ(w->Label7->text(), zeile(QString::fromUtf8("Eingangskanäle/Motoren"), frame)) << bytes;
        // A short reply leaves four empty receiver labels and three empty motor labels, not stale
        // values, and the voltage shows zero.
        EXPECT_EQ(texte(w->Label20), QStringList(4, QString())) << bytes;
        EXPECT_EQ(texte(w->Label45), QStringList(3, QString())) << bytes;
        EXPECT_EQ(w->Label26->text(), QStringLiteral("0") + plat::decimalSeparator() + QStringLiteral("0"));
        EXPECT_TRUE(w->Command10->isEnabled());
    }
    EXPECT_TRUE(scripted().texts().isEmpty());
}

// The remote record: in remote operation the validity code and the four
// channels, in local operation the fixed record; the device acknowledges.
struct Remotefall {
    const char* name;
    bool remote;
    const char* gueltigkeit;
    const char* frame;
};

class RemoteAnt3 : public StatusAnt3, public ::testing::WithParamInterface<Remotefall> {};

TEST_P(RemoteAnt3, SendetDenSatz)
{
    const Remotefall& f = GetParam();
    // Option6(1) selects remote operation and Option6(0) local operation.
    plat::setOption(w->Option6(f.remote ? 1 : 0), true);
    plat::setComboText(w->Combo6, QString::fromLatin1(f.gueltigkeit));

    w->Command9->click();

    EXPECT_EQ(gesendet(), QList<QByteArray>{hex(f.frame)});
    EXPECT_EQ(w->Label7->text(), zeile(QStringLiteral("Remote-Kommando: "), hex(f.frame)));
    EXPECT_TRUE(scripted().texts().isEmpty());
}

// Only the leading blank in " 5" changes the validity byte from 0x0F to 0x2D; in local operation
// the combo's "10" has no effect, and the validity byte and the first channel are both 0x00.
INSTANTIATE_TEST_SUITE_P(FahrtreglerAnt3, RemoteAnt3,
                         ::testing::Values(Remotefall{"Neutral5s", true, " 5", "02522d5f5f5f5fffffffff03"},
                                           Remotefall{"Ohne_Blank_2s", true, "5", "02520f5f5f5f5fffffffff03"},
                                           Remotefall{"Lokal", false, "10", "025200005f5f5fffffffff03"}),
                         [](const ::testing::TestParamInfo<Remotefall>& i) { return std::string(i.param.name); });

// Entering 50 and leaving the field moves scroll bar 0 to 113 and writes 51 back into the field,
// so the text is rebuilt from the scroll position; Option7(2) ends up checked.
TEST_F(StatusAnt3, RemoteKanalUndFehlendeQuittung)
{
    plat::setOption(w->Option6(1), true);
    w->Text2->setText(QStringLiteral("50"));
    w->Text2_LostFocus();
    EXPECT_EQ(w->HScroll1(0)->value(), 113);
    EXPECT_EQ(w->Text2->text(), QStringLiteral("51"));
    EXPECT_TRUE(w->Option7(2)->isChecked());
    // Without an acknowledgement of R the window still sends one frame, with validity 0x0F and
    // first channel 0x71, which is the scroll value 113. It then reports Meldung(23) and keeps
    // RemoteWert1 at 113.
    geraet.sim().setQuittung('R', DeviceSim::Quittung::Stille);

    w->Command9->click();

    EXPECT_EQ(gesendet(), QList<QByteArray>{hex("02520f715f5f5fffffffff03")});
    EXPECT_EQ(scripted().texts(), meldungen({23}));
    EXPECT_EQ(w->RemoteWert1, 113);
}

} // namespace

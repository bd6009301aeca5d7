// The 4_6 window end to end against a simulated 4_6: upload, download, live
// status, and a 4_5 window beside it.
#include "AmGeraet4_6.h"

#include "devices/windows/fahrtregler4_5/Fahrtregler4_5.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

using Geraet4_6 = AmGeraet4_6;

// The 4_5's identity on a 4_6 device. The first message puts the supported 4_6 identity between
// messages 5 and 6 and the received one before message 7. Message 9 follows, and download stays
// disabled.
TEST_F(Geraet4_6, FremdeKennungNenntDieUnterstuetzteUndDieEmpfangene)
{
    geraet.modell().setKennung("ZUL-FIRMEX52");
    w->Command3->click();
    const QStringList t = scripted().texts();
    ASSERT_EQ(t.size(), 2) << t.join('|').toStdString();
    EXPECT_EQ(t[0], w->Meldung(5) + QStringLiteral("ZUL-FIRMEX56") + w->Meldung(6) + QStringLiteral("ZUL-FIRMEX52") +
                        w->Meldung(7));
    EXPECT_EQ(t[1], w->Meldung(9));
    EXPECT_FALSE(w->Command4->isEnabled());
}

// Unlike the 4_5, any date gives level 1, even "abc". The text still reaches Label3, and the
// monoblock controls stay enabled. hochgeladen clears the logs each round, so the rounds do not
// see each other.
TEST_F(Geraet4_6, JedesDatumGibtStufe1UndAendertKeineSteuerelemente)
{
    // "01.05.2018" would give the 4_5 its level 4.
    for (const char* datum : {"abc", "01.05.2018", "07.04.2015"}) {
        geraet.modell().setDatum(datum);
        hochgeladen();
        EXPECT_EQ(w->FirmwareStufe, 1) << datum;
        EXPECT_TRUE(w->Label3->text().contains(QString::fromLatin1(datum))) << datum;
        EXPECT_TRUE(w->Command7(4)->isEnabled()) << datum;
        EXPECT_TRUE(w->Option11(0)->isEnabled()) << datum;
        EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("Check7")), nullptr);
    }
}

// d3 comes back without bit 0x40 (C7 becomes 87). The pass-through byte d7 and d8 return as
// received, and d9 is always sent as FF (12 and 00 both become FF).
TEST_F(Geraet4_6, SchalterbyteUndDurchreichByteDesGeraets)
{
    const struct {
        const char* p;         // the device's P
        const char* gesendet;  // the P the following download sends
    } faelle[] = {
        {"ff 08 c7 01 00 03 ab 00 12", "02 50 FF 08 87 01 00 03 AB 00 FF 03"},
        {"ff 08 00 01 00 03 ff 01 00", "02 50 FF 08 00 01 00 03 FF 01 FF 03"},
    };
    for (const auto& f : faelle) {
        geraet.modell().setSatz('P', hexBytes(f.p));
        hochgeladen();
        w->Command4->click();
        EXPECT_EQ(stx(QByteArray("P") + empfangen('P')).toHex(' ').toUpper().toStdString(), std::string(f.gesendet));
    }
    // State left by the last case: its d3 of 00 leaves FailsafeBeide false, and its d7 of FF is
    // kept.
    EXPECT_FALSE(w->FailsafeBeide);
    EXPECT_EQ(w->DurchreichByte, 0xFF);
}

// Upload and then download with no change must return P, S and G byte for byte. The second S has
// LED mode 04, which no option shows, and still comes back unchanged.
TEST_F(Geraet4_6, RundreiseGeraetSteuerelementeSaetzeByteGleich)
{
    // LED mode 4 has no option: it goes back as received, too.
    const QByteArray s4 = hexBytes("0103aaa004444001" "02");
    for (const QByteArray& s : {Sim4_6::standardDaten('S'), s4}) {
        geraet.modell().setSatz('S', s);
        hochgeladen();
        w->Command4->click();
        EXPECT_EQ(empfangen('P'), Sim4_6::standardDaten('P'));
        EXPECT_EQ(empfangen('S'), s);
        EXPECT_EQ(empfangen('G'), Sim4_6::standardDaten('G'));
        EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
    }
}

// Silence after P ends the download: only P goes out, message 19 appears, and the log holds
// message 10.
TEST_F(Geraet4_6, UnquittiertesPBeendetDenDownload)
{
    hochgeladen();
    geraet.setQuittung('P', DeviceSim::Quittung::Stille);
    w->Command4->click();
    EXPECT_EQ(folge(), QStringLiteral("P"));
    EXPECT_EQ(scripted().texts(), QStringList{w->Meldung(19)});
    EXPECT_TRUE(w->Label7->text().contains(w->Meldung(10)));
}

// With "Default" checked, G goes out as 00 and eight FF, logged after message 13. An
// acknowledgement ends the log with message 18; silence brings message 19.
TEST_F(Geraet4_6, DefaultMischerWirdProtokolliertGesendetUndQuittiert)
{
    const struct {
        DeviceSim::Quittung quittung;
        QString meldung;
    } faelle[] = {{DeviceSim::Quittung::Ack, w->Meldung(18)}, {DeviceSim::Quittung::Stille, w->Meldung(19)}};
    for (const auto& f : faelle) {
        hochgeladen();
        plat::setOption(w->Option1(5), true);
        w->Check8->setChecked(true); // "Default"
        geraet.setQuittung('G', f.quittung);
        w->Command4->click();
        EXPECT_EQ(stx(QByteArray("G") + empfangen('G')), hexBytes("02 47 00 FF FF FF FF FF FF FF FF 03"));
        EXPECT_TRUE(w->Label7->text().contains(w->Meldung(13) + QStringLiteral("   0x02 0x47 0x00 ")))
            << w->Label7->text().toStdString();
        EXPECT_EQ(f.quittung == DeviceSim::Quittung::Ack, w->Label7->text().endsWith(w->Meldung(18)));
        EXPECT_EQ(scripted().texts(), f.quittung == DeviceSim::Quittung::Ack ? QStringList() : QStringList{f.meldung});
        // Acknowledgement is restored, so the next round starts from the default.
        geraet.setQuittung('G', DeviceSim::Quittung::Ack);
    }
}

// The raw byte times 0.1503 V, shown with one decimal: 100 gives 15.03, shown "15.0"; 255 gives
// 38.33, shown "38.3"; 0 gives "0.0".
TEST_F(Geraet4_6, LiveAkkuspannungMit0_1503VoltProStufe)
{
    const struct {
        int roh;
        const char* volt;
    } faelle[] = {{100, "15.0"}, {255, "38.3"}, {0, "0.0"}};
    for (const auto& f : faelle) {
        QByteArray status = Sim4_5::standardStatus();
        status[7] = char(f.roh);
        geraet.modell().setStatus(status);
        w->Command10->click();
        EXPECT_EQ(w->Label26->text(), QString::fromLatin1(f.volt)) << f.roh;
    }
}

// A 4_5 window cannot open the port the 4_6 holds and reports its message 3. Setting the 4_5's
// fields leaves the 4_6's own values and its open port untouched.
TEST_F(Geraet4_6, NebenDem4_5EigeneVariablenUndEigenerPort)
{
    hochgeladen();
    Fahrtregler4_5* f45 = plat::Forms::instance<Fahrtregler4_5>();
    scripted().clear();
    // The port the 4_6 holds is not offered; chosen all the same, it fails.
    plat::setComboText(f45->Combo1, w->Combo1->currentText());
    f45->Command2->click();
    EXPECT_FALSE(f45->PortOffen);
    EXPECT_EQ(scripted().texts(), QStringList{f45->Meldung(3)});
    // Each window its own variables.
    f45->DurchreichByte = 1;
    f45->VoltProStufe = 0.5f;
    EXPECT_EQ(w->DurchreichByte, 0x5A);
    EXPECT_FLOAT_EQ(w->VoltProStufe, 0.1503f);
    EXPECT_TRUE(w->PortOffen);
    w->Command10->click();
    EXPECT_EQ(w->Label26->text(), QStringLiteral("15.0"));
    // The 4_5 window is unloaded here, because the fixture only takes care of the 4_6.
    plat::Forms::unload<Fahrtregler4_5>();
}

} // namespace

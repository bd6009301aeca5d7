// The upload of the 4_7 window end to end: the window's own serial control
// on a pseudo-terminal, the simulated controller on the other side.
#include "AmGeraet4_7.h"
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"
#include "platform/Clock.h"
#include "platform/SerialControl.h"
#include "devices/windows/fahrtregler4_7/Sim4_7.h"
#include "support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// Every test starts on an open port with the upload button enabled, so a click always reaches the
// simulated controller.
class Upload4_7 : public AmGeraet4_7 {
protected:
    void SetUp() override
    {
        AmGeraet4_7::SetUp();
        // Stopping here keeps later steps from running against a closed port.
        ASSERT_TRUE(portOeffnen());
        w->Command3->setEnabled(true);
    }

    // Clicks "Daten lesen (Upload)"; returns the milliseconds it took.
    qint64 hochladen()
    {
        QElapsedTimer t;
        t.start();
        // The click returns only when the upload has finished, so the elapsed time includes every
        // timeout the upload waits out.
        w->Command3->click();
        return t.elapsed();
    }

    // Turns message indices into the texts the window shows, in the order given, for comparison
    // with the scripted dialog log.
    QStringList fehlermeldungen(std::initializer_list<int> indizes) const
    {
        QStringList l;
        for (int i : indizes)
            l << w->Meldung(i);
        return l;
    }

};

QByteArray hexUpload(const char* h)
{
    return QByteArray::fromHex(h);
}

TEST_F(Upload4_7, LiestKennungDatumSaetzeUndKurveUndZeigtSie)
{
    // This identity differs from the expected one only in case and outer spaces; the test expects
    // it accepted without a message and shown unchanged.
    geraet.setKennung("  zul-firmex60 ");
    // The download button starts disabled, so its enabling shows that the upload succeeded.
    w->Command4->setEnabled(false);

    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("  zul-firmex60 "));
    EXPECT_EQ(w->Label3->text(), QStringLiteral("20.10.2018"));
    EXPECT_EQ(w->FirmwareStufe, 2);

    // What the device was asked, in order.
    QList<QByteArray> erwartet;
    // The upload asks 48 queries in this order: identity, date, the six records, then curve points
    // 1 to 40.
    for (char c : {'V', 'D', 'P', 'W', 'T', 'Z', 'S', 'G'})
        erwartet << Sim4_7::abfrage(c);
    for (int n = 1; n <= 40; ++n)
        erwartet << Sim4_7::kurvenabfrage(n);
    QList<QByteArray> gesendet;
    for (const DeviceSim::Frame& f : geraet.sim().frames())
        gesendet << f.bytes;
    EXPECT_EQ(gesendet, erwartet);
    EXPECT_EQ(erwartet.first(), hexUpload("023f56ff03"));
    // The last query is for curve point 40.
    EXPECT_EQ(erwartet.last(), hexUpload("023f4b2803"));

    // The variables ...
    EXPECT_FALSE(w->Auslieferzustand);
    EXPECT_EQ(w->Steuerungsart, 1);
    EXPECT_TRUE(w->EmpfaengerFutaba);
    EXPECT_EQ(w->Motorfrequenz, 0x12);
    EXPECT_EQ(w->Waffenmodus, 0x4D);
    EXPECT_EQ(w->ZeitlimitHBruecke[1], 8);
    EXPECT_EQ(w->DuoZeiten[4], 4);
    EXPECT_EQ(w->Akkutyp, 1);
    EXPECT_FLOAT_EQ(w->Warngrenze1, 3.4f);
    EXPECT_TRUE(w->KreuzmischerAktiv);
    EXPECT_EQ(w->KreuzAussenStand, 0x80);
    EXPECT_EQ(w->IstAnzahl, 40);
    // 40 * 6 = 240, from the simulator's curve.
    EXPECT_EQ(w->IstKennlinie[40], 240);

    // ... and the controls.
    EXPECT_FALSE(w->Check2->isChecked());
    EXPECT_TRUE(w->Option1(1)->isChecked());
    EXPECT_TRUE(w->Option5(1)->isChecked());
    EXPECT_TRUE(w->Option3(2)->isChecked());
    EXPECT_TRUE(w->Check6(1)->isChecked());
    EXPECT_TRUE(w->Check1(0)->isChecked());
    EXPECT_TRUE(w->Check9->isChecked());
    EXPECT_EQ(w->Text12(1)->text(), QStringLiteral("50"));
    EXPECT_EQ(w->Text12(2)->text(), QStringLiteral("60"));
    EXPECT_TRUE(w->Option11(13)->isChecked());
    EXPECT_TRUE(w->Check7->isChecked());
    EXPECT_EQ(w->Text18(0)->text(), QStringLiteral("50"));
    EXPECT_EQ(w->Text18(1)->text(), QStringLiteral("20"));
    EXPECT_EQ(w->Text16(0)->text(), QStringLiteral("8"));
    EXPECT_EQ(w->Text16(1)->text(), QStringLiteral("8"));
    EXPECT_EQ(w->Text16(13)->text(), QStringLiteral("40"));
    EXPECT_TRUE(w->Check4(1)->isChecked());
    EXPECT_TRUE(w->Check1(1)->isChecked());
    EXPECT_TRUE(w->Check1(2)->isChecked());
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("LiPo"));
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("3S"));
    EXPECT_TRUE(w->Option2(1)->isChecked());
    EXPECT_TRUE(w->Check3(0)->isChecked());
    EXPECT_TRUE(w->Check3(1)->isChecked());
    EXPECT_EQ(w->Combo5(0)->currentText(), QStringLiteral("50%"));
    EXPECT_EQ(w->Combo5(1)->currentText(), QStringLiteral("25%"));
    EXPECT_TRUE(w->Option2(5)->isEnabled());
    EXPECT_FALSE(w->Check8->isChecked());
    EXPECT_EQ(w->Text10->text(), QStringLiteral("-50"));
    EXPECT_EQ(w->Text9->text(), QStringLiteral("75"));
    EXPECT_TRUE(w->Text9->isEnabled());

    // Every record and the curve are logged in the status window.
    const QString log = w->Label7->text();
    EXPECT_TRUE(log.contains(QStringLiteral("Motoren:")));
    EXPECT_TRUE(log.contains(QStringLiteral("0x02 0x47 0xAC 0x80")));
    EXPECT_TRUE(log.contains(QStringLiteral("Kennlinie:")));
    // The log ends with point 40's byte, 240 written as 0xF0.
    EXPECT_TRUE(log.endsWith(QStringLiteral("0xF0 ")));
}

TEST_F(Upload4_7, FalscheKennungWirdAusIhrenTeilenGemeldet)
{
    // A different identity gives the identity message, built from its three parts, followed by
    // message 9.
    geraet.setKennung("ZUL-FIRMEX57");
    w->Command4->setEnabled(true);

    hochladen();

    const QString kennungText =
        w->Meldung(5) + QStringLiteral("ZUL-FIRMEX60") + w->Meldung(6) + QStringLiteral("ZUL-FIRMEX57") + w->Meldung(7);
    EXPECT_EQ(scripted().texts(), (QStringList{kennungText, w->Meldung(9)}));
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_EQ(w->Label2->text(), QStringLiteral("ZUL-FIRMEX57"));
    // Only the identity query is sent: the upload stops at once and disables the download button.
    ASSERT_EQ(geraet.sim().frames().size(), 1);
}

TEST_F(Upload4_7, KeineKennungStopptMitKeinerRueckmeldung)
{
    // With no reply, the upload waits at least a second, then shows messages 4 and 9 and sends
    // nothing after the identity query.
    geraet.stumm('V');

    const qint64 ms = hochladen();

    EXPECT_GE(ms, 1000);
    EXPECT_EQ(scripted().texts(), fehlermeldungen({4, 9}));
    EXPECT_EQ(geraet.sim().frames().size(), 1);
}

TEST_F(Upload4_7, KurzerMotorsatzScheitertNachEinerSekundeImAuslieferzustand)
{
    w->Auslieferzustand = false;
    // A motor record with too few data bytes is rejected after the timeout, and the window falls
    // back to its factory state.
    geraet.setAntwort('P', hexUpload("0250ff0102"  "03"));

    const qint64 ms = hochladen();

    EXPECT_GE(ms, 1000);
    EXPECT_EQ(scripted().texts(), fehlermeldungen({9}));
    EXPECT_TRUE(w->Auslieferzustand);
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_EQ(geraet.sim().frames().size(), 3); // V, D, P: nothing after
}

struct Buchstabenfall {
    char satz;
    bool gelingt;
};

class Upload4_7Buchstabe : public Upload4_7, public ::testing::WithParamInterface<Buchstabenfall> {};

TEST_P(Upload4_7Buchstabe, FremderBuchstabe)
{
    const Buchstabenfall f = GetParam();
    QByteArray daten = Sim4_7::standardDaten(f.satz);
    // Only the 'S' record gets a changed byte, so the cell count 5 shows that the record was
    // parsed despite its wrong letter.
    daten[1] = char(f.satz == 'S' ? 5 : daten.at(1)); // a value that shows whether it was parsed
    geraet.setSatz(f.satz, daten);
    // This must follow setSatz(), because setSatz() clears any fault on the query.
    geraet.falscherBuchstabe(f.satz, 'X');

    hochladen();

    if (f.gelingt) {
        EXPECT_TRUE(scripted().texts().isEmpty());
        if (f.satz == 'S') {
            EXPECT_EQ(w->Zellenzahl, 5);
        }
        if (f.satz == 'G') {
            EXPECT_TRUE(w->KreuzmischerAktiv);
        }
    } else {
        // A wrong letter on 'W' is rejected, while 'S' and 'G' are accepted.
        EXPECT_EQ(scripted().texts(), fehlermeldungen({9}));
    }
    EXPECT_EQ(w->Command4->isEnabled(), f.gelingt);
}

INSTANTIATE_TEST_SUITE_P(Saetze, Upload4_7Buchstabe,
                         ::testing::Values(Buchstabenfall{'W', false}, Buchstabenfall{'S', true},
                                           Buchstabenfall{'G', true}),
                         [](const ::testing::TestParamInfo<Buchstabenfall>& i) {
                             return std::string(1, i.param.satz);
                         });

TEST_F(Upload4_7, SpannungssatzOhneAkkutyp)
{
    // The first upload leaves the LiPo cell range in force, which the second upload keeps.
    hochladen(); // a LiPo device first: its row is in force
    geraet.setSatz('S', hexUpload("0007aaa005112202" "01"));

    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_EQ(w->Akkutyp, 0);
    EXPECT_EQ(w->Warngrenze1, 0.0f);
    EXPECT_EQ(w->Warngrenze2, 0.0f);
    EXPECT_EQ(w->LedModus, 0);
    EXPECT_EQ(w->Leistungsreduzierung1, 2);
    EXPECT_EQ(w->Leistungsreduzierung2, 1);
    // The one cell the record gives is raised to the range still in force.
    EXPECT_EQ(w->Zellenzahl, 3);
    EXPECT_EQ(w->Combo4->count(), 4);
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("3S"));
    EXPECT_EQ(w->Combo3->currentText(), QString());
    EXPECT_EQ(w->Text1(0)->text(), QStringLiteral("0") + QLocale().decimalPoint() + QStringLiteral("0"));
    // Without a battery type, none of LED options 1 to 6 can be chosen.
    for (int i = 1; i <= 6; ++i)
        EXPECT_FALSE(w->Option2(i)->isEnabled()) << i;
}

TEST_F(Upload4_7, NichtGesetzteWerteWerdenErsetzt)
{
    QByteArray p = Sim4_7::standardDaten('P');
    // 0xFF here marks a value as not set; the window replaces it with 0.
    p[6] = char(0xFF); // Anfahrrampe
    p[7] = char(3);    // Monoblockmodus
    p[8] = char(0xFF); // Bremsrampe
    geraet.setSatz('P', p);
    QByteArray wd = Sim4_7::standardDaten('W');
    // 21 is out of range and is replaced with 5; the 0xFF that follows becomes 10.
    wd[7] = char(21);   // KurzLangZeit
    wd[8] = char(0xFF); // KurzZeitA1
    geraet.setSatz('W', wd);

    hochladen();

    EXPECT_EQ(w->Anfahrrampe, 0);
    EXPECT_EQ(w->Monoblockmodus, 0);
    EXPECT_EQ(w->Bremsrampe, 0);
    EXPECT_EQ(w->KurzLangZeit, 5);
    EXPECT_EQ(w->KurzZeitA1, 10);
    // The replaced values also reach the text boxes, not only the variables.
    EXPECT_EQ(w->Text17(3)->text(), QStringLiteral("5"));
    EXPECT_EQ(w->Text17(4)->text(), QStringLiteral("10"));
}

TEST_F(Upload4_7, VerlorenerKurvenpunktVerschiebtDieSpaeterenNicht)
{
    // Point 17 is lost: 39 points are counted, and the later points keep their own indices instead
    // of moving down by one.
    geraet.kurvenpunktVerloren(17);

    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_EQ(w->IstAnzahl, 39);
    EXPECT_FALSE(w->IstPunktErhalten[17]);
    EXPECT_EQ(w->IstKennlinie[16], geraet.kurvenpunkt(16));
    EXPECT_EQ(w->IstKennlinie[18], geraet.kurvenpunkt(18));
    EXPECT_EQ(w->IstKennlinie[40], geraet.kurvenpunkt(40));
}

TEST_F(Upload4_7, VerlorenerLetzterKurvenpunktScheitert)
{
    // When the last point is lost, the upload fails with messages 8 and 9, although the other 39
    // points are still stored.
    geraet.kurvenpunktVerloren(40);
    w->Command4->setEnabled(true);

    hochladen();

    EXPECT_EQ(scripted().texts(), fehlermeldungen({8, 9}));
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_EQ(w->IstAnzahl, 39);
    EXPECT_EQ(w->IstKennlinie[39], geraet.kurvenpunkt(39));
}

TEST_F(Upload4_7, SpannungssatzMitDatenbyteDreiWirdGanzGenommen)
{
    // The reply pauses after its cell count 0x03, which already ends the
    // buffer in ETX; the rest follows a few byte times later.
    geraet.setAntwort('S', DeviceSim::Antwort{{0, hexUpload("02530103")}, {6, hexUpload("aaa0c14f4b010203")}});
    // The byte gap slows the second piece so that the window sees a buffer ending in 0x03 before
    // the rest arrives; the whole record must still be taken.
    geraet.sim().setByteAbstandUs(1040);

    hochladen();

    EXPECT_TRUE(scripted().texts().isEmpty());
    EXPECT_EQ(w->Akkutyp, 1);
    EXPECT_EQ(w->Zellenzahl, 3);
    EXPECT_FLOAT_EQ(w->Warngrenze2, 3.2f);
    EXPECT_EQ(w->Leistungsreduzierung2, 2);
}

struct Datumsfall {
    const char* datum;
    short stufe;
};

class Upload4_7Datum : public Upload4_7, public ::testing::WithParamInterface<Datumsfall> {};

// Dates before 20.10.2018 and dates not in the day.month.year form give level 1; later dotted
// dates give level 2.
TEST_P(Upload4_7Datum, FirmwareStufe)
{
    geraet.setDatum(GetParam().datum);
    hochladen();
    EXPECT_EQ(w->FirmwareStufe, GetParam().stufe);
    EXPECT_EQ(w->Label3->text(), QString::fromLatin1(GetParam().datum));
    // LED modes 5 and 6 come with the second level.
    EXPECT_EQ(w->Option2(5)->isEnabled(), GetParam().stufe > 1);
}

INSTANTIATE_TEST_SUITE_P(Daten, Upload4_7Datum,
                         ::testing::Values(Datumsfall{"19.10.2018", 1}, Datumsfall{"20.10.2018", 2},
                                           Datumsfall{"01.01.2020", 2}, Datumsfall{"2018-10-20", 1}),
                         [](const ::testing::TestParamInfo<Datumsfall>& i) {
                             // Test names may hold only letters, digits and underscores, so dots
                             // and dashes become underscores.
                             return QByteArray(i.param.datum).replace('.', '_').replace('-', '_').toStdString();
                         });


// Device records -> upload (variables and controls) -> records built again.
struct Geraet {
    const char* name;
    // Letters missing from the map keep the simulator's standard records.
    std::map<char, const char*> saetze; // replaces the standard records
};

class Upload4_7Rundreise : public Upload4_7, public ::testing::WithParamInterface<Geraet> {};

TEST_P(Upload4_7Rundreise, GebauteSaetzeGleichenDenEmpfangenen)
{
    for (const auto& [c, h] : GetParam().saetze)
        geraet.setSatz(c, hexUpload(h));

    hochladen();
    // Only a successful upload enables the download button; otherwise the comparison below would
    // use stale variables.
    ASSERT_TRUE(w->Command4->isEnabled());
    // What the controls show is read back into the variables, as a download
    // does before it builds its records.
    w->LeseAnzeige();

    for (char c : {'P', 'W', 'T', 'Z', 'S', 'G'}) {
        // Each record is built again from the window's variables the way a download builds it.
        const rec::Built b = records4_7::baue(c, *w);
        ASSERT_TRUE(b.ok()) << c;
        // mid(2, 9) skips the two leading bytes of the built frame, so the nine data bytes are
        // compared with the data the simulator answered.
        EXPECT_EQ(b.frame.mid(2, 9).toHex(' '), geraet.daten(c).toHex(' ')) << c;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Geraete, Upload4_7Rundreise,
    ::testing::Values(
        // Devices whose values the controls can show: a percent byte is one
        // of N(p * 2.55) for a whole p (128 would come back as 127), and the
        // boxes a mode does not use hold values inside their ranges.
        Geraet{"Standard", {{'G', "ac7f00bf0228ffffff"}}},
        Geraet{"Panzer_NiCd_Default",
               {{'P', "ff00020003051e0064"},
                {'W', "010000330001330101"},
                {'S', "030c322d025d540000"},
                {'G', "00ffffffffffffffff"}}},
        Geraet{"Schalter_PbGel_Stufe",
               {{'P', "ff0104010000000000"},
                {'W', "8b0a0bff0a0a330a14"},
                {'T', "780000787801020304"},
                {'Z', "000000000000fe00c8"},
                {'S', "040c5f5a06b1a80200"},
                {'G', "ac7f00bf0228ffffff"}}}),
    [](const ::testing::TestParamInfo<Geraet>& i) { return std::string(i.param.name); });

} // namespace

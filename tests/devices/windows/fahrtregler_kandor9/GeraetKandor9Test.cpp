// The three-channel controller window end to end against the simulated
// device: firmware levels from the date, the identity, the records read and
// written, the downhill brake by level, the round trip, live status with
// five groups and the remote record.
#include "AmGeraetKandor9.h"

#include "platform/Controls.h"

#include <QLocale>

namespace {

// ---- Firmware levels ---------------------------------------------------------------

struct Datumsfall {
    // Test case name, used as the gtest suffix by the name generator below.
    const char* name;
    // Firmware date the simulated device reports, passed through mitDatum as is, spaces included.
    const char* datum;
    // Level the window is expected to derive from that date.
    short stufe;
};

// Each instance builds the simulated device with its own firmware date before the window uploads
// from it.
class StufeKandor9 : public AmGeraetKandor9, public ::testing::WithParamInterface<Datumsfall> {
protected:
    StufeKandor9() : AmGeraetKandor9(SimKandor9_1::mitDatum(GetParam().datum)) {}
};

TEST_P(StufeKandor9, DatumGibtStufe)
{
    hochladen();
    EXPECT_EQ(w->FirmwareStufe, GetParam().stufe);
    // The downhill brake boxes are usable only at level 3, and Option2(5) from level 2 on; both
    // follow from FirmwareStufe, not from the date directly.
    EXPECT_EQ(w->Text12(3)->isEnabled(), GetParam().stufe == 3);
    EXPECT_EQ(w->Option2(5)->isEnabled(), GetParam().stufe >= 2);
}

// The day before each cut-over (07.02.2019, 29.02.2020, a real leap day) stays one level lower,
// and surrounding spaces are tolerated. A single-digit day or month, or year first, is not read as
// a date and falls back to level 1.
INSTANTIATE_TEST_SUITE_P(Fahrtregler_Kandor9_1, StufeKandor9,
                         ::testing::Values(Datumsfall{"Tag_vor_Stufe2", "07.02.2019", 1},
                                           Datumsfall{"Stufe2_am_Tag", "08.02.2019", 2},
                                           Datumsfall{"Tag_vor_Stufe3", "29.02.2020", 2},
                                           Datumsfall{"Stufe3_am_Tag", "01.03.2020", 3},
                                           Datumsfall{"Stufe3_mit_Leerzeichen", " 01.03.2020 ", 3},
                                           Datumsfall{"Einstellig", "1.3.2020", 1},
                                           Datumsfall{"Jahr_zuerst", "2020.03.01", 1},
                                           Datumsfall{"Alt", "15.06.2018", 1}),
                         [](const ::testing::TestParamInfo<Datumsfall>& i) { return std::string(i.param.name); });

TEST_F(AmGeraetKandor9, FalscheKennungNenntDieUnterstuetzte)
{
    geraet.modell().setKennung("ZUL-FIRMEX57");
    w->Command3->click();
    // The message puts the supported identity (ZUL-FIRMEX61) and the one read between texts 5, 6
    // and 7, and is followed by text 9 as a second message box.
    const QString text =
        w->Meldung(5) + QStringLiteral("ZUL-FIRMEX61") + w->Meldung(6) + QStringLiteral("ZUL-FIRMEX57") + w->Meldung(7);
    EXPECT_EQ(scripted().texts(), (QStringList{text, w->Meldung(9)}));
    // After a wrong identity the download stays disabled.
    EXPECT_FALSE(w->Command4->isEnabled());
}

TEST_F(AmGeraetKandor9, FruehereFirmwareSenktDieStufeAuchWennDasLesenDannScheitert)
{
    hochladen();
    ASSERT_EQ(w->FirmwareStufe, 3);
    // The level is taken from the date before the records are read, so an earlier date lowers it
    // to 1 even though reading P then stays silent and the upload fails.
    geraet.modell().setDatum("07.02.2019");
    geraet.modell().setFehler('P', Geraetemodell::stille());

    w->Command3->click();

    EXPECT_EQ(w->FirmwareStufe, 1);
    EXPECT_FALSE(w->Command4->isEnabled());
}

TEST_F(AmGeraetKandor9, ZBringtTasterUndServozeit)
{
    hochladen();
    EXPECT_EQ(w->TasterAusloesung, 128);
    EXPECT_EQ(w->ServoVerfahrzeit, 40);
    EXPECT_EQ(w->Text16(13)->text(), QStringLiteral("40"));
    // Both options are set from the Z record and the lift mode read earlier, not from any user
    // input.
    EXPECT_EQ(w->Option11(6)->isChecked(), true);
    EXPECT_EQ(w->Option2(6)->isChecked(), true);
}

// ---- Download ------------------------------------------------------------------------

TEST_F(AmGeraetKandor9, RundreiseAufStufe3Bytegleich)
{
    hochladen();
    ASSERT_EQ(w->FirmwareStufe, 3);

    // Command4 writes the records back unchanged after the upload.
    w->Command4->click();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZSG") + QString(41, QLatin1Char('I')) + QString(41, QLatin1Char('A')) +
                                QStringLiteral("F"));
    // Each record sent must equal the simulator's own data in the family's frame, byte for byte.
    for (char c : {'P', 'W', 'T', 'Z', 'S', 'G'})
        EXPECT_EQ(von(c).value(0), Familie::satzrahmen(c, SimKandor9_1::standardDaten(c))) << c;
    // Unlike the antweight controller's, Z ends with the servo time; the
    // downhill brake was never read, so F carries the boxes' 0.
    EXPECT_EQ(von('Z').value(0), hex("025a01020304021008802803"));
    EXPECT_EQ(von('F').value(0), hex("0246000003040506070809" "03"));
    // The status line ends with text 18 after a download without messages.
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

// One download case: firmware date and the hex F frame expected from it.
struct Featurefall {
    const char* name;
    const char* datum;
    // Expected F frame as hex, STX to ETX.
    const char* f;
};

class FeatureKandor9 : public AmGeraetKandor9, public ::testing::WithParamInterface<Featurefall> {
protected:
    // As StufeKandor9, the date is fixed before the upload that sets the level.
    FeatureKandor9() : AmGeraetKandor9(SimKandor9_1::mitDatum(GetParam().datum)) {}
};

TEST_P(FeatureKandor9, BergabbremseNurAbStufe3)
{
    // The simulator's F record is never read, so the brake values come only from the boxes.
    hochladen();
    // What the user can type at level 3; below it the boxes are greyed.
    if (w->Text12(3)->isEnabled()) {
        // At level 3 the typed 40 and 5 reach the frame as 0x66 and 0x05 after the letter F
        // (0x46), the bytes the records test gets from a speed of 102 and intensity 5.
        w->Text12(3)->setText(QStringLiteral("40"));
        w->Text12(4)->setText(QStringLiteral("5"));
    }

    w->Command4->click();

    // Below level 3 the boxes were not filled, and F carries zeros in those two bytes; the rest of
    // F is the same in every case.
    EXPECT_EQ(von('F').value(0), hex(GetParam().f));
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler_Kandor9_1, FeatureKandor9,
    ::testing::Values(Featurefall{"Stufe3", "01.03.2020", "0246660503040506070809" "03"},
                      Featurefall{"Stufe2", "08.02.2019", "0246000003040506070809" "03"},
                      Featurefall{"Stufe1", "07.02.2019", "0246000003040506070809" "03"}),
    [](const ::testing::TestParamInfo<Featurefall>& i) { return std::string(i.param.name); });

// ---- Live status and remote -------------------------------------------------------

TEST_F(AmGeraetKandor9, StatusMitFuenfGruppen)
{
    // Status is requested with Command10; the factory default of Check2 would add brackets to the
    // shown values.
    w->Check2->setChecked(false); // without the factory state's brackets
    w->Command10->click();

    // Five receiver groups show 0 from the 0x5e bytes of standardStatus.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w->Label20(i)->text(), QStringLiteral("0")) << i;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->Label45(i)->text(), QStringLiteral("0")) << i;
    // Label26 shows the battery value of the reply's last data byte.
    EXPECT_EQ(w->Label26->text(), QStringLiteral("12.3"));
}

TEST_F(AmGeraetKandor9, FuenfterEmpfaengerwertInByte15)
{
    QByteArray s = SimKandor9_1::standardStatus();
    // The status data come in five 3-byte groups, so index 12 is the first byte of the fifth
    // group; with STX and 'R' before it, that is byte 15 of the reply.
    s[12] = char(128); // byte 15 of the reply (STX and "R" come first)
    geraet.modell().setStatus(s);

    w->Command10->click();

    // Only the fifth receiver shows the change; the fourth keeps 0.
    EXPECT_EQ(w->Label20(4)->text(), QStringLiteral("100"));
    EXPECT_EQ(w->Label20(3)->text(), QStringLiteral("0"));
}

TEST_F(AmGeraetKandor9, SechzehnByteAntwortWirdNichtAusgewertet)
{
    // The antweight controller's reply has the wrong length for this window.
    geraet.modell().setStatus(SimAnt3::standardStatus());

    w->Command10->click();

    // A reply of the wrong length is dropped without filling any label and without a message box.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(w->Label20(i)->text().isEmpty()) << i;
    EXPECT_TRUE(w->Label45(0)->text().isEmpty());
    EXPECT_TRUE(scripted().texts().isEmpty());
}

TEST_F(AmGeraetKandor9, RemotesatzMitFuenfKanaelenQuittiert)
{
    // Remote mode is chosen by Option6(1), the value by Combo6, whose text carries a leading space
    // as in the list.
    plat::setOption(w->Option6(1), true);
    plat::setComboText(w->Combo6, QStringLiteral(" 2"));

    w->Command9->click();

    // The remote record is sent as one frame; no message box follows because the simulator
    // acknowledges it.
    EXPECT_EQ(gesendet().value(0), hex("02520f5f5f5f5f5fffffff03"));
    EXPECT_TRUE(scripted().texts().isEmpty());
}

} // namespace

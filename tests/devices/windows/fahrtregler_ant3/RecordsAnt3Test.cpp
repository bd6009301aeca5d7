// The antweight controller 3 records byte for byte: what the device receives
// for given variables, what a received record puts back, the rule for the
// mixer record without own values, and records refused because a variable
// does not fit a byte.
#include "devices/windows/fahrtregler_ant3/RecordsAnt3.h"

#include "support/Satzpruefung.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

using recordsAnt3::baue;
using P = ParameterAnt3;

// Spaces are removed before decoding, so "02 4B 28 C8 03" yields five bytes.
QByteArray hex(const char* h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

std::function<rec::Built(const P&)> satz(char letter)
{
    return [letter](const P& p) { return baue(letter, p); };
}

// A device with values in every record: nothing of it may show in a fixed form.
P mitWerten()
{
    P p;
    // VoltProStufe is set from the module's constant, as the round trip below also does before
    // parsing.
    p.VoltProStufe = recordsAnt3::VoltProStufe;
    satzpruefung::fahrwerte(p);
    p.Akkutyp = 1;
    p.Zellenzahl = 3;
    p.Warngrenze1 = 3.4f;
    p.Warngrenze2 = 3.2f;
    p.LedModus = 4 + 0x40;
    p.Leistungsreduzierung1 = 1;
    return p;
}

// ---- Building ----------------------------------------------------------------

struct Bau {
    const char* name;
    std::function<void(P&)> setzen;
    std::function<rec::Built(const P&)> bauen;
    const char* erwartet; // whole frame in hex
};

class DatensatzAnt3 : public ::testing::TestWithParam<Bau> {};

TEST_P(DatensatzAnt3, WirdByteGenauGebaut)
{
    const Bau& f = GetParam();
    P p = mitWerten();
    f.setzen(p);
    const rec::Built b = f.bauen(p);
    // On a refused record the message names the field that did not fit.
    ASSERT_TRUE(b.ok()) << b.error->field.toStdString();
    // Both sides are compared as spaced hex text, so a mismatch prints the differing bytes
    // readably.
    EXPECT_EQ(b.frame.toHex(' '), hex(f.erwartet).toHex(' '));
}

const Bau bauten[] = {
    {"P_Auslieferzustand", [](P& p) { p.Auslieferzustand = true; }, satz('P'),
     "02 50 00 00 00 00 00 00 00 00 00 03"},
    {"P_Kreuzknueppel_Lenkeingang_rueckwaerts",
     [](P& p) { p.LinksRechtsVertauscht = false; p.Motorfrequenz = 0; p.StotterPulse = 0;
                p.Anfahrrampe = 0; p.Bremsrampe = 0; },
     satz('P'), "02 50 FF 41 00 00 00 00 00 00 00 03"},
    {"P_1kHz_10ms_Futaba_FailsafeBeide",
     [](P& p) {
         p.Steuerungsart = 0x20;
         p.Motorfrequenz = 0x11;
         p.EmpfaengerFutaba = true;
         p.FailsafeBeide = true;
         p.StotterPulsdauer = 3;
         p.Monoblockmodus = 2;
     },
     satz('P'), "02 50 FF 20 85 11 07 03 32 02 3C 03"},
    {"W_Modus12_Flags_Leistung50_Softstart20",
     satzpruefung::waffeModus12<P>, satz('W'), satzpruefung::WaffeModus12Satz},
    {"T_nur_das_erste_Zeitlimit",
     [](P& p) {
         // Only the first time limit reaches the frame, as 08; the 99 in the second element is not
         // sent.
         p.ZeitlimitHBruecke = {8, 99};
         p.SchaltzeitA1 = 1;
         p.FolgeA2 = 9;
     },
     satz('T'), "02 54 08 01 00 00 00 00 00 00 09 03"},
    {"Z_letztes_Byte_immer_FF",
     [](P& p) {
         // The four Duo times appear in order as 01 to 04, and the last data byte is FF although
         // no field here sets it.
         p.DuoZeiten = {1, 2, 3, 4};
         p.ReverseSperre = 3;
         p.SeilzugZeitlimit = 16;
         p.Richtungswechselpause = 8;
         p.TasterAusloesung = 0x80;
     },
     satz('Z'), "02 5A 01 02 03 04 03 10 08 80 FF 03"},
    {"S_aus", [](P& p) { p.Akkutyp = 0; }, satz('S'), "02 53 00 00 FF FF 00 00 FF FF FF 03"},
    {"S_LiPo_3_Zellen_LED4", [](P&) {}, satz('S'), "02 53 01 03 AA A0 44 4F 4B 01 00 03"},
    {"G_eigene_Werte",
     satzpruefung::kreuzmischerEigeneWerte<P>, satz('G'), satzpruefung::KreuzmischerSatz},
    {"G_ohne_eigene_Werte", [](P& p) { p.KreuzKurve = 5; }, satz('G'), "02 47 00 FF FF FF FF FF FF FF FF 03"},
    // Data bytes 2 and 3 equal STX and ETX: the frame still carries all nine.
    {"F_ganz", [](P&) {}, satz('F'), "02 46 01 02 03 04 05 06 07 08 09 03"},
    {"K_Punkt_40", [](P&) {}, [](const P&) { return recordsAnt3::KennlinienTelegramm(40, 200); },
     "02 4B 28 C8 03"},
    {"I_Eintrag_0", [](P&) {}, [](const P&) { return recordsAnt3::TabellenTelegramm('I', 0, 66); },
     "02 49 00 42 03"},
};

INSTANTIATE_TEST_SUITE_P(Faelle, DatensatzAnt3, ::testing::ValuesIn(bauten),
                         [](const ::testing::TestParamInfo<Bau>& i) { return std::string(i.param.name); });

// ---- Parsing -----------------------------------------------------------------

struct Lesen {
    const char* name;
    const char* antwort; // whole reply in hex; its letter names the layout
    std::function<void(const P&)> pruefen;
};

class EmpfangAnt3 : public ::testing::TestWithParam<Lesen> {};

TEST_P(EmpfangAnt3, SetztDieVariablen)
{
    const Lesen& l = GetParam();
    const QByteArray a = hex(l.antwort);
    P p;
    // The record letter is taken from byte 1 of the reply, right after the leading 02.
    ASSERT_TRUE(recordsAnt3::parse(a.at(1), p, a));
    l.pruefen(p);
}

const Lesen lesefaelle[] = {
    {"P_41_Modus1_Funktion2", "02 50 FF 41 00 11 00 00 00 00 00 03",
     [](const P& p) {
         EXPECT_FALSE(p.Auslieferzustand);
         // Replies 41 and 61 in data byte 2 both give Steuerungsart 1 and differ only in
         // FunktionZusatzkanal, 2 against 1.
         EXPECT_EQ(p.Steuerungsart, 1);
         EXPECT_EQ(p.FunktionZusatzkanal, 2);
         EXPECT_EQ(p.Motorfrequenz, 0x11);
     }},
    {"P_61_Funktion1", "02 50 FF 61 00 00 00 00 00 00 00 03",
     [](const P& p) {
         EXPECT_EQ(p.Steuerungsart, 1);
         EXPECT_EQ(p.FunktionZusatzkanal, 1);
     }},
    {"P_Auslieferzustand_und_Ersatzwerte", "02 50 00 00 07 00 00 00 FF 03 FF 03",
     [](const P& p) {
         EXPECT_TRUE(p.Auslieferzustand);
         EXPECT_TRUE(p.LinksRechtsVertauscht);
         EXPECT_TRUE(p.VorRueckVertauscht);
         EXPECT_TRUE(p.EmpfaengerFutaba);
         EXPECT_FALSE(p.FailsafeBeide);
         EXPECT_EQ(p.Anfahrrampe, 0);
         EXPECT_EQ(p.Monoblockmodus, 0);
         EXPECT_EQ(p.Bremsrampe, 0);
     }},
    {"W_Ersatzwerte", "02 57 25 01 02 33 04 19 7F 15 FF 03",
     [](const P& p) {
         EXPECT_EQ(p.Waffenmodus, 0x25);
         EXPECT_EQ(p.KurzLangZeit, 5);
         EXPECT_EQ(p.KurzZeitA1, 10);
     }},
    {"T_Zeitlimit_in_beide_Felder", "02 54 0C 01 02 03 04 05 06 07 08 03",
     [](const P& p) {
         // One received time limit fills both array elements, matching the building side, which
         // sends only the first.
         EXPECT_EQ(p.ZeitlimitHBruecke[0], 12);
         EXPECT_EQ(p.ZeitlimitHBruecke[1], 12);
         EXPECT_EQ(p.FolgeA2, 8);
     }},
    {"Z_Duo_und_Sperre_durchgereicht", "02 5A 0B 0C 0D 0E 02 10 08 80 00 03",
     [](const P& p) {
         EXPECT_EQ(p.DuoZeiten, (std::array<short, 4>{11, 12, 13, 14}));
         EXPECT_EQ(p.ReverseSperre, 2);
         EXPECT_EQ(p.TasterAusloesung, 0x80);
     }},
    {"S_ohne_Typ_nur_Reduzierungen", "02 53 00 07 AA A0 05 11 22 02 01 03",
     [](const P& p) {
         // With battery type 0 the cell count, warning threshold and LED mode take fixed values,
         // yet both power reductions are still read from their bytes.
         EXPECT_EQ(p.Akkutyp, 0);
         EXPECT_EQ(p.Zellenzahl, 1);
         EXPECT_EQ(p.Warngrenze1, 0.0f);
         EXPECT_EQ(p.LedModus, 0);
         EXPECT_EQ(p.Leistungsreduzierung1, 2);
         EXPECT_EQ(p.Leistungsreduzierung2, 1);
     }},
    {"G_Marke_setzt_eigene_Werte", "02 47 01 7F 00 BF 02 28 FF FF FF 03",
     [](const P& p) {
         // These two G replies differ only in data byte 2, 01 against 00, and that alone decides
         // KreuzmischerAktiv and GeraetMischerEigen.
         EXPECT_TRUE(p.KreuzmischerAktiv);
         EXPECT_TRUE(p.GeraetMischerEigen);
         EXPECT_EQ(p.KreuzAussenStand, 127);
     }},
    {"G_ohne_eigene_Werte", "02 47 00 7F 00 BF 02 28 FF FF FF 03",
     [](const P& p) {
         EXPECT_FALSE(p.KreuzmischerAktiv);
         EXPECT_FALSE(p.GeraetMischerEigen);
     }},
};

INSTANTIATE_TEST_SUITE_P(Faelle, EmpfangAnt3, ::testing::ValuesIn(lesefaelle),
                         [](const ::testing::TestParamInfo<Lesen>& i) { return std::string(i.param.name); });

TEST(EmpfangAnt3Ganz, EinEmpfangenerSatzErgibtGebautWiederDieselbenBytes)
{
    // The Z reply's last byte is not read: it goes back as 0xFF.
    const QByteArray saetze[] = {
        hex("02 50 FF 01 85 12 03 04 64 02 14 03"), hex("02 57 CC 02 03 33 04 19 7F 05 0A 03"),
        hex("02 54 08 01 02 03 04 05 06 07 09 03"), hex("02 5A 01 02 03 04 03 10 08 80 FF 03"),
        hex("02 53 01 03 AA A0 C1 4F 4B 01 02 03"), hex("02 53 03 0C 32 2D 02 5D 54 00 01 03"),
        hex("02 47 AC 7F 00 BF 02 28 FF FF FF 03"),
    };
    // Each reply must parse and build back to the same bytes; the Z sample already ends its data
    // with FF.
    for (const QByteArray& s : saetze) {
        P p;
        p.VoltProStufe = recordsAnt3::VoltProStufe;
        ASSERT_TRUE(recordsAnt3::parse(s.at(1), p, s));
        EXPECT_EQ(baue(s.at(1), p).frame.toHex(' '), s.toHex(' '));
    }
}

TEST(EmpfangAnt3Ganz, KurzerSatzAendertNichts)
{
    P p;
    p.StotterPulse = 9;
    // A seven-byte P frame is refused, and StotterPulse keeps the 9 set before, so a short reply
    // changes nothing.
    EXPECT_FALSE(recordsAnt3::parse('P', p, hex("02 50 FF 00 00 00 03")));
    EXPECT_EQ(p.StotterPulse, 9);
}

// ---- The mixer record without own values -------------------------------------

TEST(KreuzmischerAnt3, StandardsatzNurWennDasGeraetEigeneWerteHat)
{
    P p;
    // Nothing known of the device: without own values no G record is written.
    EXPECT_FALSE(recordsAnt3::GSenden(p));
    p.KreuzmischerAktiv = true;
    EXPECT_TRUE(recordsAnt3::GSenden(p));

    // The device reports own values: "Default" must send the default record.
    P q;
    ASSERT_TRUE(recordsAnt3::parse('G', q, hex("02 47 AC 7F 00 BF 02 28 FF FF FF 03")));
    q.KreuzmischerAktiv = false;
    EXPECT_TRUE(recordsAnt3::GSenden(q));
    // The default record has the same bytes as the G_ohne_eigene_Werte building case.
    const rec::Built standard = baue('G', q);
    EXPECT_EQ(standard.frame, hex("02 47 00 FF FF FF FF FF FF FF FF 03"));
    // Once acknowledged, the device holds the default: nothing more to send.
    recordsAnt3::GQuittiert(q, standard.frame);
    EXPECT_FALSE(recordsAnt3::GSenden(q));
    // An acknowledged record with own values makes the next default needed again.
    q.KreuzmischerAktiv = true;
    recordsAnt3::GQuittiert(q, baue('G', q).frame);
    q.KreuzmischerAktiv = false;
    EXPECT_TRUE(recordsAnt3::GSenden(q));
}

// ---- Refused records ---------------------------------------------------------

struct Ablehnung {
    const char* name;
    std::function<void(P&)> setzen;
    char letter;
    const char* feld;
    int datenbyte;
};

class AblehnungAnt3 : public ::testing::TestWithParam<Ablehnung> {};

// Each refusal must name its field and data byte through satzpruefung::abgelehnt, and the whole
// download order checked with buildAll must stop at that same field.
TEST_P(AblehnungAnt3, NenntDasFeldUndBautNichts)
{
    const Ablehnung& a = GetParam();
    P p = mitWerten();
    a.setzen(p);
    ASSERT_NO_FATAL_FAILURE(satzpruefung::abgelehnt(baue(a.letter, p), QString::fromLatin1(a.feld), a.datenbyte));
    // Checking the whole download first stops at the same field.
    const auto fehler = rec::buildAll(recordsAnt3::Downloadfolge(), p);
    ASSERT_TRUE(fehler.has_value());
    EXPECT_EQ(fehler->field, QString::fromLatin1(a.feld));
}

// StotterPulse 300 is over 255 and each negative value is refused; KreuzInnenStand needs
// KreuzmischerAktiv set, because without it G writes fixed bytes and the value never reaches the
// record.
const Ablehnung ablehnungen[] = {
    // 100.5 % typed into the power limit gives 256.
    {"Leistungslimit_256", [](P& p) { p.Leistungslimit = short(rec::ProzentZuWert(100.5)); }, 'W',
     "Leistungslimit", 7},
    {"Anfahrrampe_negativ", [](P& p) { p.Anfahrrampe = -1; }, 'P', "Anfahrrampe", 7},
    {"StotterPulse_300", [](P& p) { p.StotterPulse = 300; }, 'P', "StotterPulse", 5},
    {"Richtungswechselpause_negativ", [](P& p) { p.Richtungswechselpause = -2; }, 'Z',
     "Richtungswechselpause", 7},
    {"KreuzInnenStand_negativ", [](P& p) { p.KreuzmischerAktiv = true; p.KreuzInnenStand = -128; }, 'G',
     "KreuzInnenStand", 2},
};

INSTANTIATE_TEST_SUITE_P(Faelle, AblehnungAnt3, ::testing::ValuesIn(ablehnungen),
                         [](const ::testing::TestParamInfo<Ablehnung>& i) { return std::string(i.param.name); });

} // namespace

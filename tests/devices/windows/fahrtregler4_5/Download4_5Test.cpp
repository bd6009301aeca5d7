// The 4_5 download end to end: what the simulated controller received, what
// the status window and the message boxes showed, after an upload of the
// device's values.
#include "AmGeraet4_5.h"

#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <map>

namespace {

// The wheel tables of the worked example: -50 / 0 / 75 % over the device's
// curve 255 x i / 40.
const int innenBeispiel[41] = {66, 67, 68, 69, 71, 71, 72, 74, 75, 76, 77, 78, 79, 81, 82, 83, 84, 85, 87, 88, 89,
                               90, 91, 93, 94, 95, 96, 97, 98, 100, 101, 102, 102, 102, 102, 102, 102, 102, 102, 102, 102};
// Both tables have 41 entries, indices 0 to 40, matching the wheel tables the device receives in
// the own-mixer download.
const int aussenBeispiel[41] = {66, 64, 61, 59, 57, 55, 53, 50, 48, 46, 44, 42, 40, 37, 35, 33, 31, 29, 26, 24, 22,
                                20, 18, 15, 13, 11, 8,  7,  5,  2,  0,  3,  3,  3,  3,  3,  3,  3,  3,  3,  3};

// Turns a plain array into an index-to-value map from 0, so it compares directly with the device's
// received points.
std::map<int, int> tabelle(const int* werte, int n)
{
    std::map<int, int> t;
    for (int i = 0; i < n; ++i)
        t[i] = werte[i];
    return t;
}

// Maps each index from von to bis, both inclusive, to wert(index), e.g. vonBis(1, 41, dateipunkt)
// gives 41 entries.
std::map<int, int> vonBis(int von, int bis, const std::function<int(int)>& wert)
{
    std::map<int, int> t;
    for (int i = von; i <= bis; ++i)
        t[i] = wert(i);
    return t;
}

// Each download test starts after a successful upload, so the window holds the device's values and
// the device's log is empty.
class Download4_5 : public AmGeraet4_5 {
protected:
    void SetUp() override
    {
        AmGeraet4_5::SetUp();
        hochgeladen();
    }

    // A curve file of n values (7, 12, 17, ...) read and chosen as the one in use.
    void dateikurve(int n)
    {
        // The curve file goes into a Motorkennlinien subfolder of the working folder, one value
        // per CRLF line.
        QDir().mkpath(ordner.file(QStringLiteral("Motorkennlinien")));
        QByteArray inhalt;
        for (int i = 1; i <= n; ++i)
            inhalt += QByteArray::number(dateipunkt(i)) + "\r\n";
        ordner.write(QStringLiteral("Motorkennlinien/kurve.txt"), inhalt);
        // The list is rescanned before the file is chosen and loaded, and Check5 then asks for the
        // curve and tables to be sent. Test 654 shows Check5 alone, with no curve loaded,
        // producing messages 16 and 17.
        w->Kurven().Kennlinienliste();
        plat::setComboText(w->Combo2, QStringLiteral("kurve.txt"));
        w->Command5_Click();
        w->Check5->setChecked(true);
    }
    // File point i is 2 + 5i, e.g. 7 for i = 1 and 207 for i = 41.
    static int dateipunkt(int i) { return 2 + 5 * i; }

    // Letters of the records the device received, in order (points once per series).
    QString folge()
    {
        QString s;
        for (const QByteArray& f : geraet.gesendet())
            if (s.isEmpty() || s.back() != QLatin1Char(f.at(1)) || f.size() == 12)
                s += QLatin1Char(f.at(1));
        return s;
    }

    // The last data the device got for the letter, or an empty array when it got none.
    QByteArray empfangen(char letter)
    {
        const QList<QByteArray> l = geraet.modell().empfangen(letter);
        return l.isEmpty() ? QByteArray() : l.last();
    }
};

TEST_F(Download4_5, SchreibtSaetzeUndRadtabellenDerEigenenMischung)
{
    herunterladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // With no file curve chosen, no K is sent, only the three records and the two wheel tables.
    EXPECT_EQ(folge(), QStringLiteral("PSGIA"));
    EXPECT_EQ(empfangen('P'), bytes("FF 28 05 01 00 03 0A 00 14"));
    EXPECT_EQ(empfangen('S'), bytes("01 03 AA A0 41 4F 4B 01 02"));
    EXPECT_EQ(empfangen('G'), bytes("AC 7F 00 BF 01 1D FF FF FF"));
    // The wheel tables must equal the worked example point for point, 41 entries each.
    EXPECT_EQ(geraet.modell().punkte('I'), tabelle(innenBeispiel, 41));
    EXPECT_EQ(geraet.modell().punkte('A'), tabelle(aussenBeispiel, 41));
    EXPECT_EQ(w->KreuzIndex, 29);
    EXPECT_TRUE(geraet.modell().punkte('K').empty());

    const QString log = w->Label7->text();
    // The upload's log entries are gone, message 10 appears once, message 12 comes before 13, and
    // the log ends with the success text 18.
    EXPECT_EQ(log.count(w->Meldung(10)), 1);
    EXPECT_FALSE(log.contains(QStringLiteral("Kennlinie:"))); // the upload's entries are gone
    EXPECT_LT(log.indexOf(w->Meldung(12)), log.indexOf(w->Meldung(13)));
    EXPECT_TRUE(log.endsWith(w->Meldung(18)));
    EXPECT_TRUE(w->Command4->isEnabled());
}

TEST_F(Download4_5, WerkszustandSendetDieWerksform)
{
    w->Check2->setChecked(true);

    herunterladen();

    // In the factory state, P goes out as nine zero bytes, and the rest of the sequence is
    // unchanged.
    EXPECT_EQ(empfangen('P'), QByteArray(9, '\0'));
    EXPECT_EQ(folge(), QStringLiteral("PSGIA"));
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

TEST_F(Download4_5, DateikurveMit41PunktenUndTabellenBis41)
{
    dateikurve(41);
    scripted().clear();

    herunterladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // With a 41-point file curve, K is sent with keys 1 to 41, and the wheel tables grow to 42
    // entries, indices 0 to 41.
    EXPECT_EQ(folge(), QStringLiteral("PSGKIA"));
    EXPECT_EQ(geraet.modell().punkte('K'), vonBis(1, 41, dateipunkt));
    EXPECT_EQ(geraet.modell().punkte('I').size(), 42u);
    EXPECT_EQ(geraet.modell().punkte('A').size(), 42u);
    // After the download, the window takes the file curve as the device's, so point 41 is 2 + 5 x
    // 41 = 207.
    EXPECT_EQ(w->IstAnzahl, 41);
    EXPECT_EQ(w->IstKennlinie[41], dateipunkt(41));
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

TEST_F(Download4_5, OhneGeladeneKurveMeldetKurveUndTabellenUndGelingt)
{
    w->Check5->setChecked(true);

    herunterladen();

    EXPECT_EQ(scripted().texts(), meldungen({16, 17}));
    EXPECT_EQ(folge(), QStringLiteral("PSG"));
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

// "Default" sends the device's default mixer only while the device holds own
// values: once taken, the next download leaves G out.
TEST_F(Download4_5, DefaultmischerNurNachEigenenWertenImGeraet)
{
    // Check8 asks for the default mixer; the G sent is 00 followed by eight FF.
    w->Check8->setChecked(true);

    herunterladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(folge(), QStringLiteral("PSG"));
    EXPECT_EQ(empfangen('G'), bytes("00 FF FF FF FF FF FF FF FF"));
    // After sending the default, the window marks the device as no longer holding its own mixer,
    // so the second download below leaves G and message 13 out.
    EXPECT_FALSE(w->GeraetMischerEigen);
    EXPECT_TRUE(w->Label7->text().contains(w->Meldung(13)));

    // The device's log is cleared so that folge() shows only the second download.
    geraet.sim().leereLog();
    herunterladen();

    EXPECT_EQ(folge(), QStringLiteral("PS"));
    EXPECT_FALSE(w->Label7->text().contains(w->Meldung(13)));
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

TEST_F(Download4_5, DefaultmischerDesGeraetsBekommtKeinG)
{
    // The device already runs its default mixer (first G byte 00), so the upload ticks Check8 and
    // no G is written.
    geraet.modell().setSatz('G', bytes("00 FF FF FF FF FF FF FF FF"));
    hochgeladen();
    ASSERT_TRUE(w->Check8->isChecked());

    herunterladen();

    EXPECT_EQ(folge(), QStringLiteral("PS"));
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

// ---- Device and controls round trip ---------------------------------------------

struct Rundreise {
    const char* name;
    const char* edition;
    short modell;
    short stufe;
    const char* p;
    const char* g;
    bool gesperrt; // the monoblock panel is locked
};

// Lets gtest print a round-trip case by its name.
void PrintTo(const Rundreise& r, std::ostream* os) { *os << r.name; }

class Rundreise4_5 : public AmGeraet4_5, public ::testing::WithParamInterface<Rundreise> {};

// What the device holds comes back byte for byte when nothing is touched.
TEST_P(Rundreise4_5, GeraetAnzeigeGeraetByteGleich)
{
    const Rundreise& r = GetParam();
    // The window is reloaded for this edition and model, and the device date chosen makes the
    // window detect level r.stufe.
    oeffne(QString::fromLatin1(r.edition), r.modell, false);
    geraet.modell().setDatum(Sim4_5::datumDerStufe(r.stufe));
    geraet.modell().setSatz('P', bytes(r.p));
    geraet.modell().setSatz('G', bytes(r.g));
    hochgeladen();
    ASSERT_EQ(w->FirmwareStufe, r.stufe);
    // Messages after the upload occur only in the locked case; the download must add none.
    const qsizetype nachUpload = scripted().texts().size();
    EXPECT_EQ(nachUpload > 0, r.gesperrt);

    herunterladen();

    EXPECT_EQ(scripted().texts().size(), nachUpload) << scripted().texts().join('|').toStdString();
    const QList<QByteArray> p = geraet.modell().empfangen('P');
    ASSERT_EQ(p.size(), 1);
    // Comparing hex texts shows readable bytes when the test fails.
    EXPECT_EQ(p.first().toHex(' '), bytes(r.p).toHex(' '));
    EXPECT_EQ(geraet.modell().empfangen('S'), QList<QByteArray>{Sim4_5::standardDaten('S')});
    // A device running its default mixer gets no G; own values come back.
    const QList<QByteArray> g = geraet.modell().empfangen('G');
    // A G whose first byte is 0 is the device's default mixer, which is never written back.
    if (bytes(r.g).at(0) == 0) {
        EXPECT_TRUE(g.isEmpty());
    } else {
        EXPECT_EQ(g, QList<QByteArray>{bytes(r.g)});
    }
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_5, Rundreise4_5,
    ::testing::Values(
        Rundreise{"ZUL_Stufe3", "ZUL", 0, 3, "FF 28 05 01 00 03 0A 01 14", "AC 7F 00 BF 01 1D FF FF FF", false},
        Rundreise{"ZUL_Stufe4", "ZUL", 0, 4, "FF 81 C7 02 05 06 0A 02 14", "00 FF FF FF FF FF FF FF FF", false},
        // Below level 3 the panel is not offered and the device's mode stays.
        Rundreise{"ZUL_Stufe2_Monoblock2", "ZUL", 0, 2, "FF 28 05 01 00 03 00 02 00", "AC 7F 00 BF 01 1D FF FF FF",
                  false},
        Rundreise{"Tavren_gesperrt", "Tavren", 1, 4, "FF 81 C7 02 05 06 0A 02 14", "00 FF FF FF FF FF FF FF FF",
                  true}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- The cases that wait out the one-second deadline ----------------------------

struct Quittungsfall {
    const char* name;
    std::function<void(Download4_5&, Sim4_5&)> vorher;
    std::vector<int> meldungen;
    const char* folge;
    std::function<void(Fahrtregler4_5*, Sim4_5&)> pruefe;
};

// Lets gtest print a deadline case by its name.
void PrintTo(const Quittungsfall& f, std::ostream* os) { *os << f.name; }

// The case lambdas get a Download4_5 reference and cast it to this class to reach the helpers made
// public here.
class DownloadFrist4_5 : public Download4_5, public ::testing::WithParamInterface<Quittungsfall> {
public:
    using Download4_5::dateikurve;
    using Download4_5::waehrendDesWartens;
    Fahrtregler4_5* fenster() { return w; }
};

// The first write without acknowledgement ends the download with message 19;
// nothing after it is written, no skip entry, no success text.
TEST_P(DownloadFrist4_5, ErsteFehlendeQuittungStoppt)
{
    const Quittungsfall& f = GetParam();
    f.vorher(*this, geraet);
    // Messages raised while arranging, such as those from loading the curve file, are discarded so
    // that only the download's messages are compared.
    scripted().clear();

    herunterladen();

    QStringList erwartet;
    for (int m : f.meldungen)
        erwartet << w->Meldung(m);
    EXPECT_EQ(scripted().texts(), erwartet);
    // The letter sequence stops at the unacknowledged write, and the log has neither the success
    // text nor "Fail".
    EXPECT_EQ(folge(), QString::fromLatin1(f.folge));
    EXPECT_FALSE(w->Label7->text().contains(w->Meldung(18)));
    EXPECT_FALSE(w->Label7->text().contains(QStringLiteral("Fail")));
    if (f.pruefe)
        f.pruefe(w, geraet);
}

INSTANTIATE_TEST_SUITE_P(
    Fahrtregler4_5, DownloadFrist4_5,
    ::testing::Values(
        Quittungsfall{"StillesGeraet",
                      [](Download4_5&, Sim4_5& g) { g.setQuittung('P', DeviceSim::Quittung::Stille); },
                      {19},
                      "P",
                      [](Fahrtregler4_5* w, Sim4_5&) {
                          // The P frame is logged exactly once, so it is not repeated, and message
                          // 12 never appears.
                          EXPECT_EQ(w->Label7->text().count(QStringLiteral("0x02 0x50")), 1);
                          EXPECT_FALSE(w->Label7->text().contains(w->Meldung(12)));
                      }},
        Quittungsfall{"RauschenVorDerQuittung",
                      [](Download4_5&, Sim4_5& g) { g.setQuittung('S', DeviceSim::Quittung::AckNachRauschen); },
                      {19},
                      "PS",
                      {}},
        Quittungsfall{"QuittungEndetBeiPunkt17",
                      [](Download4_5& t, Sim4_5& g) {
                          // A 40-point file curve is loaded, and the device stops acknowledging at
                          // point 17.
                          static_cast<DownloadFrist4_5&>(t).dateikurve(40);
                          g.keineQuittungAb('K', 17);
                      },
                      {19},
                      "PSGK",
                      [](Fahrtregler4_5* w, Sim4_5& g) {
                          // The device received 17 points, but the window counts only the 16
                          // acknowledged ones, the last of which is 2 + 5 x 16 = 82.
                          EXPECT_EQ(g.modell().punkte('K').size(), 17u);
                          EXPECT_EQ(w->IstAnzahl, 16);
                          EXPECT_EQ(w->IstKennlinie[16], 2 + 5 * 16);
                      }},
        Quittungsfall{"UnquittierterDefaultmischer",
                      [](Download4_5& t, Sim4_5& g) {
                          // The default mixer is requested but G goes unacknowledged, so the
                          // window keeps treating the device's mixer as its own.
                          static_cast<DownloadFrist4_5&>(t).fenster()->Check8->setChecked(true);
                          g.setQuittung('G', DeviceSim::Quittung::Stille);
                      },
                      {19},
                      "PSG",
                      [](Fahrtregler4_5* w, Sim4_5&) { EXPECT_TRUE(w->GeraetMischerEigen); }},
        // A port closed during a wait ends the download at once.
        Quittungsfall{"PortWaehrendDesWartensGeschlossen",
                      [](Download4_5& t, Sim4_5& g) {
                          // P gets no acknowledgement, and after 150 ms, while the window waits,
                          // the close button is clicked; the port must end up closed with only
                          // message 19.
                          g.setQuittung('P', DeviceSim::Quittung::Stille);
                          auto& d = static_cast<DownloadFrist4_5&>(t);
                          d.waehrendDesWartens(150, [w = d.fenster()] { w->Command6->click(); });
                      },
                      {19},
                      "P",
                      [](Fahrtregler4_5* w, Sim4_5&) { EXPECT_FALSE(w->MSComm1->portOpen()); }}),
    [](const auto& i) { return std::string(i.param.name); });

} // namespace

// The chain runners against a simulated device of each protocol family: the
// exact bytes each chain sends, the offset its records are parsed at, skip
// entries versus stop after a missing acknowledgement, the identity verdict,
// firmware levels by date and the rule for a lost last curve point.
#include "devices/exchange/Akkutabelle.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/chassis/Ketten.h"
#include "platform/SerialControl.h"
#include "sim/DeviceSim.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// "M0|" ... "M25|": every message is recognisable in what the window shows.
const sprache::Sprachtabelle& testtexte()
{
    // texte is static because the table keeps const char* pointers into its arrays. All 26 entries
    // are pushed before any pointer is taken, so growing the vector cannot leave a stored pointer
    // dangling.
    static const sprache::Sprachtabelle t = [] {
        static std::vector<QByteArray> texte;
        sprache::Sprachtabelle s{{"Kettentest", nullptr, "Chain test"}, {}, 26, {}};
        for (int i = 0; i < 26; ++i)
            texte.push_back("M" + QByteArray::number(i) + "|");
        for (int i = 0; i < 26; ++i)
            s.meldungen.push_back({i, {texte[size_t(i)].constData(), nullptr, texte[size_t(i)].constData()}});
        return s;
    }();
    return t;
}

// Builds the same text as the table, for use in expectations.
QString M(int i) { return QStringLiteral("M%1|").arg(i); }

struct Testzustand : Geraetezustand {
    // The parse callbacks write into these three fields; -1 means the record was never parsed.
    int p1 = -1, p2 = -1, s1 = -1;
};

class Testfenster : public Geraetefenster, public Testzustand {
public:
    // Connects the status, identity and date labels and the download button, which the chains
    // write to or enable and disable.
    Testfenster() : Geraetefenster(testtexte())
    {
        Label2 = new QLabel(this);
        Label3 = new QLabel(this);
        Label7 = new Statusanzeige(this);
        Command4 = new QPushButton(this);
        Einrichtung e;
        e.statusLabel = Label7;
        e.kennungLabel = Label2;
        e.datumLabel = Label3;
        e.download = Command4;
        richteEin(e);
        SetSprache(0);
    }
    // The window is its own device state, so the chains and the test share the parsed fields.
    Geraetezustand& Zustand() override { return *this; }
    // Counts refreshes, so a test can tell a completed upload (one refresh) from an aborted one
    // (none).
    void SetzeAnzeige() override { ++anzeigen; }

    QLabel* Label2;
    QLabel* Label3;
    Statusanzeige* Label7;
    QPushButton* Command4;
    int anzeigen = 0;
};

// One protocol family, as small as the runners need it.
struct Kettenfamilie {
    const char* name;
    int fuell;              // filler of the queries, -1: none
    int daten;              // data bytes of a record
    bool buchstabe;         // the reply carries the letter at byte 2
    bool ungelesen;         // one unread byte before the ETX
    // Dates as yyyymmdd, in ascending order, from which the firmware level rises by one.
    std::vector<const char*> stufenAb;
    const char* datum;
    short stufe;            // the level the date gives
    kette::Nachfehler nachFehler;
    // Whether the upload also reads the 40 curve points.
    bool kurve;
    kette::Kurvenurteil kurvenurteil;

    // STX, the data, ETX, plus the letter and the unread byte where present. For example
    // NeunMitBuchstabe gives 2 + 9 + 1 = 12 and Sieben gives 2 + 7 = 9.
    int antwortlaenge() const { return 2 + daten + (buchstabe ? 1 : 0) + (ungelesen ? 1 : 0); }
    // The index of the first data byte: after STX, or after STX and the letter.
    int versatz() const { return buchstabe ? 2 : 1; }

    // STX, '?', the letter, the filler if there is one, ETX. That makes 5 bytes with a filler and
    // 4 without, as setAbfragelaenge expects in SetUp.
    QByteArray abfrage(char b) const
    {
        QByteArray f("\x02?", 2);
        f.append(b);
        if (fuell >= 0)
            f.append(char(fuell));
        return f.append('\x03');
    }
    // The data counts up from erstes, so antwort('P', 0x11) carries 0x11, 0x12, and so on. Parsing
    // at versatz therefore gives p1 = 0x11 and p2 = 0x12.
    QByteArray antwort(char b, int erstes) const
    {
        QByteArray f(1, '\x02');
        if (buchstabe)
            f.append(b);
        for (int i = 0; i < daten; ++i)
            f.append(char(erstes + i));
        if (ungelesen)
            f.append('\x55');
        return f.append('\x03');
    }
    // The record a download sends: STX, the letter, the data from 0xA0 upward, ETX. That is daten
    // + 3 bytes, the length the simulator is told to expect.
    QByteArray satz(char b) const
    {
        QByteArray f("\x02", 1);
        f.append(b);
        for (int i = 0; i < daten; ++i)
            f.append(char(0xA0 + i));
        return f.append('\x03');
    }
};

void PrintTo(const Kettenfamilie& f, std::ostream* os) { *os << f.name; }

// The expected levels follow from the date and the thresholds. 20.10.2018 reaches its only
// threshold (2), 02.12.2015 reaches two of three (3), and 31.12.2009 lies before its threshold
// (1). NeunOhneFueller has no thresholds and no curve.
const Kettenfamilie familien[] = {
    {"NeunMitBuchstabe", 0xFF, 9, true, false, {"20181020"}, "20.10.2018", 2, kette::Nachfehler::Auslassen, true,
     kette::Kurvenurteil::LetzterPunkt},
    {"NeunOhneBuchstabe", 0xFF, 9, false, true, {"20150408", "20151202", "20180501"}, "02.12.2015", 3,
     kette::Nachfehler::Auslassen, true, kette::Kurvenurteil::LetzterPunkt},
    {"Sieben", -1, 7, false, false, {"20100101"}, "31.12.2009", 1, kette::Nachfehler::Stop, true,
     kette::Kurvenurteil::Nie},
    {"NeunOhneFueller", -1, 9, false, false, {}, "01.01.2010", 1, kette::Nachfehler::Stop, false,
     kette::Kurvenurteil::LetzterPunkt},
};

// Frames a plain text reply between STX and ETX.
QByteArray text(const char* t) { return QByteArray(1, '\x02') + QByteArray(t) + QByteArray(1, '\x03'); }

// The query for curve point n, 5 bytes long.
QByteArray kurvenabfrage(int n)
{
    QByteArray f("\x02?K", 3);
    return f.append(char(n)).append('\x03');
}

class Ketten : public ::testing::TestWithParam<Kettenfamilie> {
protected:
    void SetUp() override
    {
        const Kettenfamilie& f = GetParam();
        ordner.useAsProgramFolder();
        const QString pfad = sim.slavePath();
        // Maps every port number to the simulator, so whatever port the window opens reaches it.
        plat::SerialControl::setResolver([pfad](int) { return pfad; });
        sim.setAbfragelaenge(f.fuell >= 0 ? 5 : 4);
        for (char b : {'P', 'S', 'F'}) {
            sim.setSatzlaenge(b, f.daten + 3);
            sim.setQuittung(b, DeviceSim::Quittung::Ack);
        }
        sim.setSatzlaenge('K', 5);
        // The reply differs from the expected identity only in case and a trailing blank. The
        // success test shows that it is accepted while FirmwareVersion keeps it exactly as sent.
        sim.setAntwort(f.abfrage('V'), text("zul-firmex77 "));
        sim.setAntwort(f.abfrage('D'), text(f.datum));
        sim.setAntwort(f.abfrage('P'), f.antwort('P', 0x11));
        sim.setAntwort(f.abfrage('S'), f.antwort('S', 0x31));
        // Point n answers n * 3, so point 40 gives 120 and point 18 gives 54, as checked later.
        for (int n = 1; n <= 40; ++n)
            sim.setAntwort(kurvenabfrage(n), QByteArray("\x02K", 2) + char(n * 3) + '\x03');

        w = new Testfenster;
        w->MSComm1->setCommPort(7);
        ASSERT_TRUE(w->MSComm1->setPortOpen(true));
        // Drops anything the window's setup may have shown, so each test sees only what its chain
        // produced.
        scripted().clear();

        upload.fuellbyte = f.fuell;
        upload.kennung.text = "ZUL-FIRMEX77";
        upload.stufenAb = f.stufenAb;
        // The letter check is off (0) where the family carries no letter. The split-record test
        // later sets kurz to Behalten on the P step only.
        const Laengenregel regel{f.antwortlaenge(), f.buchstabe ? 'P' : char(0), Annahme::Ablehnen,
                                 Annahme::Ablehnen};
        kette::Satzlesen p;
        p.buchstabe = 'P';
        p.label = QStringLiteral("Motoren: ");
        p.loeschen = true;
        p.regel = regel;
        // f is captured by value, so the offset stays that of this test's family.
        p.parse = [this, f](const QByteArray& a) {
            w->p1 = static_cast<unsigned char>(a.at(f.versatz()));
            w->p2 = static_cast<unsigned char>(a.at(f.versatz() + 1));
        };
        // S starts as a copy of P and then takes its own letter, its own letter rule and a
        // one-byte parse, and does not clear.
        kette::Satzlesen s = p;
        s.buchstabe = 'S';
        s.loeschen = false;
        s.regel.buchstabe = f.buchstabe ? 'S' : char(0);
        s.parse = [this, f](const QByteArray& a) { w->s1 = static_cast<unsigned char>(a.at(f.versatz())); };
        upload.saetze = {p, s};
        if (f.kurve) {
            upload.kurve = kette::Kurvelesen{};
            upload.kurve->urteil = f.kurvenurteil;
        }

        download.nachFehler = f.nachFehler;
        for (char b : {'P', 'S', 'F'}) {
            kette::Downloadschritt d;
            d.buchstabe = b;
            // bool adds as 0 or 1, so P gets M(10), S gets M(11) and F gets 10 + 0 + 2 = M(12).
            d.label = kette::Text::M(10 + (b == 'S') + 2 * (b == 'F'));
            d.loeschen = b == 'P';
            d.baue = [f, b] { return rec::Built{f.satz(b), std::nullopt}; };
            // The skip entry is the step's label followed by " Fail", the text the
            // missing-acknowledgement test looks for in the log.
            d.auslassLabel = kette::Text::M(10 + (b == 'S') + 2 * (b == 'F'), " Fail");
            download.schritte.push_back(d);
        }
    }

    void TearDown() override
    {
        delete w;
        // Objects queued with deleteLater are destroyed now, before the simulator and the
        // temporary folder go away. Resetting the resolver keeps later tests off this simulator.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plat::SerialControl::setResolver({});
    }

    QList<QByteArray> empfangen() const
    {
        // The bytes of every frame the simulator received, in order of arrival.
        QList<QByteArray> r;
        for (const DeviceSim::Frame& fr : sim.frames())
            r << fr.bytes;
        return r;
    }

    TempFolder ordner;
    DeviceSim sim;
    Testfenster* w = nullptr;
    kette::Upload upload;
    kette::Download download;
};

TEST_P(Ketten, UploadSendetGenauDieAbfragenUndParstAmVersatzDerFamilie)
{
    const Kettenfamilie& f = GetParam();
    EXPECT_TRUE(kette::fuehreAus(*w, upload));

    // Identity, date and both records in this order, then curve points 1 to 40 where the family
    // has a curve.
    QList<QByteArray> erwartet = {f.abfrage('V'), f.abfrage('D'), f.abfrage('P'), f.abfrage('S')};
    if (f.kurve)
        for (int n = 1; n <= 40; ++n)
            erwartet << kurvenabfrage(n);
    EXPECT_EQ(empfangen(), erwartet);
    EXPECT_EQ(w->p1, 0x11);
    EXPECT_EQ(w->p2, 0x12);
    EXPECT_EQ(w->s1, 0x31);
    EXPECT_EQ(w->FirmwareVersion, QStringLiteral("zul-firmex77 "));
    EXPECT_EQ(w->Label2->text(), QStringLiteral("zul-firmex77 "));
    EXPECT_EQ(w->Label3->text(), QString::fromLatin1(f.datum));
    EXPECT_EQ(w->FirmwareStufe, f.stufe);
    EXPECT_EQ(w->IstAnzahl, f.kurve ? 40 : 0);
    if (f.kurve) {
        // Curve values are stored at their point number, so index 40 holds point 40: 40 * 3 = 120.
        EXPECT_EQ(w->IstKennlinie[40], 120);
    }
    EXPECT_EQ(w->anzeigen, 1);
    // A complete upload enables the download button.
    EXPECT_TRUE(w->Command4->isEnabled());
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join(QLatin1Char('/')).toStdString();
}

TEST_P(Ketten, FremdeKennungWirdAusDenTeilenGemeldetUndNichtsWeiterGefragt)
{
    const Kettenfamilie& f = GetParam();
    sim.setAntwort(f.abfrage('V'), text("ZUL-FIRMEX99"));
    // Enabled beforehand, so the check below shows that a wrong identity disables it.
    w->Command4->setEnabled(true);
    EXPECT_FALSE(kette::fuehreAus(*w, upload));
    // The message is built from its parts, expected identity before received identity, and is
    // followed by M(9). Nothing after the identity query is sent.
    EXPECT_EQ(scripted().texts(), QStringList({M(5) + "ZUL-FIRMEX77" + M(6) + "ZUL-FIRMEX99" + M(7), M(9)}));
    EXPECT_EQ(empfangen(), QList<QByteArray>{f.abfrage('V')});
    EXPECT_FALSE(w->Command4->isEnabled());
    EXPECT_EQ(w->anzeigen, 0);
}

TEST_P(Ketten, EinVerlorenerLetzterKurvenpunktEntscheidetNachDerRegelDerFamilie)
{
    const Kettenfamilie& f = GetParam();
    if (!f.kurve)
        GTEST_SKIP() << "no curve in this family";
    // Point 17 is lost in the middle and point 40 at the end. The upload goes on past both, so 38
    // points count as received.
    sim.entferneAntwort(kurvenabfrage(40));
    sim.entferneAntwort(kurvenabfrage(17));
    const bool ok = kette::fuehreAus(*w, upload);
    EXPECT_EQ(w->IstAnzahl, 38);
    EXPECT_FALSE(w->IstPunktErhalten[17]);
    EXPECT_EQ(w->IstKennlinie[18], 54); // stored at its own number
    // LetzterPunkt fails the upload over the lost point 40 and shows M(8) and M(9) without a
    // refresh. Nie accepts it.
    if (f.kurvenurteil == kette::Kurvenurteil::LetzterPunkt) {
        EXPECT_FALSE(ok);
        EXPECT_EQ(scripted().texts(), QStringList({M(8), M(9)}));
        EXPECT_EQ(w->anzeigen, 0);
    } else {
        EXPECT_TRUE(ok);
        EXPECT_TRUE(scripted().texts().isEmpty());
        EXPECT_EQ(w->anzeigen, 1);
    }
}

TEST_P(Ketten, DownloadSchreibtJedenSatzNachQuittung)
{
    const Kettenfamilie& f = GetParam();
    EXPECT_TRUE(kette::fuehreAus(*w, download));
    // Each record goes out only after the previous one was acknowledged. The log then ends with
    // M(18).
    EXPECT_EQ(empfangen(), QList<QByteArray>({f.satz('P'), f.satz('S'), f.satz('F')}));
    EXPECT_TRUE(w->Label7->text().endsWith(M(18))) << w->Label7->text().toStdString();
    EXPECT_TRUE(scripted().texts().isEmpty());
}

TEST_P(Ketten, NachFehlenderQuittungAuslassEintraegeOderStop)
{
    const Kettenfamilie& f = GetParam();
    // The first byte of P's acknowledgement is wrong, so S and F are never sent in either mode.
    sim.setQuittung('P', DeviceSim::Quittung::FalschesErstes);
    EXPECT_FALSE(kette::fuehreAus(*w, download));
    EXPECT_EQ(empfangen(), QList<QByteArray>{f.satz('P')});
    EXPECT_EQ(scripted().texts(), QStringList{M(19)});
    const QString log = w->Label7->text();
    const bool auslassen = f.nachFehler == kette::Nachfehler::Auslassen;
    // Only Auslassen logs skip entries for the two records it did not send; Stop logs none, and
    // neither reaches M(18).
    EXPECT_EQ(log.contains(M(11) + " Fail"), auslassen) << log.toStdString();
    EXPECT_EQ(log.contains(M(12) + " Fail"), auslassen) << log.toStdString();
    EXPECT_FALSE(log.contains(M(18)));
}

// A record whose second data byte is 0x03, arriving in two pieces split right
// after that byte: the first piece looks framed but is short. Converters
// deliver in bursts up to about 32 ms apart, so pauses of 5, 30 and 35 ms
// must not cut the reply; the step takes a short reply as it is
// (Annahme::Behalten), so a cut would leave p2 unparsed.
TEST_P(Ketten, EinNachDatenbyte03GeteilterSatzWirdGanzGeparst)
{
    const Kettenfamilie& f = GetParam();
    // The curve is dropped so each pause tests only the P and S records.
    upload.kurve.reset();
    upload.saetze[0].regel.kurz = Annahme::Behalten;
    for (const int pauseMs : {5, 30, 35}) {
        QByteArray ganz = f.antwort('P', 0x11);
        // For example, NeunMitBuchstabe has versatz 2, so byte 3 becomes 0x03 and the cut falls at
        // 4. The first piece then ends in 0x03 and looks like a framed reply.
        ganz[f.versatz() + 1] = '\x03';
        const int schnitt = f.versatz() + 2;
        sim.setAntwort(f.abfrage('P'), DeviceSim::Antwort{{0, ganz.left(schnitt)}, {pauseMs, ganz.mid(schnitt)}});
        // Reset for each pause, so a value left over from the previous round cannot pass the
        // check.
        w->p1 = w->p2 = -1;
        EXPECT_TRUE(kette::fuehreAus(*w, upload)) << pauseMs;
        EXPECT_EQ(w->p1, 0x11) << pauseMs;
        EXPECT_EQ(w->p2, 0x03) << pauseMs << " ms: the reply was cut after the data byte 0x03";
        // The status log shows the full reply in hex, so it was read as a single reply, not as
        // two.
        EXPECT_TRUE(w->Label7->text().contains(StatusWindow::hexBytes(ganz))) << pauseMs;
    }
}

INSTANTIATE_TEST_SUITE_P(Familien, Ketten, ::testing::ValuesIn(familien),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 1 plus one for each threshold the date reaches, read as dd.mm.yyyy. "01.05.2018" reaches
// all three and gives 4. "1.5.2018" and "2018.05.01" do not fit the format and give 1.
TEST(Firmwarestufe, JedeGrenzeNurNachDerVorigen)
{
    const std::vector<const char*> ab = {"20150408", "20151202", "20180501"};
    const struct {
        const char* datum;
        short stufe;
    } faelle[] = {{"07.04.2015", 1}, {"08.04.2015", 2}, {"01.12.2015", 2}, {"02.12.2015", 3},
                  {"01.05.2018", 4}, {"1.5.2018", 1},   {"2018.05.01", 1}};
    for (const auto& c : faelle)
        EXPECT_EQ(kette::Firmwarestufe(QString::fromLatin1(c.datum), ab), c.stufe) << c.datum;
    // With no thresholds, the level passed in comes back unchanged.
    EXPECT_EQ(kette::Firmwarestufe(QStringLiteral("01.05.2018"), {}, 3), 3) << "no levels: unchanged";
}

// The reading of a live-status reply by its table, without a port: each
// kind of reading at the ends of its range, the battery in and out of
// brackets, and a reply refused for its length or letter, which changes no
// label and no battery variable.
struct Statusfall {
    const char* name;
    QByteArray antwort;
    bool klammer;
    Annahme annahme;
    const char* empfaenger, *motor, *roh, *volt, *einheit;
};

class Statustabelle : public ::testing::TestWithParam<Statusfall> {};

TEST_P(Statustabelle, LiestNurEineGenommeneAntwortInIhreLabels)
{
    const Statusfall& c = GetParam();
    QLabel empfaenger(QStringLiteral("e")), motor(QStringLiteral("m")), roh(QStringLiteral("r")),
        volt(QStringLiteral("1.0")), einheit(QStringLiteral("V"));
    QCheckBox klammer;
    klammer.setChecked(c.klammer);
    Akkudaten akku;
    // Akkurohwert 7 and Akkuspannung 0.9 are markers that a refused reply must leave as they are.
    akku.VoltProStufe = 0.12854f;
    akku.Akkurohwert = 7;
    akku.Akkuspannung = 0.9f;
    kette::Statusabfrage s;
    s.mindestlaenge = 8; // STX "R" E R M roh akku ETX
    s.leeren = {&empfaenger, &motor};
    kette::Statusgruppen(s, {&empfaenger}, {&motor});
    s.felder.push_back({kette::Statusfeld::Art::Roh, &roh, 6});
    s.akku = kette::Statusakku{7, &akku, &volt, &einheit, &klammer};
    // Only the labels listed in leeren are emptied; roh and the battery labels keep their text.
    s.leere();
    EXPECT_EQ(empfaenger.text(), QString());
    EXPECT_EQ(roh.text(), QStringLiteral("r")) << "a label the query does not empty keeps its text";

    // Only a refused reply leaves the labels as leere() left them: empty receiver and motor, roh
    // "r", voltage "1.0".
    EXPECT_EQ(s.werteAus(c.antwort), c.annahme);
    EXPECT_EQ(empfaenger.text(), QString::fromUtf8(c.empfaenger));
    EXPECT_EQ(motor.text(), QString::fromUtf8(c.motor));
    EXPECT_EQ(roh.text(), QString::fromUtf8(c.roh));
    EXPECT_EQ(volt.text(), QString::fromUtf8(c.volt));
    EXPECT_EQ(einheit.text(), QString::fromUtf8(c.einheit));
    if (c.annahme == Annahme::Ablehnen) {
        EXPECT_EQ(akku.Akkurohwert, 7);
        EXPECT_EQ(akku.Akkuspannung, 0.9f);
    } else {
        // An accepted reply takes byte 6 as the battery's raw value.
        EXPECT_EQ(akku.Akkurohwert, static_cast<unsigned char>(c.antwort.at(6)));
    }
}

// Seven cases are eight bytes long. Ueberlang adds a ninth and is still parsed. ZuKurz has seven,
// below the minimum of 8, and is refused. FremderBuchstabe differs in its second byte and is
// refused too. Oben has the bracket box checked, so voltage and unit appear in parentheses.
const Statusfall statusfaelle[] = {
    {"Neutral", QByteArray::fromHex("0252 5e 01 00 00 64 03"), false, Annahme::Parsen, "0", "0", "0", "12.9", "V"},
    {"VolleAusschlaege", QByteArray::fromHex("0252 80 01 ff ff 64 03"), false, Annahme::Parsen, "100", "100", "255",
     "12.9", "V"},
    {"Rueckwaerts", QByteArray::fromHex("0252 3c 02 ff 01 00 03"), false, Annahme::Parsen, "-100", "-100", "1", "0.0",
     "V"},
    {"Bereichsenden", QByteArray::fromHex("0252 00 02 01 00 ff 03"), false, Annahme::Parsen, "-276", "-0", "0",
     "32.8", "V"},
    {"Oben", QByteArray::fromHex("0252 ff 00 80 00 ff 03"), true, Annahme::Parsen, "474", "50", "0", "(32.8", "V)"},
    {"Ueberlang", QByteArray::fromHex("0252 5e 01 00 00 64 03 03"), false, Annahme::Parsen, "0", "0", "0", "12.9",
     "V"},
    {"ZuKurz", QByteArray::fromHex("0252 5e 01 00 00 03"), true, Annahme::Ablehnen, "", "", "r", "1.0", "V"},
    {"FremderBuchstabe", QByteArray::fromHex("0253 5e 01 00 00 64 03"), false, Annahme::Ablehnen, "", "", "r", "1.0",
     "V"},
};

// Uses each case's name as the test name suffix.
INSTANTIATE_TEST_SUITE_P(Antworten, Statustabelle, ::testing::ValuesIn(statusfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

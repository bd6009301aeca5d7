// Every row of the device-window table works on its simulated device: the
// window connects, uploads, downloads all it has, queries its live status
// and sends its remote record, each without a message. The fault tests and
// the benchmark build on these rows. The 4_7 row also runs through the model
// of a USB-to-serial converter that holds every reply for its latency timer.
#include "Tafelzeile.h"

#include "devices/pages/Kurvenseite.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

class Tafel : public Tafelzeile {};

QString texte() { return scripted().texts().join(QLatin1Char('|')); }

TEST_P(Tafel, JedeKetteLaeuftOhneMeldung)
{
    // The row names exactly the chains the window has buttons for.
    std::vector<Knopf> ketten;
    for (Knopf k : {Knopf::Upload, Knopf::Download, Knopf::Status, Knopf::Remote})
        if (b->knopf(k))
            ketten.push_back(k);
    for (const Fenstereintrag& e : fenstertafel())
        if (e.name == GetParam()) {
            EXPECT_EQ(e.ketten, ketten);
        }

    ASSERT_TRUE(b->verbinden()) << texte().toStdString();
    ASSERT_TRUE(b->hochladen()) << texte().toStdString();

    if (b->angaben().vollerDownload)
        b->angaben().vollerDownload(b->fenster(), ordner);
    scripted().clear();
    b->sim().leereLog();
    b->knopf(Knopf::Download)->click();
    EXPECT_EQ(texte(), QString());
    if (b->angaben().downloadVollstaendig) {
        QString warum;
        EXPECT_TRUE(b->angaben().downloadVollstaendig(b->sim().frames(), warum)) << warum.toStdString();
    }

    if (QPushButton* status = b->knopf(Knopf::Status)) {
        scripted().clear();
        status->setEnabled(true);
        status->click();
        EXPECT_EQ(texte(), QString());
    }
    if (QPushButton* remote = b->knopf(Knopf::Remote)) {
        if (b->angaben().remoteVorbereiten)
            b->angaben().remoteVorbereiten(b->fenster());
        scripted().clear();
        b->sim().leereLog();
        remote->click();
        EXPECT_EQ(texte(), QString());
        bool gesendet = false;
        for (const DeviceSim::Frame& f : b->sim().frames())
            gesendet |= f.bytes.size() > 1 && f.bytes.at(1) == 'R';
        EXPECT_TRUE(gesendet);
    }

    b->knopf(Knopf::Trennen)->click();
    EXPECT_FALSE(b->fenster()->PortOffen);
}

// What every value control of the window shows, by its name: box texts,
// ticks and selections, list texts, slider positions. A control the window
// has hidden shows nothing.
std::map<QString, QString> anzeige(QWidget* w)
{
    std::map<QString, QString> a;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        const QString n = c->objectName();
        if (n.isEmpty() || n.startsWith(QLatin1String("qt_")))
            continue;
        if (c->testAttribute(Qt::WA_WState_ExplicitShowHide) && c->isHidden())
            continue;
        if (auto* t = qobject_cast<QLineEdit*>(c))
            a[n] = t->text();
        else if (auto* k = qobject_cast<QAbstractButton*>(c); k && k->isCheckable())
            a[n] = k->isChecked() ? QStringLiteral("x") : QStringLiteral("-");
        else if (auto* l = qobject_cast<QComboBox*>(c))
            a[n] = l->currentText();
        else if (auto* s = qobject_cast<QScrollBar*>(c))
            a[n] = QString::number(s->value());
    }
    // The port list and the curve-file list are filled anew by every load.
    a.erase(QStringLiteral("Combo1"));
    a.erase(QStringLiteral("Combo2"));
    return a;
}

// Unticks "Controller in (im) Auslieferzustand ..." as the user would, so
// that the pages show the values instead of the factory display.
void werkszustandAus(QWidget* w)
{
    auto* c = w->findChild<QCheckBox*>(QStringLiteral("Check2"));
    if (c && c->text().contains(QLatin1String("Auslieferzustand")) && c->isChecked())
        c->click();
}

QString ohneIndex(const QString& name)
{
    return QString(name).remove(QRegularExpression(QStringLiteral("\\(\\d+\\)$")));
}

// The window is closed with "Abbruch" after an upload and opened again: the
// variables its load does not name keep the device's values, those it names
// get their start values, the port starts closed and the download waits for
// an upload.
TEST_P(Tafel, WiederGeoeffnetBehaeltWasDieLadungNichtSetzt)
{
    const Fensterangaben& a = b->angaben();
    // The start values: the first opening of a run.
    werkszustandAus(b->fenster());
    const std::map<QString, QString> start = anzeige(b->fenster());
    const Geraetezustand startzustand = b->fenster()->Zustand();

    ASSERT_TRUE(b->verbinden()) << texte().toStdString();
    ASSERT_TRUE(b->hochladen()) << texte().toStdString();
    const std::map<QString, QString> geraet = anzeige(b->fenster());
    const Geraetezustand zustand = b->fenster()->Zustand();
    if (dynamic_cast<Sollkurve*>(b->fenster())) {
        ASSERT_GT(zustand.IstAnzahl, 0);
    }
    // A file curve read in.
    Sollkurve datei;
    if (a.vollerDownload) {
        a.vollerDownload(b->fenster(), ordner);
        datei = *dynamic_cast<Sollkurve*>(b->fenster());
        ASSERT_TRUE(datei.KennlinieGeladen);
    }

    b->fenster()->Command1_Click(); // "Abbruch"
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(b->geladen());
    Geraetefenster* w = b->fenster();

    EXPECT_FALSE(w->PortOffen);
    EXPECT_FALSE(w->MSComm1->portOpen());
    EXPECT_FALSE(b->knopf(Knopf::Download)->isEnabled());
    EXPECT_TRUE(b->knopf(Knopf::Verbinden)->isEnabled());

    werkszustandAus(w);
    const std::map<QString, QString> wieder = anzeige(w);
    int verschieden = 0;
    for (const auto& [name, wert] : wieder) {
        if (!start.count(name) || !geraet.count(name))
            continue; // hidden before
        const bool gesetzt = a.ladungSetztAlles || a.ladungZeigtNichts || a.ladungSetzt.contains(name)
                             || a.ladungSetzt.contains(ohneIndex(name));
        const QString erwartet = gesetzt ? start.at(name) : geraet.at(name);
        EXPECT_EQ(wert, erwartet) << name.toStdString() << (gesetzt ? " (set by the load)" : " (kept)");
        verschieden += start.at(name) != geraet.at(name) && !gesetzt;
    }
    const Geraetezustand& z = w->Zustand();
    verschieden += zustand.FirmwareVersion != startzustand.FirmwareVersion;
    if (!a.ladungSetztAlles) {
        EXPECT_GT(verschieden, 0) << "the device's values all equal the start values: the test shows nothing";
    }

    const Geraetezustand& soll = a.ladungSetztAlles ? startzustand : zustand;
    EXPECT_EQ(z.FirmwareVersion, soll.FirmwareVersion);
    EXPECT_EQ(z.FirmwareDatum, soll.FirmwareDatum);
    EXPECT_EQ(z.FirmwareStufe, a.ladungSetztStufe ? startzustand.FirmwareStufe : soll.FirmwareStufe);
    EXPECT_EQ(z.IstAnzahl, soll.IstAnzahl);
    EXPECT_EQ(z.IstKennlinie, soll.IstKennlinie);
    EXPECT_EQ(z.IstPunktErhalten, soll.IstPunktErhalten);
    if (auto* k = dynamic_cast<Sollkurve*>(w)) {
        const Sollkurve sollkurve = a.ladungSetztAlles ? Sollkurve{} : datei;
        EXPECT_EQ(k->SollKennlinie, sollkurve.SollKennlinie);
        EXPECT_EQ(k->SollAnzahl, sollkurve.SollAnzahl);
        EXPECT_EQ(k->KennlinieGeladen, sollkurve.KennlinieGeladen);
    }

    // The download is enabled by an upload only.
    ASSERT_TRUE(b->verbinden());
    EXPECT_FALSE(b->knopf(Knopf::Download)->isEnabled());
    ASSERT_TRUE(b->hochladen()) << texte().toStdString();
}

// Channel 4's percent box (Text19, where the remote page has one) reacts to
// every change of its text: with "Neutral" chosen, typing 5 over its text
// gives 6 at once with the slider at 98; emptying it gives "0" and 95 back.
TEST_P(Tafel, Kanal4FolgtJederAenderungDesProzentfelds)
{
    Geraetefenster* w = b->fenster();
    auto* box = w->findChild<QLineEdit*>(QStringLiteral("Text19"));
    if (!box)
        GTEST_SKIP() << "no channel-4 box";
    auto* regler = w->findChild<QScrollBar*>(QStringLiteral("HScroll1(3)"));
    auto* neutral = w->findChild<QRadioButton*>(QStringLiteral("Option12(1)"));
    ASSERT_TRUE(regler && neutral);
    ASSERT_TRUE(b->verbinden());
    if (b->angaben().remoteVorbereiten)
        b->angaben().remoteVorbereiten(w);
    w->show();
    ASSERT_TRUE(box->isEnabled());
    ASSERT_TRUE(neutral->isChecked());
    // Channel 4's value as the remote record carries it (STX, "R", the
    // validity code, channels 1 to 4).
    auto gesendet = [&] {
        b->sim().leereLog();
        b->knopf(Knopf::Remote)->click();
        for (const DeviceSim::Frame& f : b->sim().frames())
            if (f.bytes.size() > 6 && f.bytes.at(1) == 'R')
                return int(quint8(f.bytes.at(6)));
        return -1;
    };

    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_5);
    EXPECT_EQ(box->text(), QStringLiteral("6"));
    EXPECT_EQ(regler->value(), 98);
    EXPECT_TRUE(w->findChild<QRadioButton*>(QStringLiteral("Option12(2)"))->isChecked());
    EXPECT_EQ(gesendet(), 98);

    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("0"));
    EXPECT_EQ(regler->value(), 95);
    EXPECT_TRUE(neutral->isChecked());
    EXPECT_EQ(gesendet(), 95);
    EXPECT_EQ(texte(), QString());
}

// "12" typed into the cross mixer's curve index box Text7: where the box
// takes any length the download's mixer computation limits it to 9 and
// shows 9; where it takes one character it holds "1", and 1 is taken.
TEST_P(Tafel, KurvenindexZwoelf)
{
    const Fensterangaben& a = b->angaben();
    if (a.kurvenindex == Fensterangaben::Kurvenindex::Keiner)
        GTEST_SKIP() << "no curve index box";
    ASSERT_TRUE(b->verbinden());
    ASSERT_TRUE(b->hochladen()) << texte().toStdString();
    a.vollerDownload(b->fenster(), ordner); // the own mixer chosen
    auto* box = b->fenster()->findChild<QLineEdit*>(QStringLiteral("Text7"));
    ASSERT_TRUE(box);
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("12"));
    const bool einZeichen = a.kurvenindex == Fensterangaben::Kurvenindex::EinZeichen;
    EXPECT_EQ(box->text(), einZeichen ? QStringLiteral("1") : QStringLiteral("12"));

    scripted().clear();
    b->knopf(Knopf::Download)->click();
    EXPECT_EQ(texte(), QString());
    EXPECT_EQ(box->text(), einZeichen ? QStringLiteral("1") : QStringLiteral("9"));
}

INSTANTIATE_TEST_SUITE_P(Fenster, Tafel, ::testing::ValuesIn(fensternamen()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

} // namespace

// The converter's driver passes the device's bytes on only when its timer
// has run out after the last of them: 16 ms by default, 1 ms with low
// latency. Each reply then reaches the window later and in one burst; the
// chains run as on a direct line, and every frame follows its reply.
class Wandler : public Zeile, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override { lade("fahrtregler4_7"); }
};

TEST_P(Wandler, HochladenUndVollerDownloadWartenAufDieFreigabeDesWandlers)
{
    const int timerMs = GetParam();
    DeviceSim& sim = b->sim();
    sim.setWandlerMs(timerMs);
    ASSERT_TRUE(b->verbinden()) << texte().toStdString();
    const qint64 antworten0 = sim.verkehr().antworten;
    const qint64 freigaben0 = sim.wandlerFreigaben();
    sim.leereLog();
    ASSERT_TRUE(b->hochladen()) << texte().toStdString();
    const QList<DeviceSim::Frame> hoch = sim.frames();

    b->angaben().vollerDownload(b->fenster(), ordner);
    scripted().clear();
    sim.leereLog();
    b->knopf(Knopf::Download)->click();
    EXPECT_EQ(texte(), QString());
    QString warum;
    EXPECT_TRUE(b->angaben().downloadVollstaendig(sim.frames(), warum)) << warum.toStdString();

    // One burst per reply, each passed on no sooner than the timer after the
    // frame it answers.
    const qint64 antworten = sim.verkehr().antworten - antworten0;
    EXPECT_GT(antworten, 100);
    EXPECT_EQ(sim.wandlerFreigaben() - freigaben0, antworten);
    for (const QList<DeviceSim::Frame>& kette : {hoch, sim.frames()}) {
        for (int i = 0; i < kette.size(); ++i)
            if (kette[i].antwortEndeUs > 0) {
                EXPECT_GE(kette[i].antwortEndeUs - kette[i].ankunftUs, timerMs * 1000) << i;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_7, Wandler, ::testing::Values(16, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "ms"; });

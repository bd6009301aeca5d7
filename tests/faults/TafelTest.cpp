// Every row of the device-window table works on its simulated device: the
// window connects, uploads, downloads all it has, queries its live status
// and sends its remote record, each without a message. The fault tests and
// the benchmark build on these rows. The 4_7 row also runs through the model
// of a USB-to-serial converter that holds every reply for its latency timer.
#include "support/Fenstertafel.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// A row of the table, its port number in the INI file.
class Zeile : public ::testing::Test {
protected:
    void lade(const std::string& name)
    {
        b = bedienungFuer(name);
        ordner.useAsProgramFolder();
        ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"),
                     "[COMPORT]\r\n" + b->angaben().iniSchluessel.toLatin1() + "=7\r\n");
        scripted().clear();
    }
    void TearDown() override { b.reset(); }

    TempFolder ordner;
    std::unique_ptr<Fensterbedienung> b;
};

class Tafel : public Zeile, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { lade(GetParam()); }
};

QString texte() { return scripted().texts().join(QLatin1Char('|')); }

TEST_P(Tafel, JedeKetteLaeuftOhneMeldung)
{
    // The row names exactly the chains the window has buttons for.
    std::vector<Knopf> ketten;
    for (Knopf k : {Knopf::Upload, Knopf::Download, Knopf::Status, Knopf::Remote})
        if (b->knopf(k))
            ketten.push_back(k);
    for (const Fenstereintrag& e : fenstertafel())
        if (e.name == GetParam())
            EXPECT_EQ(e.ketten, ketten);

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
            if (kette[i].antwortEndeUs > 0)
                EXPECT_GE(kette[i].antwortEndeUs - kette[i].ankunftUs, timerMs * 1000) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler4_7, Wandler, ::testing::Values(16, 1),
                         [](const ::testing::TestParamInfo<int>& i) { return std::to_string(i.param) + "ms"; });

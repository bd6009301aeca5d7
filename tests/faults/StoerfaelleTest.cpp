// Faults from the line and from the user, run the same way on every device
// window of the table: the device goes away in the middle of a download or
// an upload, the port is removed while connected, the device floods the line
// while the identity is read, Disconnect is clicked while a chain waits, and
// a chain's button is clicked again while its chain waits.
//
// After each the window shows its own failure texts (the row's lists), its
// chain has returned and the event loop runs, every frame the device received
// is whole, Disconnect leaves the buttons as a plain Disconnect does, and a
// device plugged in again is read as usual.
#include "devices/exchange/DeviceLink.h"
#include "platform/Clock.h"
#include "support/Fenstertafel.h"
#include "support/TempFolder.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

namespace {

const Knopf alleKnoepfe[] = {Knopf::Verbinden, Knopf::Trennen, Knopf::Upload,
                             Knopf::Download,  Knopf::Status,  Knopf::Remote};

const char* knopfname(Knopf k)
{
    switch (k) {
    case Knopf::Verbinden: return "Verbinden";
    case Knopf::Trennen: return "Trennen";
    case Knopf::Upload: return "Upload";
    case Knopf::Download: return "Download";
    case Knopf::Status: return "Status";
    case Knopf::Remote: return "Remote";
    }
    return "?";
}

QString meldungstexte() { return scripted().texts().join(QLatin1Char('|')); }

// The length a frame of the device's family has: the query of its letter,
// a curve point query, or the record of its letter.
int rahmenlaenge(const Familie& f, const QByteArray& b)
{
    if (b.size() >= 3 && b.at(1) == '?')
        return b.at(2) == 'K' ? 5 : int(f.abfrage(b.at(2)).size());
    return b.size() >= 2 ? f.satzlaenge(b.at(1)) : 0;
}

QList<QByteArray> rahmenbytes(const QList<DeviceSim::Frame>& frames)
{
    QList<QByteArray> b;
    for (const DeviceSim::Frame& f : frames)
        b << f.bytes;
    return b;
}

// Runs f from a timer every millisecond while the window's chain runs in
// its own waits; f returns true when it has done its part.
class Wache {
public:
    explicit Wache(std::function<bool()> f) : m_f(std::move(f))
    {
        QObject::connect(&m_takt, &QTimer::timeout, [this] {
            if (m_f())
                m_takt.stop();
        });
        m_takt.start(1);
    }
    bool fertig() const { return !m_takt.isActive(); }

private:
    std::function<bool()> m_f;
    QTimer m_takt;
};

// One window of the table, loaded in a fresh working folder whose INI leads
// its port list to the simulated device.
class Fensterfixture {
protected:
    void einrichten(const std::string& name)
    {
        this->name = name;
        b = bedienungFuer(name);
        ordner.useAsProgramFolder();
        ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"),
                     "[COMPORT]\r\n" + b->angaben().iniSchluessel.toLatin1() + "=7\r\n");
        scripted().clear();
    }

    // The enabled state of the window's chain and port buttons ("-": none).
    QString knopfzustand()
    {
        QString s;
        for (Knopf k : alleKnoepfe) {
            QPushButton* p = b->knopf(k);
            s += p ? (p->isEnabled() ? QLatin1Char('1') : QLatin1Char('0')) : QLatin1Char('-');
        }
        return s;
    }

    // Connects and uploads, then notes the buttons as a plain Disconnect
    // leaves them, and connects and uploads again: the window ready for a
    // fault, with its device log empty.
    void bereit()
    {
        ASSERT_TRUE(b->verbinden()) << meldungstexte().toStdString();
        ASSERT_TRUE(b->hochladen()) << meldungstexte().toStdString();
        uploadRahmen = rahmenbytes(b->sim().frames());
        b->knopf(Knopf::Trennen)->click();
        ASSERT_FALSE(b->fenster()->PortOffen);
        getrennt = knopfzustand();
        ASSERT_TRUE(b->verbinden()) << meldungstexte().toStdString();
        ASSERT_TRUE(b->hochladen()) << meldungstexte().toStdString();
        leereLog();
    }

    void leereLog()
    {
        b->sim().leereLog();
        empfangenBeiLeeren = b->sim().verkehr().empfangen;
    }

    // Sets up the fullest download and runs it once; its frames are noted.
    void vollerDownload()
    {
        if (b->angaben().vollerDownload)
            b->angaben().vollerDownload(b->fenster(), ordner);
        leereLog();
        scripted().clear();
        b->knopf(Knopf::Download)->click();
        ASSERT_EQ(meldungstexte(), QString());
        downloadRahmen = rahmenbytes(b->sim().frames());
        ASSERT_FALSE(downloadRahmen.isEmpty());
        leereLog();
    }

    // Every byte the device received since the log was emptied belongs to a
    // whole frame: STX, the length of its letter, ETX.
    void rahmenGanz()
    {
        DeviceSim& sim = b->sim();
        auto summe = [&] {
            qint64 n = sim.offen().size();
            for (const DeviceSim::Frame& f : sim.frames())
                n += f.bytes.size();
            return n;
        };
        plat::waitFor([&] { return summe() == sim.verkehr().empfangen - empfangenBeiLeeren; }, 5000);
        EXPECT_EQ(summe(), sim.verkehr().empfangen - empfangenBeiLeeren) << "bytes outside any frame";
        EXPECT_EQ(sim.offen(), QByteArray()) << "a frame begun and never finished";
        const Familie f = b->modell().familie();
        for (const DeviceSim::Frame& r : sim.frames()) {
            const QByteArray& x = r.bytes;
            EXPECT_TRUE(x.startsWith('\x02') && x.endsWith('\x03') && x.size() == rahmenlaenge(f, x))
                << "half a frame: " << x.toHex(' ').toStdString();
        }
    }

    // The device has sent the whole flood answering `rahmen`, and the line
    // has gone quiet at the window's port: no byte of the flood is still on
    // its way (a pseudo-terminal hands written bytes on a little later, on a
    // busy machine much later) when the next upload empties the input.
    void flutVorbei(const QByteArray& rahmen)
    {
        ASSERT_TRUE(plat::waitFor(
            [&] {
                for (const DeviceSim::Frame& f : b->sim().frames())
                    if (f.bytes == rahmen && f.antwortEndeUs > 0)
                        return true;
                return false;
            },
            20000));
        plat::SerialControl* port = b->fenster()->MSComm1;
        int vorher = -1;
        ASSERT_TRUE(plat::waitFor(
            [&] {
                const int jetzt = port->inBufferCount();
                const bool ruhig = jetzt == vorher;
                vorher = jetzt;
                return ruhig;
            },
            20000, {}, 150));
    }

    // The chain has returned (the caller's click did) and the event loop
    // runs: a zero timer fires.
    static bool schleifeLaeuft()
    {
        QObject ziel; // a timer still pending when the wait gives up goes with it
        bool gefeuert = false;
        QTimer::singleShot(0, &ziel, [&] { gefeuert = true; });
        return plat::waitFor([&] { return gefeuert; }, 10000);
    }

    // What every fault ends with: the frames whole, the event loop running,
    // Disconnect giving the disconnected buttons, and a fresh device read.
    void nachher()
    {
        rahmenGanz();
        EXPECT_TRUE(schleifeLaeuft());
        scripted().clear();
        b->knopf(Knopf::Trennen)->click();
        EXPECT_FALSE(b->fenster()->PortOffen);
        EXPECT_FALSE(b->fenster()->MSComm1->portOpen());
        EXPECT_EQ(knopfzustand(), getrennt);
        EXPECT_EQ(meldungstexte(), QString());

        b->neuesGeraet();
        scripted().clear();
        ASSERT_TRUE(b->verbinden()) << meldungstexte().toStdString();
        EXPECT_TRUE(b->hochladen()) << meldungstexte().toStdString();
        b->knopf(Knopf::Trennen)->click();
        EXPECT_EQ(knopfzustand(), getrennt);
    }

    // The device stays silent on this frame (a query or a record), so the
    // chain waits its full deadline there: the cut lands in that wait.
    void stumm(const QByteArray& frame) { b->sim().setAntwort(frame, DeviceSim::Antwort()); }
    // The device answers this frame as usual, but only after ms.
    void spaet(const QByteArray& frame, int ms)
    {
        std::optional<DeviceSim::Antwort> a;
        if (frame.size() > 2 && frame.at(1) == '?')
            a = b->modell().antwortAuf(frame);
        else
            a = DeviceSim::Antwort(QByteArray(1, DeviceLink::ACK));
        ASSERT_TRUE(a && !a->stuecke.isEmpty()) << frame.toHex(' ').toStdString();
        a->stuecke.first().pauseVorherMs += ms;
        b->sim().setAntwort(frame, *a);
    }
    // How many frames the device has received when it receives this one of
    // a chain's frames (its first occurrence).
    static int bisEinschliesslich(const QList<QByteArray>& rahmen, int index)
    {
        return int(rahmen.indexOf(rahmen.at(index))) + 1;
    }

    // The download button after a failed upload: off, or as it was in the
    // windows whose failed upload leaves every control as it stood.
    bool downloadNachFehlschlag(bool vorher) const
    {
        for (const char* n : uploadLaesstSteuerelemente)
            if (name == n)
                return vorher;
        return false;
    }
    // What a download shows when it stops at this frame: the row's texts,
    // led by a text naming the entry in the windows that name a lost wheel
    // table entry.
    void pruefeDownloadabbruch(const QByteArray& frame)
    {
        const QStringList ende = b->meldungen(b->angaben().downloadAbbruch);
        const QStringList t = scripted().texts();
        bool nennt = false;
        for (const char* n : nenntTabelleneintrag)
            nennt |= name == n && frame.size() == 5 && (frame.at(1) == 'I' || frame.at(1) == 'A');
        if (!nennt) {
            EXPECT_EQ(t, ende);
            return;
        }
        ASSERT_EQ(t.size(), ende.size() + 1) << meldungstexte().toStdString();
        EXPECT_EQ(t.mid(1), ende);
        EXPECT_TRUE(t.first().endsWith(QStringLiteral(" Index %1").arg(quint8(frame.at(2)))))
            << t.first().toStdString();
        EXPECT_TRUE(t.first().contains(frame.at(1) == 'I' ? QStringLiteral("inner") : QStringLiteral("äusser")))
            << t.first().toStdString();
    }

    // The texts an upload shows when its identity step gets no identity:
    // the window's no-answer text, then the upload's failure texts.
    QStringList ohneKennung() { return b->meldungen(QList<int>{4} + b->angaben().uploadAbbruch); }

    // Windows whose failed upload leaves every control as it stood.
    static constexpr const char* uploadLaesstSteuerelemente[] = {"powerswitch_v1"};
    // Windows that name a wheel-table entry without acknowledgement (letter,
    // index) before their failure texts.
    static constexpr const char* nenntTabelleneintrag[] = {"fahrtregler_beetle1"};

    std::string name;
    TempFolder ordner;
    std::unique_ptr<Fensterbedienung> b;
    QString getrennt;
    QList<QByteArray> uploadRahmen;
    QList<QByteArray> downloadRahmen;
    qint64 empfangenBeiLeeren = 0;
};

// ---- Faults of the line, per window ----------------------------------------------

class Stoerfall : public Fensterfixture, public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override { einrichten(GetParam()); }
    void TearDown() override { b.reset(); }
};

TEST_P(Stoerfall, GeraetVerschwindetMittenImDownload)
{
    bereit();
    vollerDownload();
    // Half-way through, the device takes a frame and is gone.
    const QByteArray frame = downloadRahmen.at(int(downloadRahmen.size() - 1) / 2);
    const int n = bisEinschliesslich(downloadRahmen, int(downloadRahmen.size() - 1) / 2);
    stumm(frame);
    Wache wache([&] {
        if (b->sim().frames().size() < n)
            return false;
        b->sim().trennen();
        return true;
    });
    scripted().clear();
    b->knopf(Knopf::Download)->click();
    ASSERT_TRUE(wache.fertig());
    EXPECT_EQ(b->sim().frames().size(), n);
    pruefeDownloadabbruch(frame);
    EXPECT_FALSE(b->fenster()->MSComm1->portOpen());
    nachher();
}

TEST_P(Stoerfall, GeraetVerschwindetMittenImUpload)
{
    bereit();
    // The device is gone while the third query (after the identity and the
    // date) waits for its reply.
    ASSERT_GE(uploadRahmen.size(), 3);
    const int n = bisEinschliesslich(uploadRahmen, 2);
    stumm(uploadRahmen.at(2));
    Wache wache([&] {
        if (b->sim().frames().size() < n)
            return false;
        b->sim().trennen();
        return true;
    });
    const bool download = b->knopf(Knopf::Download)->isEnabled();
    scripted().clear();
    b->knopf(Knopf::Upload)->click();
    ASSERT_TRUE(wache.fertig());
    EXPECT_EQ(b->sim().frames().size(), n);
    EXPECT_EQ(scripted().texts(), b->meldungen(b->angaben().uploadAbbruch));
    EXPECT_EQ(b->knopf(Knopf::Download)->isEnabled(), downloadNachFehlschlag(download));
    EXPECT_FALSE(b->fenster()->MSComm1->portOpen());
    nachher();
}

TEST_P(Stoerfall, PortEntferntWaehrendVerbunden)
{
    bereit();
    b->sim().trennen();
    b->portEntfernt();
    // The window notices in its event loop.
    EXPECT_TRUE(plat::waitFor([&] { return !b->fenster()->MSComm1->portOpen(); }, 10000));
    EXPECT_TRUE(b->fenster()->PortOffen); // until the user disconnects

    const bool download = b->knopf(Knopf::Download)->isEnabled();
    scripted().clear();
    b->knopf(Knopf::Upload)->click();
    EXPECT_EQ(scripted().texts(), ohneKennung());
    EXPECT_EQ(b->knopf(Knopf::Download)->isEnabled(), downloadNachFehlschlag(download));
    EXPECT_TRUE(schleifeLaeuft());

    b->knopf(Knopf::Trennen)->click();
    EXPECT_EQ(knopfzustand(), getrennt);
    scripted().clear();
    EXPECT_FALSE(b->verbinden()); // the port leads nowhere
    EXPECT_EQ(scripted().texts(), b->meldungen({3}));
    EXPECT_EQ(knopfzustand(), getrennt);
    rahmenGanz();
    scripted().clear();

    b->neuesGeraet();
    ASSERT_TRUE(b->verbinden()) << meldungstexte().toStdString();
    EXPECT_TRUE(b->hochladen()) << meldungstexte().toStdString();
    b->knopf(Knopf::Trennen)->click();
    EXPECT_EQ(knopfzustand(), getrennt);
}

TEST_P(Stoerfall, EineSekundeZufallsbytesAufDieKennung)
{
    bereit();
    b->modell().setAntwort('V', DeviceSim::Antwort::zufallsflut(1000, 32));
    const bool download = b->knopf(Knopf::Download)->isEnabled();
    scripted().clear();
    b->knopf(Knopf::Upload)->click();
    // No identity is read from noise: a framed piece of it is a wrong
    // identity, else none came; then the upload's failure texts.
    const QStringList t = scripted().texts();
    const QStringList ende = b->meldungen(b->angaben().uploadAbbruch);
    ASSERT_EQ(t.size(), 1 + ende.size()) << meldungstexte().toStdString();
    EXPECT_TRUE(t.first() == b->fenster()->Meldung(4) || t.first().startsWith(b->fenster()->Meldung(5)))
        << t.first().toStdString();
    EXPECT_EQ(t.mid(1), ende);
    EXPECT_EQ(b->knopf(Knopf::Download)->isEnabled(), downloadNachFehlschlag(download));
    EXPECT_TRUE(schleifeLaeuft());

    // The window idles through the rest of the flood, then reads the device
    // that behaves again.
    flutVorbei(b->modell().abfrage('V'));
    b->modell().keinFehler('V');
    EXPECT_TRUE(b->hochladen()) << meldungstexte().toStdString();

    // The same on the step after the date: what the window takes from the
    // noise is its acceptance's business, but it comes back from it.
    ASSERT_GE(uploadRahmen.size(), 3);
    const QByteArray dritte = uploadRahmen.at(2);
    b->sim().setAntwort(dritte, DeviceSim::Antwort::zufallsflut(1000, 32));
    leereLog();
    scripted().clear();
    b->knopf(Knopf::Upload)->click();
    EXPECT_TRUE(schleifeLaeuft());
    flutVorbei(dritte);
    b->sim().entferneAntwort(dritte);
    EXPECT_TRUE(b->hochladen()) << meldungstexte().toStdString();
    nachher();
}

INSTANTIATE_TEST_SUITE_P(stoerfaelle, Stoerfall, ::testing::ValuesIn(fensternamen()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// ---- The user during a chain, per window and chain ----------------------------------

using Fensterkette = std::tuple<std::string, Knopf>;

class Kettenstoerung : public Fensterfixture, public ::testing::TestWithParam<Fensterkette> {
protected:
    void SetUp() override
    {
        einrichten(std::get<0>(GetParam()));
        kette = std::get<1>(GetParam());
        ASSERT_NE(b->knopf(kette), nullptr) << "the row names a chain the window does not have";
        bereit();
        if (HasFatalFailure())
            return;
        // Each chain once as it runs without interference, for its frames.
        if (kette == Knopf::Download) {
            vollerDownload();
        } else if (kette == Knopf::Status) {
            b->knopf(Knopf::Status)->setEnabled(true);
        } else if (kette == Knopf::Remote && b->angaben().remoteVorbereiten) {
            b->angaben().remoteVorbereiten(b->fenster());
        }
        if (kette == Knopf::Upload) {
            vorbild = uploadRahmen;
        } else if (kette == Knopf::Download) {
            vorbild = downloadRahmen;
        } else {
            leereLog();
            scripted().clear();
            b->knopf(kette)->click();
            ASSERT_EQ(meldungstexte(), QString());
            vorbild = rahmenbytes(b->sim().frames());
            if (kette == Knopf::Status)
                b->knopf(Knopf::Status)->setEnabled(true);
        }
        ASSERT_FALSE(vorbild.isEmpty());
        verbunden = knopfzustand();
        leereLog();
    }
    void TearDown() override { b.reset(); }

    // The frame of the chain in whose wait it is cut: the third of an upload
    // (after the identity and the date), the middle one of a download, the
    // first of the others.
    int schnitt() const
    {
        if (kette == Knopf::Upload)
            return std::min(2, int(vorbild.size()) - 1);
        if (kette == Knopf::Download)
            return int(vorbild.size() - 1) / 2;
        return 0;
    }
    QStringList abbruchtexte()
    {
        const Fensterangaben& a = b->angaben();
        switch (kette) {
        case Knopf::Upload: return b->meldungen(a.uploadAbbruch);
        case Knopf::Download: return b->meldungen(a.downloadAbbruch);
        case Knopf::Status: return b->meldungen(a.statusAbbruch);
        case Knopf::Remote: return b->meldungen(a.remoteAbbruch);
        default: return {};
        }
    }
    bool wartet() { return b->fenster()->Link().wartet(); }

    Knopf kette = Knopf::Upload;
    QList<QByteArray> vorbild;
    QString verbunden;
};

TEST_P(Kettenstoerung, TrennenWaehrendSieWartet)
{
    // The device keeps quiet on that frame; Disconnect is clicked while the
    // chain waits for it.
    const int n = bisEinschliesslich(vorbild, schnitt());
    stumm(vorbild.at(schnitt()));
    Wache wache([&] {
        if (b->sim().frames().size() < n || !wartet())
            return false;
        b->knopf(Knopf::Trennen)->click();
        return true;
    });
    scripted().clear();
    b->knopf(kette)->click();
    ASSERT_TRUE(wache.fertig());
    EXPECT_EQ(b->sim().frames().size(), n) << "frames after Disconnect";
    if (kette == Knopf::Download)
        pruefeDownloadabbruch(vorbild.at(schnitt()));
    else
        EXPECT_EQ(scripted().texts(), abbruchtexte());
    EXPECT_FALSE(b->fenster()->PortOffen);
    EXPECT_FALSE(b->fenster()->MSComm1->portOpen());
    EXPECT_TRUE(schleifeLaeuft());
    EXPECT_EQ(knopfzustand(), getrennt) << "the buttons after the chain";
    nachher();
}

TEST_P(Kettenstoerung, ZweiterKlickWaehrendSieWartet)
{
    // A second click while the chain waits for its first reply, and one
    // while it waits half-way; those replies come late, so the clicks land
    // in the waits.
    const int mitte = int(vorbild.size() - 1) / 2;
    const int punkte[2] = {bisEinschliesslich(vorbild, 0), bisEinschliesslich(vorbild, mitte)};
    spaet(vorbild.at(0), 150);
    spaet(vorbild.at(mitte), 150);
    int klicks = 0;
    Wache wache([&] {
        if (!wartet() || b->sim().frames().size() < punkte[klicks])
            return false;
        b->knopf(kette)->click();
        return ++klicks == 2 || punkte[1] <= punkte[0];
    });
    scripted().clear();
    b->knopf(kette)->click();
    EXPECT_TRUE(wache.fertig());
    EXPECT_EQ(meldungstexte(), QString());
    EXPECT_EQ(rahmenbytes(b->sim().frames()), vorbild) << "another chain ran inside the first";
    EXPECT_TRUE(schleifeLaeuft());
    EXPECT_TRUE(b->fenster()->MSComm1->portOpen());
    EXPECT_EQ(knopfzustand(), verbunden);
    nachher();
}

std::vector<Fensterkette> fensterketten()
{
    std::vector<Fensterkette> v;
    for (const Fenstereintrag& e : fenstertafel())
        for (Knopf k : e.ketten)
            v.emplace_back(e.name, k);
    return v;
}

INSTANTIATE_TEST_SUITE_P(stoerfaelle, Kettenstoerung, ::testing::ValuesIn(fensterketten()),
                         [](const ::testing::TestParamInfo<Fensterkette>& i) {
                             return std::get<0>(i.param) + "_" + knopfname(std::get<1>(i.param));
                         });

} // namespace

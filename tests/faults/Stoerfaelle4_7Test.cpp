// Faults from the line, the disk and the user's files on the real 4_7 window:
// a device that goes away in the middle of a download or while the port is
// idle, a device that floods the line, an INI file that cannot be written,
// is missing or holds a line of a megabyte, and curve files that are binary
// or huge. Nothing may crash, hang or corrupt what is stored, and the window
// must stay usable afterwards. (What these cost in CPU time is measured by
// the exchange benchmark.)
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"
#include "devices/fahrtregler4_7/AmGeraet4_7.h"

#include "app/core/Disk.h"
#include "app/core/Grund.h"
#include "platform/Clock.h"
#include "platform/SerialControl.h"
#include "sim/Sim4_7.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTimer>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <memory>
#include <vector>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <atomic>
#include <chrono>
#include <thread>
#include <unistd.h>

namespace {

const QString getrennt = QStringLiteral("111000001");

class Stoerfall4_7 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner.useAsProgramFolder();
        ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\nFAHRTREGLER=7\r\n");
        zeigeAuf(geraet->slavePath());
    }
    void TearDown() override { fensterSchliessen(w); }
    void zeigeAuf(const QString& pfad)
    {
        plat::SerialControl::setResolver([pfad](int) { return pfad; });
    }
    // Loads the window and connects with its own Connect button.
    void verbinden()
    {
        w = plat::Forms::instance<Fahrtregler4_7>();
        scripted().clear();
        plat::setComboText(w->Combo1, QStringLiteral("COM7"));
        w->Command2->click();
        ASSERT_TRUE(w->PortOffen);
        ASSERT_TRUE(w->MSComm1->portOpen());
    }
    void hochladen()
    {
        scripted().clear();
        w->Command3->click();
    }
    bool hochgeladen() const { return scripted().texts().isEmpty() && w->Command4->isEnabled(); }

    TempFolder ordner;
    std::unique_ptr<Sim4_7> geraet = std::make_unique<Sim4_7>();
    Fahrtregler4_7* w = nullptr;
};

// ---- The device goes away ---------------------------------------------------

TEST_F(Stoerfall4_7, DeviceVanishingInTheMiddleOfADownloadEndsItWithTheNoAcknowledgementMessage)
{
    verbinden();
    geraet->sim().setByteAbstandUs(1040); // a real line's pace, so the cut lands mid-way
    hochladen();
    ASSERT_TRUE(hochgeladen());
    QByteArray kurve;
    for (int n = 1; n <= 41; ++n)
        kurve += QByteArray::number(n * 6) + "\r\n";
    ordner.write(QStringLiteral("Motorkennlinien/k.txt"), kurve);
    plat::setComboText(w->Combo2, QStringLiteral("k.txt"));
    w->Command5->click();
    w->Check5->setChecked(true);
    geraet->sim().leereLog();

    // The device is pulled after the tenth curve point.
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        int punkte = 0;
        for (const DeviceSim::Frame& f : geraet->sim().frames())
            punkte += f.bytes.size() > 1 && f.bytes.at(1) == 'K';
        if (punkte >= 10) {
            wache.stop();
            geraet->sim().trennen();
        }
    });
    wache.start(1);
    scripted().clear();
    w->Command4->click();
    EXPECT_EQ(scripted().texts(), QStringList{w->Meldung(19)});
    EXPECT_FALSE(w->Label7->text().endsWith(w->Meldung(18)));
    EXPECT_FALSE(w->MSComm1->portOpen());

    // Disconnect puts the frame back to its disconnected state and stores the port.
    w->Command6->click();
    EXPECT_FALSE(w->PortOffen);
    EXPECT_EQ(knopfzustand(w), getrennt);
    EXPECT_EQ(ordner.read(QStringLiteral("ZUL_KES_Tools.Ini")), QByteArray("[COMPORT]\r\nFAHRTREGLER=7\r\n"));

    // A device plugged in again is read as usual.
    geraet = std::make_unique<Sim4_7>();
    zeigeAuf(geraet->slavePath());
    scripted().clear();
    w->Command2->click();
    ASSERT_TRUE(w->PortOffen);
    hochladen();
    EXPECT_TRUE(hochgeladen()) << scripted().texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(Stoerfall4_7, PortRemovedWhileConnectedFailsTheNextUploadCleanly)
{
    verbinden();
    geraet->sim().trennen();
    zeigeAuf(QStringLiteral("/nonexistent/zul-removed-port"));
    plat::waitMs(50); // the window notices in its event loop

    hochladen();
    EXPECT_EQ(scripted().texts(), (QStringList{w->Meldung(4), w->Meldung(9)}));
    EXPECT_FALSE(w->Command4->isEnabled());

    w->Command6->click();
    EXPECT_EQ(knopfzustand(w), getrennt);
    scripted().clear();
    w->Command2->click(); // the port is gone
    EXPECT_FALSE(w->PortOffen);
    EXPECT_EQ(scripted().texts(), QStringList{w->Meldung(3)});
    EXPECT_EQ(knopfzustand(w), getrennt);
}

// ---- A device that floods the line -------------------------------------------

DeviceSim::Antwort flut(int ms, int bytesProMs)
{
    DeviceSim::Antwort a;
    QRandomGenerator zufall(4711);
    for (int i = 0; i < ms; ++i) {
        QByteArray b(bytesProMs, '\0');
        for (char& c : b)
            c = char(zufall.bounded(256));
        a.stuecke << DeviceSim::Stueck{1, b};
    }
    return a;
}

// The simulator reports an answer as written when its last piece is out.
bool flutGesendet(DeviceSim& sim, char c)
{
    for (const DeviceSim::Frame& f : sim.frames())
        if (f.bytes == Sim4_7::abfrage(c) && f.antwortEndeUs > 0)
            return true;
    return false;
}

TEST_F(Stoerfall4_7, AFloodOfRandomBytesFailsTheUploadAndTheWindowRecovers)
{
    verbinden();
    for (char c : {'V', 'S'}) {
        SCOPED_TRACE(c);
        geraet->setAntwort(c, flut(1000, 32));
        geraet->sim().leereLog();
        hochladen();
        if (c == 'V') {
            // No identity can be read from noise: the upload stops with its messages.
            EXPECT_EQ(scripted().texts().size(), 2);
            EXPECT_EQ(scripted().texts().value(1), w->Meldung(9));
            EXPECT_FALSE(w->Command4->isEnabled());
        }
        // Later steps take what their acceptance allows (a framed buffer with
        // another letter is parsed as the battery record): not checked here.
        // Sit out the rest of the flood with the window idle, until the
        // device reports it has sent all of it.
        ASSERT_TRUE(plat::waitFor([&] { return flutGesendet(geraet->sim(), c); }, 10000));

        // The device behaves again: the same window reads it.
        if (c == 'V')
            geraet->setKennung("ZUL-FIRMEX60");
        else
            geraet->setSatz(c, Sim4_7::standardDaten(c));
        hochladen();
        EXPECT_TRUE(hochgeladen()) << scripted().texts().join(QLatin1Char('|')).toStdString();
    }
}

// ---- The INI file ----------------------------------------------------------------

// Makes a file unchangeable even for root (the immutable attribute), or
// read-only by its mode for anyone else. False when neither works here.
bool schreibschutz(const QString& pfad, bool an)
{
    QFile::setPermissions(pfad, an ? QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther
                                   : QFile::ReadOwner | QFile::WriteOwner);
    if (::geteuid() != 0)
        return true;
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = an ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

TEST_F(Stoerfall4_7, AReadOnlyIniFileIsReportedAndStaysWhole)
{
    const QString ini = ordner.file(QStringLiteral("ZUL_KES_Tools.Ini"));
    const QByteArray vorher = ordner.read(QStringLiteral("ZUL_KES_Tools.Ini"));
    if (!schreibschutz(ini, true))
        GTEST_SKIP() << "no way to make a file read-only here";
    struct Aufheben {
        QString p;
        ~Aufheben() { schreibschutz(p, false); }
    } aufheben{ini};

    verbinden();
    hochladen();
    EXPECT_TRUE(hochgeladen());
    scripted().clear();
    w->Command6->click(); // stores the port number
    EXPECT_FALSE(w->PortOffen);
    EXPECT_EQ(knopfzustand(w), getrennt);
    ASSERT_EQ(scripted().texts().size(), 1);
    EXPECT_TRUE(scripted().texts().first().contains(QStringLiteral("nicht abgespeichert")));
    EXPECT_EQ(ordner.read(QStringLiteral("ZUL_KES_Tools.Ini")), vorher);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"ZUL_KES_Tools.Ini"});
}

TEST_F(Stoerfall4_7, AMissingIniFileGivesTheDefaultPortAndIsCreated)
{
    QFile::remove(ordner.file(QStringLiteral("ZUL_KES_Tools.Ini")));
    w = plat::Forms::instance<Fahrtregler4_7>();
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("COM2"));
    QString wert;
    EXPECT_TRUE(LeseIniWertStill(QStringLiteral("COMPORT"), QStringLiteral("FAHRTREGLER"), wert));
    EXPECT_EQ(wert, QStringLiteral("2"));
    scripted().clear();
    w->Command2->click();
    ASSERT_TRUE(w->PortOffen);
    hochladen();
    EXPECT_TRUE(hochgeladen());
}

TEST_F(Stoerfall4_7, AnIniLineOfAMegabyteIsReadAndKeptByteForByte)
{
    QByteArray lang(1 << 20, 'x');
    for (int i = 0; i < lang.size(); i += 97)
        lang[i] = char('a' + i % 26);
    const QByteArray ende = "[COMPORT]\r\nFAHRTREGLER=7\r\n";
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[ALT]\r\nNOTIZ=" + lang + "\r\n" + lang + "\r\n" + ende);

    verbinden();
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("COM7"));
    plat::setComboText(w->Combo1, QStringLiteral("COM5"));
    w->Command6->click(); // disconnect: stores COM5
    EXPECT_EQ(ordner.read(QStringLiteral("ZUL_KES_Tools.Ini")),
              "[ALT]\r\nNOTIZ=" + lang + "\r\n" + lang + "\r\n[COMPORT]\r\nFAHRTREGLER=5\r\n");

    // A value of a megabyte under the window's own key is no port number.
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\nFAHRTREGLER=" + lang + "\r\n");
    plat::Forms::unload<Fahrtregler4_7>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w = plat::Forms::instance<Fahrtregler4_7>();
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("COM2"));
    EXPECT_EQ(ordner.read(QStringLiteral("ZUL_KES_Tools.Ini")), QByteArray("[COMPORT]\r\nFAHRTREGLER=2\r\n"));
}

// ---- Curve files -------------------------------------------------------------------

TEST_F(Stoerfall4_7, BinaryAndHugeCurveFilesAreReadBoundedWhileTheWindowRuns)
{
    QByteArray binaer(64 * 1024, '\0');
    QRandomGenerator zufall(99);
    for (char& c : binaer)
        c = char(zufall.bounded(256));
    binaer.prepend("12\r\n34\r\n");
    binaer[8] = '\0';
    ordner.write(QStringLiteral("Motorkennlinien/binaer.txt"), binaer);

    QByteArray zahlen;
    std::vector<short> erste;
    while (zahlen.size() < 10 * 1024 * 1024) {
        const int v = zahlen.size() % 256;
        if (erste.size() < 41)
            erste.push_back(short(v));
        zahlen += QByteArray::number(v) + "\r\n";
    }
    ordner.write(QStringLiteral("Motorkennlinien/gross.txt"), zahlen);
    ordner.write(QStringLiteral("Motorkennlinien/zeile.txt"), QByteArray(10 * 1024 * 1024, '7'));

    w = plat::Forms::instance<Fahrtregler4_7>();
    EXPECT_EQ(w->Combo2->count(), 3);

    struct Fall {
        const char* name;
        int anzahl;
    };
    for (const Fall& f : {Fall{"binaer.txt", 2}, Fall{"gross.txt", 41}, Fall{"zeile.txt", 0}}) {
        SCOPED_TRACE(f.name);
        // A timer of the window system keeps running while the file is read.
        int ticks = 0;
        QTimer takt;
        QObject::connect(&takt, &QTimer::timeout, [&] { ++ticks; });
        takt.start(0);
        plat::setComboText(w->Combo2, QString::fromLatin1(f.name));
        w->Command5->click();
        plat::waitMs(20);
        EXPECT_GT(ticks, 0);
        EXPECT_EQ(w->SollAnzahl, f.anzahl);
        if (f.anzahl == 41)
            EXPECT_EQ(std::vector<short>(w->SollKennlinie.begin() + 1, w->SollKennlinie.begin() + 42), erste);
        if (f.anzahl == 2)
            EXPECT_EQ(std::vector<short>(w->SollKennlinie.begin() + 1, w->SollKennlinie.begin() + 3),
                      (std::vector<short>{12, 34}));
    }
}

TEST_F(Stoerfall4_7, ATypedNameOfAPipeInTheCurveFolderDoesNotBlockTheWindow)
{
    QDir().mkpath(ordner.file(QStringLiteral("Motorkennlinien")));
    const QByteArray rohr = QFile::encodeName(ordner.file(QStringLiteral("Motorkennlinien/rohr.txt")));
    ASSERT_EQ(::mkfifo(rohr.constData(), 0600), 0);
    // Should the window block on the pipe, a writer comes after two seconds
    // so that the test ends and reports it.
    // It opens the pipe for writing only when the window holds it open for
    // reading, that is, when the window was stuck on it.
    std::atomic<bool> fertig{false};
    std::atomic<bool> gerettet{false};
    std::thread retter([rohr, &fertig, &gerettet] {
        for (int i = 0; i < 200 && !fertig; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const int fd = ::open(rohr.constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            gerettet = true;
            ::close(fd);
        }
    });
    w = plat::Forms::instance<Fahrtregler4_7>();
    plat::setComboText(w->Combo2, QStringLiteral("rohr.txt"));
    w->Command5->click();
    EXPECT_EQ(w->SollAnzahl, 0);
    fertig = true;
    retter.join();
    EXPECT_FALSE(gerettet) << "the window waited for a writer on the pipe";
}

} // namespace

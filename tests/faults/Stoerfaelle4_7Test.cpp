// Faults from the disk and the user's files on the real 4_7 window: an INI
// file that cannot be written, is missing or holds a line of a megabyte, and
// curve files that are binary or huge. Nothing may crash, hang or corrupt
// what is stored, and the window must stay usable afterwards. (The faults of
// the line run on every window in StoerfaelleTest.cpp; what these cost in CPU
// time is measured by the exchange benchmark.)
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"
#include "devices/windows/fahrtregler4_7/AmGeraet4_7.h"

#include "app/core/Disk.h"
#include "app/core/Grund.h"
#include "platform/Clock.h"
#include "platform/SerialControl.h"
#include "devices/windows/fahrtregler4_7/Sim4_7.h"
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
        if (f.anzahl == 41) {
            EXPECT_EQ(std::vector<short>(w->SollKennlinie.begin() + 1, w->SollKennlinie.begin() + 42), erste);
        }
        if (f.anzahl == 2) {
            EXPECT_EQ(std::vector<short>(w->SollKennlinie.begin() + 1, w->SollKennlinie.begin() + 3),
                      (std::vector<short>{12, 34}));
        }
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

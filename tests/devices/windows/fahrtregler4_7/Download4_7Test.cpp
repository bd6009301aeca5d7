// The download of the 4_7 window end to end: the window's own serial control
// on a pseudo-terminal, the simulated controller on the other side checking
// every byte it receives.
#include "AmGeraet4_7.h"
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"

#include "devices/chassis/StatusWindow.h"
#include "platform/SerialControl.h"
#include "devices/windows/fahrtregler4_7/Sim4_7.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

QByteArray hexDownload(const char* h)
{
    return QByteArray::fromHex(h);
}

// Record frame: 0x02, the letter, the data bytes, then 0x03. Nine data bytes give a 12-byte frame.
QByteArray satz(char letter, const QByteArray& daten)
{
    return QByteArray(1, '\x02') + letter + daten + QByteArray(1, '\x03');
}

// Five-byte curve-point frame: 0x02, letter, index, value, 0x03. Index and value are cut to a
// char.
QByteArray punkt(char letter, int index, int wert)
{
    QByteArray f(1, '\x02');
    f.append(letter).append(char(index)).append(char(wert)).append('\x03');
    return f;
}

// Fixture: the window's port is opened straight onto the simulated device and the download button
// is enabled. The factory-state box is cleared, and the dialog texts and device log are emptied,
// so checks see only the download itself.
class Download4_7 : public AmGeraet4_7 {
protected:
    void SetUp() override
    {
        AmGeraet4_7::SetUp();
        ASSERT_TRUE(portOeffnen());
        w->Command4->setEnabled(true);
        w->Check2->setChecked(false); // a device with its own values
        scripted().clear();
        geraet.sim().leereLog();
    }

    // The click returns only after the whole exchange, so the elapsed time includes waits for
    // acknowledgements; the 1000 ms checks rely on this.
    qint64 herunterladen()
    {
        QElapsedTimer t;
        t.start();
        w->Command4->click();
        return t.elapsed();
    }

    // A curve file of n points (value 5 * i + 3) read into the window.
    void dateikurve(int n)
    {
        QByteArray b = "; Testkurve\r\n";
        for (int i = 1; i <= n; ++i)
            b += QByteArray::number((5 * i + 3) & 0xFF) + "\r\n";
        ordner.write(QStringLiteral("Motorkennlinien/test.txt"), b);
        plat::setComboText(w->Combo2, QStringLiteral("test.txt"));
        w->Command5->click();
        // Loading the file caps the point count at 41.
        ASSERT_EQ(w->SollAnzahl, std::min(n, 41));
    }

    void eigenerKreuzmischer()
    {
        // Option1(1) leaves tank steering, and clearing Check8 switches on the window's own cross
        // mixer.
        w->Option1(1)->setChecked(true);
        w->Check8->setChecked(false);
        ASSERT_TRUE(w->KreuzmischerAktiv);
    }

    QList<QByteArray> empfangen()
    {
        QList<QByteArray> l;
        for (const DeviceSim::Frame& f : geraet.sim().frames())
            l << f.bytes;
        return l;
    }
    // Byte 1 of each frame is its letter, read right after the 0x02.
    QString buchstaben()
    {
        QString s;
        for (const QByteArray& f : empfangen())
            s += QLatin1Char(f.at(1));
        return s;
    }
    // The frames of one letter, in order.
    QList<QByteArray> von(char letter)
    {
        QList<QByteArray> l;
        for (const QByteArray& f : empfangen())
            if (f.at(1) == letter)
                l << f;
        return l;
    }
    // Expected status line: a space, Meldung(0), the formatted label, three spaces, then the bytes
    // in hex.
    QString zeile(const QString& label, const QByteArray& bytes) const
    {
        return QLatin1Char(' ') + w->Meldung(0) + StatusWindow::teileBeschriftung(label) + QStringLiteral("   ")
               + StatusWindow::hexBytes(bytes);
    }

};

// When the device never acknowledges P, only P is sent and every later step logs Fail. The run
// takes at least 1000 ms, shows one message and enables the download button again.
TEST_F(Download4_7, NothingAcknowledgedLeavesSixFailLinesAndTheMessage)
{
    geraet.sim().setQuittung('P', DeviceSim::Quittung::Stille);

    const qint64 ms = herunterladen();

    EXPECT_GE(ms, 1000);
    ASSERT_EQ(empfangen().size(), 1);
    const QByteArray p = empfangen().first();
    EXPECT_EQ(p.left(2), hexDownload("0250"));
    const QString erwartet = zeile(QStringLiteral("Download Motoren: "), p)
                             + zeile(QStringLiteral("Download Waffenkanal:  Fail"), " ")
                             + zeile(QStringLiteral("Download Waffenzeiten: : Fail"), QByteArray())
                             + zeile(QStringLiteral("Download Waffenzeiten: : Fail"), QByteArray())
                             + zeile(QStringLiteral("Download Spannungsueberwachung: : Fail"), " ")
                             + zeile(QStringLiteral("Download Kreuzmischer: : Fail"), " ")
                             + zeile(QStringLiteral("Download Feature: : Fail"), QByteArray());
    EXPECT_EQ(w->Label7->text(), erwartet);
    EXPECT_EQ(scripted().texts(),
              QStringList{QStringLiteral("Der Datenversand wurde vom Fahrtregler nicht quittiert. Das Gerät ist "
                                         "entweder nicht angesteckt oder nicht aktiviert.")});
    EXPECT_TRUE(w->Command4->isEnabled());
}

// Without a curve or cross mixer, exactly one frame each of P, W, T, Z, S, G and F is sent. The
// first status line carries Meldung(10) and the last ends with Meldung(18).
TEST_F(Download4_7, TankSteeringSendsExactlySevenRecords)
{
    herunterladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZSGF"));
    EXPECT_EQ(von('G').first(), satz('G', hexDownload("00ffffffffffffffff")));
    EXPECT_EQ(von('F').first(), hexDownload("0246010203040506070809" "03"));
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
    EXPECT_TRUE(w->Label7->text().startsWith(zeile(w->Meldung(10), von('P').first())));
}

// In factory state, P carries nine zero bytes. W still carries the typed power limit at data byte
// 7 (offset 2 + 6).
TEST_F(Download4_7, FactoryStateSendsTheFactoryMotorRecordAndTheRestAsItIs)
{
    w->Text18(0)->setText(QStringLiteral("50"));
    w->Check2->setChecked(true);
    ASSERT_TRUE(w->Auslieferzustand);

    herunterladen();

    EXPECT_EQ(von('P').first(), satz('P', QByteArray(9, '\0')));
    EXPECT_EQ(von('W').first().at(2 + 6), char(127)); // power limit 50 %
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZSGF"));
}

TEST_F(Download4_7, CrossStickWithAFileCurveOfFortyOnePoints)
{
    dateikurve(41);
    w->Check5->setChecked(true);
    eigenerKreuzmischer();

    herunterladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    // 41 file points go out as K frames, followed by 42 inner and 42 outer table entries with
    // indexes 0 to 41.
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZSG") + QString(41, 'K') + QString(42, 'I') + QString(42, 'A')
                                + QStringLiteral("F"));
    EXPECT_EQ(static_cast<unsigned char>(von('G').first().at(2)), 0xAC);
    const QList<QByteArray> k = von('K'), innen = von('I'), aussen = von('A');
    for (int n = 1; n <= 41; ++n)
        EXPECT_EQ(k[n - 1], punkt('K', n, (5 * n + 3) & 0xFF)) << n;
    for (int i = 0; i <= 41; ++i) {
        EXPECT_EQ(innen[i], punkt('I', i, w->Innen[size_t(i)])) << i;
        EXPECT_EQ(aussen[i], punkt('A', i, w->Aussen[size_t(i)])) << i;
    }
    // Index 41 is compared with both Innen[41] and Innen[31], so these two table entries must be
    // equal.
    EXPECT_EQ(innen[41], punkt('I', 41, w->Innen[31]));
    // The device curve is now the file curve.
    EXPECT_EQ(w->IstAnzahl, 41);
    EXPECT_TRUE(w->KennlinieGueltig);
    // Once every point is acknowledged, the file curve becomes the device curve: 41 points drawn
    // as 40 segments.
    EXPECT_EQ(w->Picture2->segments().size(), 40);
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

TEST_F(Download4_7, DeviceCurveOfAnUploadGivesFortyOneTableEntriesEach)
{
    w->Command3->setEnabled(true);
    w->Command3->click(); // the simulated device has its own mixer, cross-stick steering
    // The upload fills a device curve of 40 points. The download then sends no K frames and 41
    // inner and outer entries (indexes 0 to 40).
    ASSERT_EQ(w->IstAnzahl, 40);
    ASSERT_TRUE(scripted().texts().isEmpty());
    geraet.sim().leereLog();

    herunterladen();

    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZSG") + QString(41, 'I') + QString(41, 'A') + QStringLiteral("F"));
    EXPECT_EQ(von('I').last(), punkt('I', 40, w->Innen[40]));
    EXPECT_TRUE(scripted().texts().isEmpty());
}

TEST_F(Download4_7, CurveTickedWithoutACurveFileShowsItsMessageAndGoesOn)
{
    w->Check5->setEnabled(true);
    w->Check5->setChecked(true);

    herunterladen();

    // A ticked curve with no file loaded shows Meldung(16), skips the K frames and still finishes
    // normally.
    EXPECT_EQ(scripted().texts(), QStringList{w->Meldung(16)});
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZSGF"));
    EXPECT_TRUE(w->Label7->text().endsWith(w->Meldung(18)));
}

TEST_F(Download4_7, UnacknowledgedPointSeventeenStopsTheRest)
{
    dateikurve(40);
    w->Check5->setChecked(true);
    eigenerKreuzmischer();
    // An empty answer to point 17 makes the device stay silent. Only 16 points count as
    // acknowledged, giving 15 segments, and the curve is marked invalid.
    geraet.sim().setAntwort(punkt('K', 17, 5 * 17 + 3), DeviceSim::Antwort{});

    const qint64 ms = herunterladen();

    EXPECT_GE(ms, 1000);
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZSG") + QString(17, 'K'));
    EXPECT_EQ(w->IstAnzahl, 16);
    EXPECT_FALSE(w->KennlinieGueltig);
    EXPECT_EQ(w->Picture2->segments().size(), 15);
    EXPECT_TRUE(w->Label7->text().endsWith(zeile(QStringLiteral("Download Feature: : Fail"), QByteArray())));
    EXPECT_EQ(scripted().texts(), QStringList{w->Meldung(19)});
}

TEST_F(Download4_7, AFieldOutsideOneByteStopsBeforeAnythingIsSent)
{
    const struct {
        QLineEdit* box;
        const char* text;
        const char* feld;
    } faelle[] = {
        {w->Text3, "300", "StotterPulse"},
        {w->Text14, "abc", "WaffeStotterPulse"},
        {w->Text16(11), "-1", "SeilzugZeitlimit"},
    };
    // Values that do not fit one byte (300, non-numeric, negative) stop the download before
    // anything is sent. Exactly one message names the field in quotes, and the status shows
    // Meldung(20).
    for (const auto& f : faelle) {
        const QString vorher = f.box->text();
        f.box->setText(QString::fromLatin1(f.text));
        scripted().clear();

        herunterladen();

        EXPECT_TRUE(empfangen().isEmpty()) << f.text;
        ASSERT_EQ(scripted().texts().size(), 1);
        EXPECT_TRUE(scripted().texts().first().contains(QStringLiteral("\"%1\"").arg(f.feld)))
            << scripted().texts().first().toStdString();
        EXPECT_EQ(w->Label7->text(), w->Meldung(20));
        // The box is restored so the next case fails only on its own field.
        f.box->setText(vorher);
    }
}

TEST_F(Download4_7, EditsOnEveryPageReachTheDeviceByteForByte)
{
    w->Command3->setEnabled(true);
    // The upload supplies the device's values, so each record below differs from them only by the
    // edits made here.
    w->Command3->click();
    ASSERT_TRUE(scripted().texts().isEmpty());
    geraet.sim().leereLog();

    w->Text12(1)->setText(QStringLiteral("70"));   // page 0: start ramp
    w->Option2(2)->setChecked(true);               // page 1: LED mode
    w->Text1(0)->setText(QStringLiteral("3.5"));   // page 1: warning limit 1
    w->Option10(2)->setChecked(true);              // page 3: channel 4 steers in reverse
    w->Text16(11)->setText(QStringLiteral("30"));  // page 4: cable-pull limit
    w->Text17(0)->setText(QStringLiteral("20"));   // page 5: sequence A1
    w->Text16(7)->setText(QStringLiteral("12"));   // page 6: Duo A1 up
    w->Text18(0)->setText(QStringLiteral("75"));   // page 7: power limit

    herunterladen();

    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
    EXPECT_EQ(von('P').first(), satz('P', hexDownload("ff418512030446013c")));
    EXPECT_EQ(von('W').first(), satz('W', hexDownload("4d0203330419bf050a")));
    EXPECT_EQ(von('T').first(), satz('T', hexDownload("080a0b0c0d0e141011")));
    EXPECT_EQ(von('Z').first(), satz('Z', hexDownload("0c020304031e088028")));
    // 3.5 V x 50 = 175; 3 cells x 3.5 V / 0.12854 V = 81.7 counts.
    EXPECT_EQ(von('S').first(), satz('S', hexDownload("0103afa0c2524b0102")));
    // The standstill value 0x80 comes back as 50 %, which is 127.
    EXPECT_EQ(von('G').first(), satz('G', hexDownload("ac7f00bf0228ffffff")));
    EXPECT_EQ(buchstaben(), QStringLiteral("PWTZSG") + QString(41, 'I') + QString(41, 'A') + QStringLiteral("F"));
}

} // namespace

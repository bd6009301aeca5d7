#pragma once
// A window of the antweight controller 3 design (the antweight controller's
// or the three-channel controller's) loaded in a fresh working folder with
// its port open on a simulated device (port number 7 leads to it). The window
// starts from the variables of a program start. Fenster is the window class,
// Sim the device's simulator (with familie() and a constructor from a
// Familie).
#include "devices/chassis/Geraetefenster.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "sim/Geraetemodell.h"
#include "support/PortSieben.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>

#include <algorithm>

template <class Fenster, class Sim>
class AmGeraetAnt3Bauart : public ::testing::Test {
protected:
    explicit AmGeraetAnt3Bauart(const Familie& f = Sim::familie()) : geraet(f) {}

    void SetUp() override
    {
        portsieben::fuehrtZu(ordner, geraet.slavePath());
        Geraetefenster::VergissFenstervariablen();
        w = plat::Forms::instance<Fenster>();
        w->MSComm1->setCommPort(7);
        ASSERT_TRUE(w->MSComm1->setPortOpen(true));
        for (QWidget* k : {w->Command3, w->Command10, w->Command9})
            k->setEnabled(true);
        scripted().clear();
    }

    void TearDown() override
    {
        portsieben::aufraeumen(w);
    }

    // What the window sent, frame by frame.
    QList<QByteArray> gesendet() const
    {
        QList<QByteArray> l;
        for (const DeviceSim::Frame& f : const_cast<Sim&>(geraet).sim().frames())
            l << f.bytes;
        return l;
    }
    // The letters of the frames the device received, in order.
    QString buchstaben() const
    {
        QString s;
        for (const QByteArray& f : gesendet())
            s += QLatin1Char(f.at(1));
        return s;
    }
    QList<QByteArray> von(char letter) const
    {
        QList<QByteArray> l;
        for (const QByteArray& f : gesendet())
            if (f.at(1) == letter)
                l << f;
        return l;
    }

    // A successful upload: the device's values in the window, download on.
    void hochladen()
    {
        w->Command3->click();
        ASSERT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
        ASSERT_TRUE(w->Command4->isEnabled());
        vergiss();
    }
    // Forgets what was sent and said so far.
    void vergiss()
    {
        scripted().clear();
        geraet.sim().leereLog();
        geraet.modell().leereEmpfang();
    }

    QStringList meldungen(std::initializer_list<int> indizes) const
    {
        QStringList l;
        for (int i : indizes)
            l << w->Meldung(i);
        return l;
    }
    // One status line as the window writes it.
    QString zeile(const QString& label, const QByteArray& bytes) const
    {
        return QLatin1Char(' ') + w->Meldung(0) + StatusWindow::teileBeschriftung(label) + QStringLiteral("   ")
               + StatusWindow::hexBytes(bytes);
    }
    QString fail(int meldung, const char* anhang, const QByteArray& bytes = QByteArray()) const
    {
        return zeile(w->Meldung(meldung) + QString::fromLatin1(anhang), bytes);
    }

    // A curve file of n values (6 x i) read in, to be sent with Check5.
    void dateikurveSenden(int n)
    {
        QByteArray text = "; Kurve\r\n";
        for (int i = 1; i <= n; ++i)
            text += QByteArray::number(6 * i) + "\r\n";
        ordner.write(QStringLiteral("Motorkennlinien/kurve.txt"), text);
        w->Kurven().Kennlinienliste();
        plat::setComboText(w->Combo2, QStringLiteral("kurve.txt"));
        w->Command5->click();
        ASSERT_EQ(w->SollAnzahl, std::min(n, 41));
        w->Check5->setChecked(true);
    }

    TempFolder ordner;
    Sim geraet;
    Fenster* w = nullptr;
};

inline QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}

#pragma once
// A 4_6 window on a simulated 4_6 (port 7), connected through its Connect
// button.
#include "devices/windows/fahrtregler4_6/Fahrtregler4_6.h"
#include "devices/windows/fahrtregler4_6/Sim4_6.h"
#include "support/AmGeraet.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

class AmGeraet4_6 : public AmGeraet<Fahrtregler4_6, Sim4_6> {
protected:
    void SetUp() override
    {
        AmGeraet::SetUp();
        verbinden();
    }

    // An upload that must succeed; then the device forgets what it was asked.
    void hochgeladen()
    {
        w->Command3->click();
        ASSERT_TRUE(w->Command4->isEnabled()) << scripted().texts().join('|').toStdString();
        geraet.sim().leereLog();
        geraet.modell().leereEmpfang();
        scripted().clear();
    }

    QByteArray empfangen(char letter)
    {
        const QList<QByteArray> l = geraet.modell().empfangen(letter);
        return l.isEmpty() ? QByteArray() : l.last();
    }

    // Letters of the frames the window sent, in order.
    QString folge()
    {
        QString s;
        for (const QByteArray& f : geraet.gesendet())
            s += QLatin1Char(f.at(1));
        return s;
    }
};

inline QByteArray hexBytes(const char* h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

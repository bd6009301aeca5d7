#pragma once
// A beetleweight window loaded in a fresh working folder, its port number 7
// leading to a simulated beetleweight controller on a pseudo-terminal (every
// other port number to a missing device), with helpers to read what the
// device received.
#include "devices/windows/fahrtregler_beetle1/FahrtreglerBeetle1.h"

#include "app/core/Grund.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "devices/windows/fahrtregler_beetle1/SimBeetle1.h"
#include "support/PortSieben.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QEvent>
#include <gtest/gtest.h>

inline QByteArray hex(const char* h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

inline QByteArray satzrahmen(char letter, const QByteArray& daten)
{
    return QByteArray(1, '\x02') + letter + daten + QByteArray(1, '\x03');
}

inline QByteArray punktrahmen(char letter, int index, int wert)
{
    QByteArray f(1, '\x02');
    return f.append(letter).append(char(index)).append(char(wert)).append('\x03');
}

class AmGeraetBeetle1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        portsieben::fuehrtZu(ordner, geraet.slavePath());
        Grund::Sprache = 0;
        w = plat::Forms::instance<FahrtreglerBeetle1>();
        w->MSComm1->setCommPort(7);
        ASSERT_TRUE(w->MSComm1->setPortOpen(true));
        w->PortOffen = true;
        // The buttons a connect frees.
        for (QPushButton* b : {w->Command3, w->Command9, w->Command10})
            b->setEnabled(true);
        scripted().clear();
    }

    void TearDown() override
    {
        if (plat::Forms::isLoaded<FahrtreglerBeetle1>()) {
            w->MSComm1->setPortOpen(false);
            plat::Forms::unload<FahrtreglerBeetle1>();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plat::SerialControl::setResolver({});
        Grund::Sprache = 0;
    }

    // Everything the device received, in order.
    QList<QByteArray> empfangen()
    {
        QList<QByteArray> l;
        for (const DeviceSim::Frame& f : geraet.sim().frames())
            l << f.bytes;
        return l;
    }
    // The letters of the records and point entries written (queries: "?" and the letter).
    QString folge()
    {
        QString s;
        for (const QByteArray& f : empfangen())
            s += f.at(1) == '?' ? QLatin1Char(f.at(2)) : QLatin1Char(f.at(1));
        return s;
    }
    // The frames of one written letter, in order.
    QList<QByteArray> von(char letter)
    {
        QList<QByteArray> l;
        for (const QByteArray& f : empfangen())
            if (f.at(1) == letter)
                l << f;
        return l;
    }
    // A status entry as this window writes it: a blank, the heading only in
    // an entry that starts afresh, the label whole, three blanks, the bytes.
    QString eintrag(bool loeschen, const QString& label, const QByteArray& bytes) const
    {
        return QLatin1Char(' ') + (loeschen ? w->Meldung(0) : QString()) + label + QStringLiteral("   ")
               + StatusWindow::hexBytes(bytes);
    }
    QStringList meldungen(std::initializer_list<int> indizes) const
    {
        QStringList l;
        for (int i : indizes)
            l << w->Meldung(i);
        return l;
    }

    TempFolder ordner;
    SimBeetle1 geraet;
    FahrtreglerBeetle1* w = nullptr;
};

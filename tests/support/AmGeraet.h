#pragma once
// A device window loaded in a fresh working
// folder, its port number 7 leading to the simulated device on a
// pseudo-terminal (every other number to a missing device).
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "support/PortSieben.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QEvent>
#include <QLabel>
#include <gtest/gtest.h>

template <class Fenster, class Sim>
class AmGeraet : public ::testing::Test {
protected:
    void SetUp() override
    {
        portsieben::fuehrtZu(ordner, geraet.slavePath());
        w = plat::Forms::instance<Fenster>();
        scripted().clear();
    }

    void TearDown() override { portsieben::aufraeumen(w); }

    // Opens the port on the device through the connect button.
    void verbinden()
    {
        w->Command2->click();
        ASSERT_TRUE(w->PortOffen) << scripted().texts().join('|').toStdString();
    }

    // A curve file of the values in the curve folder, chosen in Combo2 and read.
    void kurvenfile(const QList<int>& werte)
    {
        QByteArray inhalt;
        for (int v : werte)
            inhalt += QByteArray::number(v) + "\r\n";
        QDir().mkpath(ordner.file(QStringLiteral("Motorkennlinien")));
        ordner.write(QStringLiteral("Motorkennlinien/test.txt"), inhalt);
        w->Combo2->setEditText(QStringLiteral("test.txt"));
        w->Command5->click();
    }

    TempFolder ordner;
    Sim geraet;
    Fenster* w = nullptr;
};

inline QByteArray stx(const QByteArray& daten) { return QByteArray(1, '\x02') + daten + QByteArray(1, '\x03'); }

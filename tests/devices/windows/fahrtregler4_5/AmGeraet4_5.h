#pragma once
// A 4_5 window, loaded in a fresh working folder of an edition, whose port 7
// is a simulated 4_5 on a pseudo-terminal. The port is open and the chain
// buttons are enabled, as a connect would leave them (the download button
// too: tests that need the device's values upload first).
#include "devices/windows/fahrtregler4_5/Fahrtregler4_5.h"

#include "app/core/Grund.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "devices/windows/fahrtregler4_5/Sim4_5.h"
#include "support/PortSieben.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

class AmGeraet4_5 : public ::testing::Test {
protected:
    void SetUp() override { oeffne(QStringLiteral("ZUL"), 0, false); }

    void TearDown() override
    {
        schliesse();
        Grund::ModellVariante = 0;
        Grund::PasswortOK = false;
        Grund::EditionKonstante = QStringLiteral("ZUL");
        Grund::SetzeEdition();
        QLocale::setDefault(QLocale(QLocale::English));
    }

    // Loads the window afresh in the given edition, model and password state.
    void oeffne(const QString& edition, short modell, bool passwort)
    {
        schliesse();
        portsieben::fuehrtZu(ordner, geraet.slavePath(), edition);
        Grund::Sprache = 0;
        Grund::ModellVariante = modell;
        Grund::PasswortOK = passwort;
        w = plat::Forms::instance<Fahrtregler4_5>();
        w->MSComm1->setCommPort(7);
        ASSERT_TRUE(w->MSComm1->setPortOpen(true));
        w->PortOffen = true;
        for (QPushButton* b : {w->Command3, w->Command4, w->Command6, w->Command10, w->Command9})
            b->setEnabled(true);
        scripted().clear();
    }

    void schliesse()
    {
        if (plat::Forms::isLoaded<Fahrtregler4_5>()) {
            w->MSComm1->setPortOpen(false);
            plat::Forms::unload<Fahrtregler4_5>();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        plat::SerialControl::setResolver({});
    }

    void hochladen() { w->Command3->click(); }
    void herunterladen() { w->Command4->click(); }

    // An upload of the device as it stands, which must succeed; then the
    // device forgets what it was asked.
    void hochgeladen()
    {
        hochladen();
        ASSERT_TRUE(w->Command4->isEnabled()) << scripted().texts().join('|').toStdString();
        geraet.sim().leereLog();
        geraet.modell().leereEmpfang();
    }

    // The window's message texts of the given indices, in order.
    QStringList meldungen(std::initializer_list<int> indizes) const
    {
        QStringList l;
        for (int i : indizes)
            l << w->Meldung(i);
        return l;
    }

    // Runs f once the window waits for the device (after ms milliseconds).
    void waehrendDesWartens(int ms, std::function<void()> f) { QTimer::singleShot(ms, w, std::move(f)); }

    TempFolder ordner;
    Sim4_5 geraet;
    Fahrtregler4_5* w = nullptr;
};

// "02 50 FF" -> the three bytes.
inline QByteArray bytes(const char* h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}

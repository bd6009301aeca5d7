#pragma once
// A working folder with an INI file and one COM number that leads to a
// pseudo-terminal; every other number names a device that does not exist.
#include "app/core/Grund.h"
#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "sim/Pty.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <gtest/gtest.h>

class ToolFixture : public ::testing::Test {
protected:
    void prepare(int comPort, const QByteArray& comportSection)
    {
        ASSERT_TRUE(pty.ok());
        folder.useAsProgramFolder();
        folder.write(Grund::IniDatei, "[COMPORT]\r\n" + comportSection);
        routeTo(comPort);
    }
    void routeTo(int comPort)
    {
        const QString path = pty.slavePath();
        plat::SerialControl::setResolver(
            [path, comPort](int n) { return n == comPort ? path : QStringLiteral("/nonexistent/tty%1").arg(n); });
    }
    void TearDown() override
    {
        plat::SerialControl::setResolver(nullptr);
        plat::setClock(nullptr);
        QLocale::setDefault(m_locale);
        Grund::DemoModus = false;
        flushDeletes();
    }
    static void flushDeletes()
    {
        plat::DoEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // True when nothing else holds the port (it opens and closes again).
    static bool portFree(int n)
    {
        plat::SerialControl c;
        c.setCommPort(n);
        const bool ok = c.setPortOpen(true);
        c.setPortOpen(false);
        return ok;
    }

    Pty pty;
    TempFolder folder;

private:
    QLocale m_locale;
};

// The time of day fixed at one value; the monotonic clock runs on.
class FixedTimeOfDay : public plat::Clock {
public:
    explicit FixedTimeOfDay(double seconds) : m_seconds(seconds) {}
    double secondsSinceMidnight() const override { return m_seconds; }

private:
    double m_seconds;
};

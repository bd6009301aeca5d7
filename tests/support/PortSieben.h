#pragma once
// The test folder set up so that the window's port number 7 leads to a
// simulated device on a pseudo-terminal (every other number to a missing
// device), and the clean-up after a test that loaded the window.
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>

namespace portsieben {

// The settings file of a window that starts on port 7.
inline const char* const Ini = "[COMPORT]\r\nFAHRTREGLER=7\r\n";

// Makes ordner the program folder (of the edition) with port 7 for the
// controller in its settings, and lets port 7 lead to pfad.
inline void fuehrtZu(TempFolder& ordner, const QString& pfad, const QString& edition = QStringLiteral("ZUL"))
{
    ordner.useAsProgramFolder(edition);
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), Ini);
    plat::SerialControl::setResolver(
        [pfad](int n) { return n == 7 ? pfad : QStringLiteral("/nonexistent/zul-test-port"); });
}

// Closes the port of a window still loaded, unloads it and forgets the port
// mapping.
template <class Fenster>
void aufraeumen(Fenster* w)
{
    if (plat::Forms::isLoaded<Fenster>()) {
        w->MSComm1->setPortOpen(false);
        plat::Forms::unload<Fenster>();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    plat::SerialControl::setResolver({});
}

} // namespace portsieben

#include "app/core/Disk.h"
#include "app/main/ZUL_KES_Tools_Main.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/SerialControl.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QTimer>

#include <cstdio>

namespace {

// With ZUL_STARTZEIT set to the moment the program was started (nanoseconds
// since the epoch, as `date +%s%N` prints it), the time until the main
// window has painted itself for the first time goes to standard error
// (scripts/startzeit.sh measures the start-up with it).
class Startzeitmesser : public QObject {
public:
    Startzeitmesser(QWidget* fenster, qint64 startNs) : m_start(startNs) { fenster->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !m_gemeldet) {
            m_gemeldet = true;
            o->removeEventFilter(this);
            // After the paint event the frame goes to the screen: report from
            // the next turn of the event loop.
            QTimer::singleShot(0, this, [this] {
                const qint64 jetzt = QDateTime::currentMSecsSinceEpoch() * 1000000LL;
                std::fprintf(stderr, "Hauptfenster gezeichnet nach %.1f ms\n", (jetzt - m_start) / 1.0e6);
                std::fflush(stderr);
            });
        }
        return false;
    }

private:
    qint64 m_start;
    bool m_gemeldet = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("ZUL-KES-Tools"));
    plat::richteOberflaecheEin();
    InstalliereSchnittstellen();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { plat::SerialControl::closeAllPorts(); });
    ZUL_KES_Tools_Main main;
    bool messen = false;
    const qint64 startNs = qEnvironmentVariable("ZUL_STARTZEIT").toLongLong(&messen);
    std::unique_ptr<Startzeitmesser> messer;
    if (messen)
        messer = std::make_unique<Startzeitmesser>(&main, startNs);
    main.show();
    return app.exec();
}

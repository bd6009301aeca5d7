#include "app/core/Disk.h"
#include "app/main/ZUL_KES_Tools_Main.h"
#include "platform/SerialControl.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("ZUL-KES-Tools"));
    InstalliereSchnittstellen();
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { plat::SerialControl::closeAllPorts(); });
    ZUL_KES_Tools_Main main;
    main.show();
    return app.exec();
}

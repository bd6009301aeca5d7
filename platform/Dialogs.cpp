#include "platform/Dialogs.h"

#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace plat {

DialogService::~DialogService() = default;

void QtDialogService::information(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.exec();
}

bool QtDialogService::question(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QtDialogService::plain(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
    box.exec();
}

void QtDialogService::runModal(QWidget* window)
{
    execModal(window);
}

namespace {

class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop* loop) : m_loop(loop) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow())
            m_loop->exit(0);
        return false;
    }

private:
    QEventLoop* m_loop;
};

QtDialogService g_qtService;
DialogService* g_service = &g_qtService;

} // namespace

void execModal(QWidget* window)
{
    if (!window)
        return;
    QPointer<QWidget> w(window);
    QEventLoop loop;
    HideWatcher watcher(&loop);
    window->installEventFilter(&watcher);
    QObject::connect(window, &QObject::destroyed, &loop, [&loop] { loop.exit(0); });
    window->setWindowModality(Qt::ApplicationModal);
    if (!window->testAttribute(Qt::WA_Moved)) {
        // Centre a window shown for the first time on the screen.
        if (QScreen* screen = window->screen()) {
            QRect r = window->frameGeometry();
            r.moveCenter(screen->availableGeometry().center());
            window->move(r.topLeft());
        }
    }
    window->show();
    window->raise();
    window->activateWindow();
    while (w && w->isVisible()) {
        if (loop.exec() != 0)
            break; // the application is quitting
    }
    if (w)
        w->removeEventFilter(&watcher);
}

DialogService& dialogs() { return *g_service; }
void setDialogService(DialogService* s) { g_service = s ? s : &g_qtService; }

} // namespace plat

/*
 * Supplies the program's message boxes and modal windows. A replaceable DialogService, by default
 * the Qt one, builds each box through a small factory method and runs it with exec, so the box is
 * destroyed when the call returns. execModal runs a window in its own event loop, which ends when
 * the window is hidden or destroyed. setzeQtSprache switches Qt's own texts between English and a
 * German translation that is loaded once.
 */
#include "platform/Dialogs.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace plat {

DialogService::~DialogService() = default;

std::unique_ptr<QMessageBox> QtDialogService::informationsbox(const QString& text, const QString& title)
{
    return std::make_unique<QMessageBox>(QMessageBox::Information, title, text, QMessageBox::Ok);
}

std::unique_ptr<QMessageBox> QtDialogService::fragebox(const QString& text, const QString& title)
{
    // Yes is the default button, and question returns true only when Yes ended the box.
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(QMessageBox::Yes);
    return box;
}

std::unique_ptr<QMessageBox> QtDialogService::schlichteBox(const QString& text, const QString& title)
{
    return std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
}

void QtDialogService::information(const QString& text, const QString& title)
{
    informationsbox(text, title)->exec();
}

bool QtDialogService::question(const QString& text, const QString& title)
{
    return fragebox(text, title)->exec() == QMessageBox::Yes;
}

void QtDialogService::plain(const QString& text, const QString& title)
{
    schlichteBox(text, title)->exec();
}

namespace {
QTranslator* g_qtDeutsch = nullptr;
bool g_qtEnglisch = true; // Qt's own language until German is set
} // namespace

void setzeQtSprache(bool englisch)
{
    // The translator is made on the first call and parented to the application object. If the
    // German file cannot be loaded, the translator stays empty and is never installed, so Qt's
    // texts remain English even though the flag records the request.
    if (!g_qtDeutsch) {
        g_qtDeutsch = new QTranslator(QCoreApplication::instance());
        if (!g_qtDeutsch->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qWarning("Qt's German translation (qtbase_de) is missing: Qt's own texts stay English");
    }
    // A call that asks for the language already in effect does nothing. Since the flag starts as
    // English, the first call with false installs the German translator.
    if (englisch == g_qtEnglisch)
        return;
    g_qtEnglisch = englisch;
    if (englisch)
        QCoreApplication::removeTranslator(g_qtDeutsch);
    else if (!g_qtDeutsch->isEmpty())
        QCoreApplication::installTranslator(g_qtDeutsch);
}

bool qtSpracheEnglisch() { return g_qtEnglisch; }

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
        // Any Hide of the watched window ends the loop; execModal then decides, by the window's
        // visibility, whether to wait again.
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
    // WA_Moved is set once the window has been moved, so a window already placed keeps its
    // position.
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
    // A Hide also comes when the user minimizes the window, which leaves it visible, so the loop
    // is entered again. The QPointer ends the wait when the window is deleted during the loop.
    while (w && w->isVisible()) {
        if (loop.exec() != 0)
            break; // the application is quitting
    }
    // The watcher lives on this stack frame, so it is taken off a window that outlives the call.
    if (w)
        w->removeEventFilter(&watcher);
}

DialogService& dialogs() { return *g_service; }
// Null restores the Qt service.
void setDialogService(DialogService* s) { g_service = s ? s : &g_qtService; }

} // namespace plat

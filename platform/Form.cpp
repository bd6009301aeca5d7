/*
 * Gives each window an unload step that Form_Unload can cancel. Handlers that wait can hold the
 * window, which puts off its destruction until the last hold ends. A list of reset functions puts
 * program-wide state back to how it was at program start.
 */
#include "platform/Form.h"

#include "platform/Dialogs.h"

#include <QCloseEvent>

#include <vector>

namespace plat {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

bool Form::Unload()
{
    // A second Unload is a no-op that reports success, so Form_Unload never runs twice.
    if (m_unloaded)
        return true;
    int cancel = 0;
    Form_Unload(cancel);
    if (cancel != 0)
        return false;
    // Set before unloaded() is emitted, so its handlers and Forms::instance see this window as
    // gone and would load a fresh one.
    m_unloaded = true;
    hide();
    emit unloaded();
    // A handler still holds the window, so deletion waits for haltenBeenden.
    if (m_halten > 0)
        m_loeschenAusstehend = true;
    else
        deleteLater();
    return true;
}

void Form::haltenBeenden()
{
    // Only the hold that brings the count to zero deletes, and only when an unload came during the
    // holds. A surplus haltenBeenden at zero changes nothing.
    if (m_halten > 0 && --m_halten == 0 && m_loeschenAusstehend) {
        m_loeschenAusstehend = false;
        deleteLater();
    }
}

void Form::showModal()
{
    dialogs().runModal(this);
}

void Form::closeEvent(QCloseEvent* e)
{
    // A cancelled Unload ignores the event, so the close box leaves the window open.
    if (m_unloaded || Unload())
        e->accept();
    else
        e->ignore();
}

namespace Forms {

namespace {
std::vector<std::function<void()>>& programmstart()
{
    static std::vector<std::function<void()>> liste;
    return liste;
}
} // namespace

void beiProgrammstart(std::function<void()> zuruecksetzen) { programmstart().push_back(std::move(zuruecksetzen)); }

void wieBeiProgrammstart()
{
    // Reset functions run in the order they were registered.
    for (const auto& f : programmstart())
        f();
}

} // namespace Forms
} // namespace plat

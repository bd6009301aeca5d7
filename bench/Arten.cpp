/*
 * Sorts the loop's passes and the growth of weckerDesThreads() into kinds, stored in m_tafel.
 * BenchApp::notify wraps each delivery in vorEvent and nachEvent, and verbindeArten feeds the
 * dispatcher's awake and aboutToBlock signals to wachAuf and schlafEin. Growth during the
 * outermost handler goes to that event. Growth while blocked goes to what the pass delivered.
 * m_zugeordnet sums what was assigned, so ende can put the remainder under "outside the loop".
 */
#include "bench/Arten.h"

#include "bench/Messhilfen.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QMetaEnum>
#include <QObject>
#include <QSerialPort>
#include <QSocketNotifier>

namespace bench {

Arten g_arten;
bool g_artenZaehlen = false;

void Arten::beginne()
{
    m_tafel.clear();
    m_an = true;
    m_blockiert = m_passOffen = false;
    m_tiefe = 0;
    // Baseline for the remainder that ende computes.
    m_wecker0 = weckerDesThreads();
    m_zugeordnet = 0;
}

Arten::Tafel Arten::ende()
{
    schliesseOffenenPass();
    // Example: growth 10 since beginne, with 3 in handlers and 5 in the loop, leaves 2 here.
    m_tafel["sleeps outside the loop (line waits, writes)"].schlaefe
        += double(weckerDesThreads() - m_wecker0 - m_zugeordnet);
    m_an = false;
    return m_tafel;
}

void Arten::wachAuf()
{
    if (!m_an)
        return;
    if (m_blockiert) {
        // Subtracts what handlers took during the block, which nachEvent already counted. Example:
        // block at 100, awake at 108, handlers 3: the sleep gets 5.
        const long imLoop = weckerDesThreads() - m_weckerBlock - m_imHandlerBlock;
        const std::string name = passName();
        m_tafel["pass: " + name].paesse += 1;
        m_tafel["sleeps in the loop, woken for: " + name].schlaefe += double(imLoop);
        m_zugeordnet += imLoop;
        m_blockiert = false;
        return;
    }
    // An awake without a preceding block starts a pass that does not sleep; the previous open pass
    // is closed first.
    schliesseOffenenPass();
    m_passOffen = true;
    m_inhalt.clear();
}

void Arten::schlafEin()
{
    if (!m_an)
        return;
    schliesseOffenenPass();
    m_blockiert = true;
    m_inhalt.clear();
    m_weckerBlock = weckerDesThreads();
    m_imHandlerBlock = 0;
}

Arten::Zustellung Arten::vorEvent(QObject* o, QEvent* e)
{
    Zustellung z;
    if (!m_an)
        return z;
    z.innen = true;
    // Nested deliveries only raise the depth; their growth counts toward the outermost event.
    if (m_tiefe++ > 0)
        return z;
    z.aussen = true;
    m_ereignis = name(o, e);
    // Events delivered between passes do not enter any pass name.
    if (m_blockiert || m_passOffen)
        m_inhalt.insert(m_ereignis);
    z.wecker = weckerDesThreads();
    return z;
}

void Arten::nachEvent(const Zustellung& z)
{
    // Decrements whenever vorEvent incremented, even if counting stopped in between.
    if (z.innen)
        --m_tiefe;
    if (!z.aussen || !m_an)
        return;
    const long n = weckerDesThreads() - z.wecker;
    // Handlers with no growth add no row.
    if (n == 0)
        return;
    m_tafel["sleeps in the handler of: " + m_ereignis].schlaefe += double(n);
    m_zugeordnet += n;
    // Remembered so wachAuf does not count this growth again as sleep in the loop.
    if (m_blockiert)
        m_imHandlerBlock += n;
}

std::string Arten::name(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::SockAct) {
        auto* n = qobject_cast<QSocketNotifier*>(o);
        const char* art = n && n->type() == QSocketNotifier::Read ? "read" : n && n->type() == QSocketNotifier::Write ? "write" : "exception";
        QObject* eltern = o->parent();
        // A notifier owned by a serial port gets one fixed name; other notifiers are named by
        // their parent's class.
        if (qobject_cast<QSerialPort*>(eltern))
            return std::string("port ") + art + " notifier";
        return std::string(art) + " notifier of " + (eltern ? eltern->metaObject()->className() : "nothing");
    }
    if (e->type() == QEvent::Timer) {
        const QString n = o->objectName();
        return "timer " + (n.isEmpty() ? std::string(o->metaObject()->className()) : n.toStdString());
    }
    if (e->type() == QEvent::MetaCall)
        return "queued call";
    // Any other event is named by its enum key, or by its number when the enum has no key for it.
    const char* typ = QMetaEnum::fromType<QEvent::Type>().valueToKey(e->type());
    return typ ? typ : "event " + std::to_string(int(e->type()));
}

std::string Arten::passName() const
{
    if (m_inhalt.empty())
        return "nothing";
    std::string n;
    // The set keeps the names sorted and unique, e.g. "port read notifier + queued call".
    for (const std::string& s : m_inhalt)
        n += (n.empty() ? "" : " + ") + s;
    return n;
}

void Arten::schliesseOffenenPass()
{
    if (!m_passOffen)
        return;
    m_tafel["pass: " + passName()].paesse += 1;
    m_passOffen = false;
}

bool BenchApp::notify(QObject* o, QEvent* e)
{
    const Arten::Zustellung z = g_arten.vorEvent(o, e);
    // The result of the base class is returned unchanged; the counting only wraps around it.
    const bool r = QApplication::notify(o, e);
    g_arten.nachEvent(z);
    return r;
}

void verbindeArten()
{
    QAbstractEventDispatcher* d = QAbstractEventDispatcher::instance();
    QObject::connect(d, &QAbstractEventDispatcher::awake, [] { g_arten.wachAuf(); });
    QObject::connect(d, &QAbstractEventDispatcher::aboutToBlock, [] { g_arten.schlafEin(); });
}

} // namespace bench

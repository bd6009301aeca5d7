#include "devices/exchange/DeviceLink.h"

#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"

#include <QIODevice>
#include <QSerialPort>

Annahme Laengenregel::operator()(const QByteArray& puffer) const
{
    if (puffer.size() < volleLaenge)
        return kurz;
    if (buchstabe != 0 && (puffer.size() < 2 || puffer.at(1) != buchstabe))
        return fremderBuchstabe;
    return Annahme::Parsen;
}

void Antwortsammler::empfange(const QByteArray& neu, qint64 t)
{
    if (!neu.isEmpty()) {
        m_puffer += neu;
        m_letzteAenderung = t;
    }
    const int stx = m_puffer.indexOf(DeviceLink::STX);
    if (stx > 0)
        m_puffer.remove(0, stx);
}

bool Antwortsammler::reif(qint64 t, bool letzterPass)
{
    if (m_puffer.size() < 2 || !m_puffer.startsWith(DeviceLink::STX) || !m_puffer.endsWith(DeviceLink::ETX)
        || m_puffer.size() == m_beurteilt)
        return false;
    const bool kurz = m_volleLaenge > 0 && m_puffer.size() < m_volleLaenge;
    if (kurz && t - m_letzteAenderung < m_ruheMs && !letzterPass)
        return false;
    m_beurteilt = m_puffer.size();
    return true;
}

qint64 Antwortsammler::ruheRest(qint64 t) const
{
    if (m_volleLaenge <= 0 || m_puffer.size() < 2 || m_puffer.size() >= m_volleLaenge
        || !m_puffer.startsWith(DeviceLink::STX) || !m_puffer.endsWith(DeviceLink::ETX)
        || m_puffer.size() == m_beurteilt)
        return -1;
    return qMax<qint64>(1, m_letzteAenderung + m_ruheMs - t);
}

DeviceLink::DeviceLink(plat::SerialControl* port, QObject* fenster, Statusprotokoll* status)
    : m_port(port), m_fenster(fenster), m_hatteFenster(fenster != nullptr), m_status(status)
{
    if (auto* form = qobject_cast<plat::Form*>(fenster))
        m_entladenLink = connect(form, &plat::Form::unloaded, this, [this] { m_fensterEntladen = true; });
    if (m_port)
        m_portLink = connect(m_port, &plat::SerialControl::portClosed, this, [this] {
            if (m_wartet)
                m_portGeschlossen = true;
        });
}

DeviceLink::~DeviceLink()
{
    disconnect(m_entladenLink);
    disconnect(m_portLink);
}

QByteArray DeviceLink::Abfrage(char buchstabe, int fuellbyte)
{
    QByteArray f;
    f.append(STX).append('?').append(buchstabe);
    if (fuellbyte >= 0)
        f.append(char(fuellbyte & 0xFF));
    f.append(ETX);
    return f;
}

QByteArray DeviceLink::Kennlinienpunkt(int n)
{
    QByteArray f;
    f.append(STX).append('?').append('K').append(char(n & 0xFF)).append(ETX);
    return f;
}

QByteArray DeviceLink::Datensatz(char buchstabe, const QByteArray& daten)
{
    QByteArray f;
    f.append(STX).append(buchstabe).append(daten).append(ETX);
    return f;
}

qint64 DeviceLink::jetzt() const { return plat::clock().monotonicMs(); }

bool DeviceLink::unterbrochen() const
{
    if (m_fensterEntladen || (m_hatteFenster && m_fenster.isNull()))
        return true;
    return m_portGeschlossen || !m_port || !m_port->portOpen();
}

void DeviceLink::EingangLeeren()
{
    if (!m_port || !m_port->portOpen() || m_wartet)
        return;
    m_port->setInputLen(0);
    m_port->setInputMode(0);
    (void)m_port->input();
}

bool DeviceLink::senden(const QByteArray& frame)
{
    if (m_wartet || !m_port || !m_port->portOpen())
        return false;
    return m_port->output(frame);
}

plat::Wait& DeviceLink::bereitesWarten()
{
    QIODevice* geraet = m_port ? m_port->device() : nullptr;
    if (!m_wait || m_waitGeraet != geraet) {
        m_wait = std::make_unique<plat::Wait>();
        m_waitGeraet = geraet;
        if (m_port) {
            m_wait->wakeOnBytes(geraet, {});
            m_wait->wakeOn(m_port, &plat::SerialControl::portClosed);
        }
        if (auto* form = qobject_cast<plat::Form*>(m_fenster.data()))
            m_wait->wakeOn(form, &plat::Form::unloaded);
        m_wait->wakeOn(m_fenster.data()); // destroyed
    }
    return *m_wait;
}

void DeviceLink::warte(const std::function<bool()>& pass, qint64 grenzeMs, std::function<bool(QIODevice&)> lohnt)
{
    plat::Wait& wait = bereitesWarten();
    wait.lohntFuer(m_waitGeraet, std::move(lohnt));
    wait.run(pass, grenzeMs);
}

// The span of one wait. Nothing lets the window system run before the wait's
// own event loop or after it: the wait's loop is where the window is painted
// and its events are handled, after the frame has gone out, and the next
// frame follows the reply at once.
class DeviceLink::Warten {
    // Keeps a window alive while one of its handlers waits: an unloading during
    // the wait still runs (hides the window, ends the wait), but the window is
    // destroyed only after the handler has returned.
    class Festhalten {
    public:
        explicit Festhalten(QObject* fenster) : m_form(qobject_cast<plat::Form*>(fenster))
        {
            if (m_form)
                m_form->haltenBeginnen();
        }
        ~Festhalten()
        {
            if (m_form)
                m_form->haltenBeenden();
        }

    private:
        QPointer<plat::Form> m_form;
    };

public:
    explicit Warten(DeviceLink& l) : m_link(l), m_halten(l.m_fenster)
    {
        m_link.m_wartet = true;
        m_link.m_portGeschlossen = false;
    }
    ~Warten()
    {
        m_link.m_wartet = false;
        m_link.m_portGeschlossen = false;
    }

private:
    DeviceLink& m_link;
    Festhalten m_halten;
};

Austausch DeviceLink::Empfangsschleife(const Annahmeregel& annahme, const Parser& parser, int volleLaenge,
                                       bool versionsabfrage, const QString& statusLabel, bool statusLoeschen)
{
    Austausch e;
    if (m_wartet || unterbrochen()) {
        e.abgebrochen = true;
        return e;
    }
    Warten warten(*this);
    const qint64 t0 = jetzt();
    Antwortsammler sammler(volleLaenge, t0, RuheMs);
    const QByteArray& puffer = sammler.puffer();
    bool komplett = false;
    plat::Wait& wait = bereitesWarten();

    auto pass = [&]() -> bool {
        const qint64 t = jetzt();
        e.dauerMs = t - t0;
        if (unterbrochen()) {
            e.abgebrochen = true;
            return true;
        }
        const bool letzterPass = e.dauerMs > AntwortfristMs;
        // Mostly the event loop has just taken what came. But before a short
        // framed reply is taken for the quiet line, and on the last pass, the
        // line itself is asked: bytes that arrived while this pass was on its
        // way are not yet in the loop's hands.
        const bool nachsehen = letzterPass || sammler.ruheRest(t) >= 0;
        if (!versionsabfrage || m_port->portOpen())
            sammler.empfange(nachsehen ? m_port->input() : m_port->inputReceived(), t);
        if (sammler.reif(t, letzterPass)) {
            if (!statusLabel.isNull() && m_status)
                m_status->SetDataStatusfenster(statusLoeschen, statusLabel, puffer);
            if (unterbrochen()) {
                e.abgebrochen = true;
                return true;
            }
            const Annahme a = annahme ? annahme(puffer) : Annahme::Parsen;
            komplett = a != Annahme::Ablehnen;
            if (a == Annahme::Parsen && parser)
                parser(puffer);
        }
        // A short framed buffer is looked at again when the line has been
        // quiet long enough, unless more bytes come first.
        wait.wakeAfter(komplett ? -1 : sammler.ruheRest(t));
        return komplett || letzterPass;
    };
    // A buffer is judged only when it ends with ETX, so only a byte batch
    // ending with ETX is worth a pass; the line delivers a reply byte by byte
    // at 9600 baud, and a pass per byte would cost more than the reply.
    // Other bytes are taken with the next pass (the quiet interval counts
    // from that pass, which is when the ETX came).
    warte(pass, AntwortfristMs, [](QIODevice& d) {
        const qint64 n = d.bytesAvailable();
        return n > 0 && d.peek(n).endsWith(ETX);
    });
    e.puffer = puffer;
    e.komplett = komplett && !e.abgebrochen;
    e.fristAbgelaufen = e.dauerMs > AntwortfristMs;
    return e;
}

Austausch DeviceLink::Quittungsschleife()
{
    Austausch e;
    if (m_wartet || unterbrochen()) {
        e.abgebrochen = true;
        return e;
    }
    Warten warten(*this);
    const qint64 t0 = jetzt();
    QByteArray puffer;
    bool quittiert = false;
    auto pass = [&]() -> bool {
        e.dauerMs = jetzt() - t0;
        if (unterbrochen()) {
            e.abgebrochen = true;
            return true;
        }
        // On the last pass the line itself is asked (see Empfangsschleife).
        puffer += e.dauerMs > AntwortfristMs ? m_port->input() : m_port->inputReceived();
        if (!puffer.isEmpty() && puffer.at(0) == ACK)
            quittiert = true;
        return quittiert || e.dauerMs > AntwortfristMs;
    };
    if (!unterbrochen())
        warte(pass, AntwortfristMs);
    else
        e.abgebrochen = true;
    e.puffer = puffer;
    e.komplett = quittiert && !e.abgebrochen;
    e.fristAbgelaufen = e.dauerMs > AntwortfristMs;
    return e;
}

bool DeviceLink::leerenUndSenden(const QByteArray& frame)
{
    if (m_wartet || unterbrochen())
        return false;
    EingangLeeren();
    return senden(frame);
}

Austausch DeviceLink::abfrage(const Schritt& s)
{
    if (!leerenUndSenden(s.anfrage)) {
        Austausch e;
        e.abgebrochen = true;
        return e;
    }
    return Empfangsschleife(s.annahme, s.parser, s.volleLaenge, s.versionsabfrage, s.statusLabel, s.statusLoeschen);
}

Austausch DeviceLink::schreiben(const QByteArray& datensatz)
{
    if (!leerenUndSenden(datensatz)) {
        Austausch e;
        e.abgebrochen = true;
        return e;
    }
    return Quittungsschleife();
}

bool DeviceLink::SendeKommando(const QString& kommando, const QString& parameter, const QString& wert,
                               QString& antwort)
{
    Kette kette(*this);
    if (!kette || m_wartet)
        return false;
    antwort = QString::fromLatin1(m_port ? m_port->input() : QByteArray());
    QByteArray frame;
    frame.append(STX).append(kommando.toLatin1()).append(parameter.toLatin1()).append(wert.toLatin1()).append(ETX);
    const bool gesendet = senden(frame);
    {
        Warten warten(*this); // nothing else may read the port meanwhile
        plat::DoEvents();
        // 100 ms, cut short only when the port closes or the window unloads
        // meanwhile.
        warte([this] { return m_portGeschlossen || m_fensterEntladen || (m_hatteFenster && m_fenster.isNull()); },
              100);
        plat::DoEvents();
    }
    antwort = QString::fromLatin1(m_port && m_port->portOpen() ? m_port->input() : QByteArray());
    return gesendet;
}

DeviceLink::Kette::Kette(DeviceLink& link) : m_link(&link), m_aktiv(!link.m_kette && !link.m_wartet)
{
    if (m_aktiv)
        link.m_kette = true;
}

DeviceLink::Kette::~Kette()
{
    if (m_aktiv)
        m_link->m_kette = false;
}

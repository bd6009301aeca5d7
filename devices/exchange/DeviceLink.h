#pragma once
// The link between a device window and its device: frames, the query and its
// reply, the acknowledgement of a written record and the one-second deadline.
//
// Frames are STX, a letter (or "?" and a letter), payload bytes, ETX, with no
// length field and no escaping, so a data byte may equal STX, ETX or ACK. A
// reply is collected until the buffer begins with STX and ends with ETX; the
// step's acceptance then decides whether it is the reply (take it) or not yet
// (keep collecting until the deadline).
//
// Waits are event-driven and never poll (plat::Wait): a wait sleeps in a
// local event loop, so the window system runs meanwhile, and wakes only on the
// port's readyRead (a reply collection only when the bytes so far end with
// ETX, as nothing else can be judged), on the port closing, on the window
// unloading, on its one deadline timer and, while a short framed reply
// waits, on the end of the quiet interval. It ends at once when the reply is
// complete, when the port closes or when the window is unloaded.
//
// Only a wait connects to the port's readyRead, and its slot does nothing but
// wake it. Qt does not emit readyRead again while a slot connected to it
// still runs: a handler on readyRead that ran a wait (or a chain) would
// never hear of the bytes its own wait is waiting for. A byte that comes in
// while a pass runs (the status log lets the window system run) makes the
// wait pass again at once instead of sleeping.
//
// One exchange chain per window at a time: a chain started while another
// chain of the same window waits is refused before it touches the port.
#include "devices/exchange/Statusprotokoll.h"
#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;

namespace plat {
class SerialControl;
class Wait;
}
class QIODevice;

// What a step's acceptance decides about a framed buffer.
enum class Annahme {
    Parsen,   // the reply: hand it to the step's parser
    Behalten, // the reply, but the step's variables stay as they are
    Ablehnen, // not the reply: keep collecting until the deadline
};

using Annahmeregel = std::function<Annahme(const QByteArray& puffer)>;
using Parser = std::function<void(const QByteArray& puffer)>;

// The common acceptance by length and letter. Lengths count the whole frame,
// STX and ETX included; the letter is byte 2.
struct Laengenregel {
    int volleLaenge = 12;
    char buchstabe = 0; // 0: byte 2 is not tested
    Annahme kurz = Annahme::Behalten;             // fewer than volleLaenge
    Annahme fremderBuchstabe = Annahme::Ablehnen; // whole, but another letter
    Annahme operator()(const QByteArray& puffer) const;
};

// The framing rule of a reply collection, apart from any port: bytes come in
// with the time they were read; the buffer is kept from its first STX on. A
// buffer that begins with STX and ends with ETX is ready to be judged by the
// step's acceptance once per size: at once when it has the step's full length
// (or the length is unknown), else only after the line has stayed quiet for
// the quiet interval, or on the last pass.
class Antwortsammler {
public:
    Antwortsammler(int volleLaenge, qint64 t0, qint64 ruheMs)
        : m_volleLaenge(volleLaenge), m_letzteAenderung(t0), m_ruheMs(ruheMs) {}
    void empfange(const QByteArray& neu, qint64 t);
    // True when the buffer is to be handed to the acceptance now; it then
    // counts as judged at its present size.
    bool reif(qint64 t, bool letzterPass);
    // While a framed buffer shorter than a whole reply waits for the quiet
    // interval: the milliseconds from t until it is ripe (at least 1);
    // otherwise -1.
    qint64 ruheRest(qint64 t) const;
    const QByteArray& puffer() const { return m_puffer; }

private:
    int m_volleLaenge;
    qint64 m_letzteAenderung;
    qint64 m_ruheMs;
    QByteArray m_puffer;
    int m_beurteilt = -1; // size of the buffer last judged
};

// How one exchange ended.
struct Austausch {
    bool komplett = false;        // reply taken / record acknowledged
    bool fristAbgelaufen = false; // the last pass began more than the deadline after t0
    bool abgebrochen = false;     // port closed, window unloaded, or refused
    qint64 dauerMs = 0;           // t - t0 of the last pass
    QByteArray puffer;            // the buffer as it stood at the end
};

// One query step of a chain, described by data.
struct Schritt {
    QByteArray anfrage;        // the frame sent (Abfrage, Kennlinienpunkt ...)
    int volleLaenge = 0;       // length of a whole reply; 0: unknown (text replies)
    Annahmeregel annahme;      // empty: every framed buffer is taken and parsed
    Parser parser;             // runs on a buffer the acceptance takes with Parsen
    QString statusLabel;       // when set, every framed buffer is logged under it
    bool statusLoeschen = false;
    bool versionsabfrage = false; // reads only while the port reports open
};

class DeviceLink : public QObject {
    Q_OBJECT
public:
    static constexpr char STX = 0x02;
    static constexpr char ETX = 0x03;
    static constexpr char ACK = 0x06;
    static constexpr unsigned char Fuellbyte = 0xFF;
    static constexpr qint64 AntwortfristMs = 1000;
    // A framed buffer shorter than a whole reply is judged only after the
    // line has been quiet this long, so a data byte 0x03 never cuts a reply
    // short: USB-to-serial converters hand bytes over in bursts every 16 to
    // 32 ms, so a reply may pause that long (and a little more) in the middle.
    static constexpr qint64 RuheMs = 50;

    // port: the window's serial control. fenster: the window whose unloading
    // ends a wait (a plat::Form; may be null). status: where steps with a
    // status label log their replies (may be null).
    DeviceLink(plat::SerialControl* port, QObject* fenster = nullptr, Statusprotokoll* status = nullptr);
    ~DeviceLink() override;

    void setStatusWindow(Statusprotokoll* s) { m_status = s; }

    // Frames.
    // STX "?" letter filler ETX; filler < 0 leaves the filler out (4 bytes).
    static QByteArray Abfrage(char buchstabe, int fuellbyte = Fuellbyte);
    // STX "?" "K" n ETX.
    static QByteArray Kennlinienpunkt(int n);
    // STX letter data ETX.
    static QByteArray Datensatz(char buchstabe, const QByteArray& daten);

    // Reads and throws away whatever waits in the port (InputLen 0, text mode).
    void EingangLeeren();
    // Sends one frame in one piece; false when the port is not open (nothing
    // is written then) or a wait of this window is running.
    bool senden(const QByteArray& frame);

    // Collects a reply (entered right after the frame was sent).
    Austausch Empfangsschleife(const Annahmeregel& annahme, const Parser& parser = {},
                               int volleLaenge = 0, bool versionsabfrage = false,
                               const QString& statusLabel = QString(), bool statusLoeschen = false);
    // Waits for the acknowledgement of a record: only ACK as the very first
    // character received counts.
    Austausch Quittungsschleife();

    // One query step: EingangLeeren, send, Empfangsschleife.
    Austausch abfrage(const Schritt& s);
    // One record write: EingangLeeren, send, Quittungsschleife.
    Austausch schreiben(const QByteArray& datensatz);

    // Sends STX Kommando Parameter Wert ETX when the port is open, waits
    // 100 ms and returns in antwort what has arrived. True when the frame was
    // sent; refused (false, nothing touched) while a chain runs.
    bool SendeKommando(const QString& kommando, const QString& parameter, const QString& wert,
                       QString& antwort);

    // A chain of the window. Hold one for the whole chain:
    //     DeviceLink::Kette kette(link);
    //     if (!kette) return;          // another chain of this window runs
    class Kette {
    public:
        explicit Kette(DeviceLink& link);
        ~Kette();
        Kette(const Kette&) = delete;
        Kette& operator=(const Kette&) = delete;
        explicit operator bool() const { return m_aktiv; }

    private:
        DeviceLink* m_link;
        bool m_aktiv;
    };
    bool ketteLaeuft() const { return m_kette; }
    bool wartet() const { return m_wartet; }


    plat::SerialControl* port() const { return m_port; }

private:
    bool unterbrochen() const;
    // EingangLeeren and send, unless a wait runs or the link is cut.
    bool leerenUndSenden(const QByteArray& frame);
    class Warten;
    friend class Warten;
    qint64 jetzt() const;
    // The link's wait, woken by the port (bytes, closing) and the window
    // (unloading, destroyed). It is set up once for the port as it is open
    // and run again for every reply: a wait set up and taken down around
    // every frame made and unmade its timers and connections in the gap
    // between a reply and the next frame.
    plat::Wait& bereitesWarten();
    // Runs pass on the link's wait until it returns true or more than
    // grenzeMs have passed. lohnt: which of the port's bytes are worth a
    // pass (empty: every byte).
    void warte(const std::function<bool()>& pass, qint64 grenzeMs, std::function<bool(QIODevice&)> lohnt = {});

    plat::SerialControl* m_port;
    QPointer<QObject> m_fenster;
    bool m_hatteFenster;
    Statusprotokoll* m_status;
    bool m_kette = false;
    bool m_wartet = false;
    bool m_fensterEntladen = false;
    bool m_portGeschlossen = false;
    QMetaObject::Connection m_entladenLink;
    QMetaObject::Connection m_portLink;
    std::unique_ptr<plat::Wait> m_wait;
    QPointer<QIODevice> m_waitGeraet; // the port's device the wait was set up for
};

#pragma once
// A device on the master side of a pseudo-terminal, running in its own
// thread. It cuts what the program sends into frames, logs each frame with
// its arrival time and answers from tables:
//   - queries (STX "?" ...) by the exact query bytes: a reply made of pieces,
//     each written after its own pause (noise before the STX, a reply in
//     parts, a pause after a data byte 0x03 ...), or from a callback;
//   - records (STX letter data ETX) with an acknowledgement policy per letter.
// A latency before every answer and a pacing per byte (about 1040 us at
// 9600 baud) make it as slow as a real line; a converter model holds the
// device's bytes like the receiving side of a USB-to-serial converter whose
// driver waits for its latency timer. Between frames the thread sleeps
// in poll() on the line and on a wake-up pipe (stop, unasked bytes, the
// device going away); it only sets a timeout while an unfinished frame waits.
#include "sim/Pty.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

class DeviceSim {
public:
    struct Stueck {
        int pauseVorherMs = 0; // pause before this piece
        QByteArray bytes;
    };
    struct Antwort {
        QList<Stueck> stuecke;
        Antwort() = default;
        Antwort(const QByteArray& ganz) { stuecke << Stueck{0, ganz}; } // NOLINT: a whole reply
        Antwort(std::initializer_list<Stueck> s) : stuecke(s) {}
        // A flood of random bytes (always the same ones): bytesProMs every
        // millisecond for ms milliseconds.
        static Antwort zufallsflut(int ms, int bytesProMs);
    };
    enum class Quittung {
        Ack,            // ACK
        Stille,         // nothing at all
        FalschesErstes, // another byte instead of ACK
        AckNachRauschen // another byte, then ACK
    };
    struct Frame {
        QByteArray bytes;
        qint64 ankunftUs = 0; // steady clock, when the frame's last byte was read
        qint64 gelesenUs = 0;    // when its first bytes were read from the line
        qint64 antwortEndeUs = 0; // when the answer to it was written out (0: none)
        // The bytes of the answer the device chose for it (0: none), set
        // before the first of them goes.
        int antwortBytes = 0;
    };

    // Microseconds on the steady clock (the clock the times here use).
    static qint64 jetztUs();

    DeviceSim();
    ~DeviceSim();
    DeviceSim(const DeviceSim&) = delete;
    DeviceSim& operator=(const DeviceSim&) = delete;

    QString slavePath() const { return m_pty.slavePath(); }

    // Tables (may be changed while running).
    void setAntwort(const QByteArray& anfrage, const Antwort& antwort);
    void entferneAntwort(const QByteArray& anfrage);
    // Answers frames the tables do not know; return nothing to stay silent.
    void setRueckruf(std::function<std::optional<Antwort>(const QByteArray& frame)> f);
    void setQuittung(char buchstabe, Quittung q);
    // Length of a record frame by letter (default 12); of a query without
    // "K" (default 5, 4 for windows without filler byte).
    void setSatzlaenge(char buchstabe, int laenge);
    // Length of a record frame of a letter without its own (default 12).
    void setStandardSatzlaenge(int laenge);
    void setAbfragelaenge(int laenge);
    void setLatenzMs(int ms);
    void setByteAbstandUs(int us);
    // The program's bytes take their time on the wire too: a frame counts as
    // received only when its last byte would have arrived at this pacing
    // (0: at once, as the pseudo-terminal delivers it).
    void setEmpfangsAbstandUs(int us);
    // A model of a USB-to-serial converter between the device and the
    // program: the device's bytes reach the program only when no further
    // byte has followed them for ms milliseconds (the driver's latency timer:
    // 16 ms by default, 1 ms when the port asked for low latency), all
    // together. 0: no converter, every byte is passed on as it is sent.
    void setWandlerMs(int ms);
    // A device slow with its bookkeeping: after writing the last byte of an
    // answer its thread stands still this long before it goes on (0: not
    // at all).
    void setSchreibpauseMs(int ms);
    // How often the converter passed held bytes on so far.
    qint64 wandlerFreigaben() const { return m_wandlerFreigaben.load(); }

    // What went over the line so far: bytes the program sent, bytes of
    // answers written, answers written (each after the latency). Each is
    // counted before the bytes go, so that a chain the program finishes on
    // the last byte of an answer finds it counted.
    struct Verkehr {
        qint64 empfangen = 0;
        qint64 gesendet = 0;
        qint64 antworten = 0;
    };
    Verkehr verkehr() const;
    // CPU time the simulator's thread has used, in milliseconds.
    double cpuMs() const;

    // Writes bytes unasked (from the simulator thread, in order).
    void sendeUngefragt(const Antwort& a);

    QList<Frame> frames() const;
    void leereLog();
    // Waits until at least n frames have been logged.
    bool warteAufFrames(int n, int timeoutMs = 2000) const;
    // When the last byte of the latest answer was written (0: none yet).
    qint64 letzteAntwortEndeUs() const { return m_antwortEnde.load(); }
    // Bytes received that are not yet a whole frame.
    QByteArray offen() const;

    // The device goes away: the master side is closed.
    void trennen();

private:
    void lauf();
    // ankunftUs: when the last of these bytes is through the line.
    void verarbeite(const QByteArray& neu, qint64 gelesenUs, qint64 ankunftUs);
    int erwarteteLaenge(const QByteArray& begonnen) const;
    // The answer begins the latency after the frame has arrived (ankunftUs,
    // or now when that has passed), its bytes follow at their own pacing.
    // The frame at index of the log, if the log still holds it there (the
    // log may have been emptied meanwhile); under m_mutex.
    Frame* geloggt(int index, const QByteArray& frame);
    // index: the frame's place in the log, which notes the answer's length.
    void antworte(const QByteArray& frame, qint64 ankunftUs, int index);
    void schreibe(const Antwort& a, qint64 ankunftUs);
    // Wakes the thread out of its poll().
    void wecke();

    // The poll() timeout for the unfinished frame in m_puffer (-1: none).
    int restTimeoutMs() const;

    Pty m_pty;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_trennen{false};
    std::atomic<bool> m_getrennt{false};
    std::atomic<bool> m_beendet{false}; // the thread has left its loop
    int m_weckLesen = -1;
    int m_weckSchreiben = -1;
    std::atomic<qint64> m_antwortEnde{0};

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    std::map<QByteArray, Antwort> m_antworten;
    std::function<std::optional<Antwort>(const QByteArray&)> m_rueckruf;
    std::map<char, Quittung> m_quittungen;
    std::map<char, int> m_satzlaengen;
    int m_abfragelaenge = 5;
    int m_standardSatzlaenge = 12;
    int m_latenzMs = 0;
    int m_byteAbstandUs = 0;
    int m_empfangsAbstandUs = 0;
    int m_wandlerMs = 0;
    int m_schreibpauseMs = 0;
    qint64 m_beginnUs = 0;      // thread only: when the pending frame's first bytes were read
    qint64 m_eingangFreiUs = 0; // thread only: when the inbound line is free again
    std::atomic<qint64> m_empfangen{0};
    std::atomic<qint64> m_gesendet{0};
    std::atomic<qint64> m_antwortenGeschrieben{0};
    std::atomic<qint64> m_wandlerFreigaben{0};
    QList<Frame> m_frames;
    QList<Antwort> m_ungefragt;
    QByteArray m_puffer; // thread only, copied under the mutex for offen()
    qint64 m_letzterEmpfangUs = 0;
};

#pragma once
// One device on a pseudo-terminal for every protocol family of the device
// windows. A family description says how the device frames its records:
//   - the query STX "?" letter [filler] ETX, with or without the filler byte
//     (0xFF, or another per letter);
//   - the written record STX letter d1..dn ETX (n = 9 or 7), the curve point
//     and the wheel-table entries STX letter index value ETX;
//   - the reply STX [letter] d1..dn [one unread byte] ETX;
//   - in every family: the curve point reply STX "K" value ETX (the value at
//     byte 3), the identity and the date as STX text ETX, the live status
//     STX "R" bytes ETX, ACK (0x06) for a written record;
// and holds what the device answers: its identity and date texts, its
// records by letter, its 40 curve points and its live status ("R" reply).
// The model builds every reply itself, keeps every record the program writes
// (by letter, curve points and table entries by index) and plays faults per
// step: silence, a short reply, a wrong letter, a reply in pieces with pauses,
// noise before the STX.
//
// The model runs on a DeviceSim: its tables (DeviceSim::setAntwort) still
// win over the model, its acknowledgement policy answers written records.
//
// Kept in this header so every target that builds the simulators from their
// sources (the benchmark does) gets it without another source file.
#include "sim/DeviceSim.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>

struct Familie {
    bool fueller = true;            // the query carries a filler byte
    char fuellbyte = char(0xFF);
    std::map<char, char> fuellbyteFuer; // letters whose query carries another filler
    int datenlaenge = 9;            // data bytes of a record
    bool buchstabeInAntwort = true; // the record reply repeats the letter at byte 2
    bool ungelesenesByte = false;   // one more byte between the data and the ETX
    char ungelesenerWert = 0x00;
    std::map<char, int> satzlaengen; // written frames of another length (K, I, A: 5)
    std::map<char, DeviceSim::Quittung> quittungen; // unnamed letters: ACK
    bool kennlinie = true;          // the device answers "?K" 1..40
    bool merktSaetze = false;       // a written record becomes the device's reply

    QByteArray kennung;
    QByteArray datum = "20.10.2018";
    std::map<char, QByteArray> saetze; // data bytes by letter
    std::array<int, 41> kurve{};       // points 1..40
    std::optional<QByteArray> status;  // the "R" reply's bytes between "R" and ETX; none: no reply

    // 9 data bytes, letter in reply: 4_7, Ant 3, three-channel, 4_4, Duo, Beetle 1.
    static Familie Neun(const QByteArray& kennung = "ZUL-FIRMEX60")
    {
        Familie f;
        f.kennung = kennung;
        f.satzlaengen = {{'K', 5}, {'I', 5}, {'A', 5}};
        return f;
    }
    // 9 data bytes, no letter in reply, one unread byte before the ETX: 4_5, 4_6.
    static Familie NeunOhneBuchstabe(const QByteArray& kennung = "ZUL-FIRMEX52")
    {
        Familie f = Neun(kennung);
        f.buchstabeInAntwort = false;
        f.ungelesenesByte = true;
        return f;
    }
    // 7 data bytes, no filler, no letter in reply: 4_1/4_2, 4_3, 3_1/3_2, Ant 1, Ant 2.
    static Familie Sieben(const QByteArray& kennung = "ZUL-FIRMEX48")
    {
        Familie f = Neun(kennung);
        f.fueller = false;
        f.datenlaenge = 7;
        f.buchstabeInAntwort = false;
        return f;
    }
    // 9 data bytes, no filler, no letter in reply: power switch V1.
    static Familie NeunOhneFueller(const QByteArray& kennung = "ZUL-FIRMEX45")
    {
        Familie f = Neun(kennung);
        f.fueller = false;
        f.buchstabeInAntwort = false;
        return f;
    }

    // The query the program sends for a letter.
    QByteArray abfrage(char letter) const
    {
        QByteArray q("\x02?", 2);
        q.append(letter);
        if (fueller) {
            const auto it = fuellbyteFuer.find(letter);
            q.append(it == fuellbyteFuer.end() ? fuellbyte : it->second);
        }
        return q.append('\x03');
    }
    static QByteArray kurvenabfrage(int n)
    {
        QByteArray q("\x02?K", 3);
        return q.append(char(n)).append('\x03');
    }
    // The record frame the program writes.
    static QByteArray satzrahmen(char letter, const QByteArray& daten)
    {
        QByteArray f(1, '\x02');
        return f.append(letter).append(daten).append('\x03');
    }
    static QByteArray punktrahmen(char letter, int index, int wert)
    {
        QByteArray f(1, '\x02');
        return f.append(letter).append(char(index)).append(char(wert)).append('\x03');
    }
    int satzlaenge(char letter) const
    {
        const auto it = satzlaengen.find(letter);
        return it == satzlaengen.end() ? datenlaenge + 3 : it->second;
    }
    // The device's reply to the query of a record.
    QByteArray satzantwort(char letter, const QByteArray& daten) const
    {
        QByteArray f(1, '\x02');
        if (buchstabeInAntwort)
            f.append(letter);
        f.append(daten);
        if (ungelesenesByte)
            f.append(ungelesenerWert);
        return f.append('\x03');
    }
    static QByteArray textantwort(const QByteArray& text)
    {
        return QByteArray(1, '\x02') + text + QByteArray(1, '\x03');
    }
    // The live status reply carries "R" at byte 2 in every family.
    static QByteArray statusantwort(const QByteArray& bytes)
    {
        return QByteArray("\x02R", 2) + bytes + QByteArray(1, '\x03');
    }
    static QByteArray kurvenantwort(int wert)
    {
        QByteArray f("\x02K", 2);
        return f.append(char(wert)).append('\x03');
    }
};

class Geraetemodell {
public:
    enum class Fehlerart {
        Keiner,
        Stille,            // no reply
        Kurz,              // a framed reply of `laenge` bytes: the front of the reply and ETX
        FalscherBuchstabe, // `buchstabe` at byte 2
        InStuecken,        // cut before the byte indices `schnitte`, `pauseMs` before each later piece
        RauschenVorher     // `rauschen` before the STX
    };
    struct Fehler {
        Fehlerart art = Fehlerart::Keiner;
        int laenge = 0;
        char buchstabe = 0;
        QList<int> schnitte;
        int pauseMs = 0;
        QByteArray rauschen;
    };
    static Fehler stille() { return Fehler{Fehlerart::Stille, 0, 0, {}, 0, {}}; }
    static Fehler kurz(int laenge) { return Fehler{Fehlerart::Kurz, laenge, 0, {}, 0, {}}; }
    static Fehler falscherBuchstabe(char c) { return Fehler{Fehlerart::FalscherBuchstabe, 0, c, {}, 0, {}}; }
    static Fehler inStuecken(const QList<int>& schnitte, int pauseMs)
    {
        return Fehler{Fehlerart::InStuecken, 0, 0, schnitte, pauseMs, {}};
    }
    static Fehler rauschenVorher(const QByteArray& r) { return Fehler{Fehlerart::RauschenVorher, 0, 0, {}, 0, r}; }

    explicit Geraetemodell(const Familie& f) : m_familie(f)
    {
        m_sim.setAbfragelaenge(f.fueller ? 5 : 4);
        for (const auto& [c, n] : f.satzlaengen)
            m_sim.setSatzlaenge(c, n);
        m_sim.setStandardSatzlaenge(f.datenlaenge + 3);
        for (const auto& [c, q] : f.quittungen)
            m_sim.setQuittung(c, q);
        m_sim.setRueckruf([this](const QByteArray& frame) { return antwortAuf(frame); });
    }
    Geraetemodell(const Geraetemodell&) = delete;
    Geraetemodell& operator=(const Geraetemodell&) = delete;

    DeviceSim& sim() { return m_sim; }
    QString slavePath() const { return m_sim.slavePath(); }
    Familie familie() const
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_familie;
    }
    QByteArray abfrage(char letter) const { return familie().abfrage(letter); }

    // What the device holds.
    void setKennung(const QByteArray& t) { aendere([&] { m_familie.kennung = t; }); }
    void setDatum(const QByteArray& t) { aendere([&] { m_familie.datum = t; }); }
    void setSatz(char letter, const QByteArray& daten) { aendere([&] { m_familie.saetze[letter] = daten; }); }
    void entferneSatz(char letter) { aendere([&] { m_familie.saetze.erase(letter); }); }
    QByteArray daten(char letter) const
    {
        std::lock_guard<std::mutex> l(m_mutex);
        const auto it = m_familie.saetze.find(letter);
        return it == m_familie.saetze.end() ? QByteArray() : it->second;
    }
    void setKurvenpunkt(int n, int wert) { aendere([&] { m_familie.kurve[size_t(n)] = wert; }); }
    int kurvenpunkt(int n) const
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_familie.kurve[size_t(n)];
    }
    void setStatus(const QByteArray& bytes) { aendere([&] { m_familie.status = bytes; }); }
    void setQuittung(char letter, DeviceSim::Quittung q) { m_sim.setQuittung(letter, q); }

    // Faults, per query letter ("V", "D", "R", record letters) and per curve
    // point. A fault and an own reply of the same query replace each other.
    void setFehler(char letter, const Fehler& f)
    {
        aendere([&] {
            m_eigene.erase(letter);
            m_fehler[letter] = f;
        });
    }
    void setKurvenFehler(int n, const Fehler& f) { aendere([&] { m_kurvenFehler[n] = f; }); }
    void kurvenpunktVerloren(int n) { setKurvenFehler(n, stille()); }
    // Any reply to the query of letter, instead of the model's.
    void setAntwort(char letter, const DeviceSim::Antwort& a)
    {
        aendere([&] {
            m_fehler.erase(letter);
            m_eigene[letter] = a;
        });
    }
    // Back to the model's own reply for the query of letter (and curve point n).
    void keinFehler(char letter)
    {
        aendere([&] {
            m_fehler.erase(letter);
            m_eigene.erase(letter);
        });
    }
    void keinKurvenFehler(int n) { aendere([&] { m_kurvenFehler.erase(n); }); }

    // The reply to a frame the program sent (nothing for silence and for
    // written records, which the acknowledgement policy answers). Runs on
    // the simulator's thread; a written record is stored here.
    std::optional<DeviceSim::Antwort> antwortAuf(const QByteArray& frame)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        if (frame.size() < 4 || frame.at(0) != '\x02' || !frame.endsWith('\x03'))
            return std::nullopt;
        if (frame.at(1) != '?') {
            speichere(frame);
            return std::nullopt;
        }
        const char letter = frame.at(2);
        if (letter == 'K' && frame.size() == 5) {
            const int n = quint8(frame.at(3));
            if (!m_familie.kennlinie || n < 1 || n > 40)
                return std::nullopt;
            const auto f = m_kurvenFehler.find(n);
            return mitFehler(Familie::kurvenantwort(m_familie.kurve[size_t(n)]),
                             f == m_kurvenFehler.end() ? Fehler{} : f->second);
        }
        if (frame != m_familie.abfrage(letter))
            return std::nullopt; // a query the device does not understand
        const auto eigen = m_eigene.find(letter);
        if (eigen != m_eigene.end())
            return eigen->second;
        QByteArray ganz;
        if (letter == 'V') {
            ganz = Familie::textantwort(m_familie.kennung);
        } else if (letter == 'D') {
            ganz = Familie::textantwort(m_familie.datum);
        } else if (letter == 'R') {
            if (!m_familie.status)
                return std::nullopt;
            ganz = Familie::statusantwort(*m_familie.status);
        } else {
            const auto it = m_familie.saetze.find(letter);
            if (it == m_familie.saetze.end())
                return std::nullopt;
            ganz = m_familie.satzantwort(letter, it->second);
        }
        const auto f = m_fehler.find(letter);
        return mitFehler(ganz, f == m_fehler.end() ? Fehler{} : f->second);
    }

    // What the program wrote: the data bytes of every record of a letter in
    // order, and the entries of the point records (K, I, A) by index.
    QList<QByteArray> empfangen(char letter) const
    {
        std::lock_guard<std::mutex> l(m_mutex);
        const auto it = m_empfangen.find(letter);
        return it == m_empfangen.end() ? QList<QByteArray>() : it->second;
    }
    std::map<int, int> punkte(char letter) const
    {
        std::lock_guard<std::mutex> l(m_mutex);
        const auto it = m_punkte.find(letter);
        return it == m_punkte.end() ? std::map<int, int>() : it->second;
    }
    // Waits until n records of letter (records or point entries) have arrived.
    bool warteAufSaetze(char letter, int n, int timeoutMs = 2000) const
    {
        std::unique_lock<std::mutex> l(m_mutex);
        return m_cv.wait_for(l, std::chrono::milliseconds(timeoutMs), [&] {
            const auto it = m_empfangen.find(letter);
            return it != m_empfangen.end() && it->second.size() >= n;
        });
    }
    void leereEmpfang()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_empfangen.clear();
        m_punkte.clear();
    }

private:
    template <typename F>
    void aendere(F f)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        f();
    }

    // Under m_mutex.
    void speichere(const QByteArray& frame)
    {
        const char letter = frame.at(1);
        if (frame.size() != m_familie.satzlaenge(letter))
            return;
        const QByteArray daten = frame.mid(2, frame.size() - 3);
        m_empfangen[letter] << daten;
        if (daten.size() == 2) {
            const int index = quint8(daten.at(0));
            const int wert = quint8(daten.at(1));
            m_punkte[letter][index] = wert;
            if (m_familie.merktSaetze && letter == 'K' && index >= 1 && index <= 40)
                m_familie.kurve[size_t(index)] = wert;
        } else if (m_familie.merktSaetze) {
            m_familie.saetze[letter] = daten;
        }
        m_cv.notify_all();
    }

    static std::optional<DeviceSim::Antwort> mitFehler(const QByteArray& ganz, const Fehler& f)
    {
        switch (f.art) {
        case Fehlerart::Keiner:
            return DeviceSim::Antwort(ganz);
        case Fehlerart::Stille:
            return std::nullopt;
        case Fehlerart::Kurz:
            return DeviceSim::Antwort(ganz.left(std::max(1, f.laenge - 1)) + QByteArray(1, '\x03'));
        case Fehlerart::FalscherBuchstabe: {
            QByteArray b = ganz;
            b[1] = f.buchstabe;
            return DeviceSim::Antwort(b);
        }
        case Fehlerart::InStuecken: {
            DeviceSim::Antwort a;
            int von = 0;
            for (const int bis : f.schnitte) {
                if (bis <= von || bis >= ganz.size())
                    continue;
                a.stuecke << DeviceSim::Stueck{von == 0 ? 0 : f.pauseMs, ganz.mid(von, bis - von)};
                von = bis;
            }
            a.stuecke << DeviceSim::Stueck{von == 0 ? 0 : f.pauseMs, ganz.mid(von)};
            return a;
        }
        case Fehlerart::RauschenVorher:
            return DeviceSim::Antwort(f.rauschen + ganz);
        }
        return std::nullopt;
    }

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    Familie m_familie;
    std::map<char, Fehler> m_fehler;
    std::map<int, Fehler> m_kurvenFehler;
    std::map<char, DeviceSim::Antwort> m_eigene;
    std::map<char, QList<QByteArray>> m_empfangen;
    std::map<char, std::map<int, int>> m_punkte;
    // Last, so the thread stops before the state it reads goes away.
    DeviceSim m_sim;
};

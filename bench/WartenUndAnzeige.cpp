/*
 * Measures waiting and display costs. missWarten connects, drains the input, and times three
 * things: a reply loop that gets no answer, a one-second Warte, and an upload whose identity query
 * is answered by a random flood; it then restores the normal reply. The upload counts as answered
 * once the simulator's frame log shows that query with its reply fully sent, within 10 s.
 * missAnzeige fills the status view with a log of a given length, then takes the median thread CPU
 * cost of 25 forced showings, each done after an added line.
 */
#include "bench/WartenUndAnzeige.h"

#include "app/core/System.h"
#include "bench/Kette.h"
#include "bench/Messhilfen.h"
#include "devices/chassis/StatusWindow.h"
#include "devices/exchange/DeviceLink.h"
#include "platform/Clock.h"
#include "sim/DeviceSim.h"
#include "support/ScriptedDialogs.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>

#include <cstdio>
#include <vector>

namespace bench {

Warten missWarten(Fensterbedienung& b, const std::string& name)
{
    Warten r;
    r.fenster = name;
    // With no connection, r goes back with gemessen still false.
    if (!b.verbinden()) {
        std::fprintf(stderr, "%s: cannot connect for the waits\n", name.c_str());
        return r;
    }
    Geraetefenster* w = b.fenster();
    DeviceLink& link = w->Link();
    Warte(100); // the window's pending paints after the chains
    // Leftover bytes from the chains would otherwise end the wait early.
    link.EingangLeeren();
    Austausch a;
    r.antwortwartenCpuMs = cpuVon([&] { a = link.Empfangsschleife({}, {}, 12); });
    // The deadline counts as reached only when it ran out without a complete reply.
    r.fristErreicht = a.fristAbgelaufen && !a.komplett;
    r.warteCpuMs = cpuVon([] { Warte(1000); });
    r.gemessen = true;

    Geraetemodell& modell = b.modell();
    // The query frame is kept so it can be recognised in the simulator's frame log.
    const QByteArray kennungsfrage = modell.abfrage('V');
    modell.setAntwort('V', DeviceSim::Antwort::zufallsflut(1000, 32));
    // Only frames and dialog texts of this upload are meant to count.
    b.sim().leereLog();
    scripted().clear();
    QElapsedTimer uhr;
    uhr.start();
    bool beantwortet = false;
    r.flutCpuMs = cpuVon([&] {
        b.knopf(Knopf::Upload)->click();
        beantwortet = plat::waitFor(
            [&] {
                for (const DeviceSim::Frame& f : b.sim().frames())
                    if (f.bytes == kennungsfrage && f.antwortEndeUs > 0)
                        return true;
                return false;
            },
            10000);
    });
    r.flutWandMs = uhr.nsecsElapsed() / 1.0e6;
    r.flutGemessen = beantwortet;
    // Any scripted dialog text during the flood counts as a rejection.
    r.flutAbgewiesen = !scripted().texts().isEmpty();
    // Restores the normal identity reply for what follows.
    modell.keinFehler('V');
    scripted().clear();
    return r;
}

Anzeigekosten missAnzeige(Statusanzeige& anzeige)
{
    const QString vorher = anzeige.text();
    // A status line as the windows log one: heading, caption, a reply's bytes.
    const auto zeile = [](int i) {
        // STX, 'P', nine bytes and ETX: 12 bytes; for i = 1 the first data byte is 7.
        QByteArray antwort("\x02P", 2);
        for (int k = 0; k < 9; ++k)
            antwort.append(char((i * 7 + k) & 0xFF));
        antwort.append('\x03');
        return QStringLiteral(" Fahrtregler-Setup Parameter empfangen   ") + StatusWindow::hexBytes(antwort);
    };
    const auto kosten = [&](int zeichen) {
        QString log;
        int i = 0;
        // Appends whole lines until the length is reached, so the log ends up slightly longer than
        // zeichen.
        while (log.size() < zeichen)
            log += zeile(i++);
        anzeige.setText(log);
        // Waiting past Malabstand makes the next setText show at once.
        plat::waitMs(qint64(MalabstandMs) + 5);
        std::vector<double> ms;
        for (int k = 0; k < 25; ++k) {
            log += zeile(i++);
            const double t0 = threadCpuMs();
            anzeige.setText(log); // shown at once: the last showing is Malabstand ago
            // Sending UpdateRequest directly paints the window synchronously, so the paint falls
            // inside the measured span.
            QEvent malen(QEvent::UpdateRequest);
            QCoreApplication::sendEvent(anzeige.window(), &malen);
            ms.push_back(threadCpuMs() - t0);
            plat::waitMs(qint64(MalabstandMs) + 5);
        }
        return median(ms);
    };
    Anzeigekosten k;
    k.kurzMs = kosten(1000);
    k.langMs = kosten(40000);
    // Puts back the log the view had before.
    anzeige.setText(vorher);
    return k;
}

} // namespace bench

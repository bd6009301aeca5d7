// How long the 4_7 window's upload and download take against a simulated
// controller on a pseudo-terminal that paces its bytes like a 9600-baud line
// in both directions and answers after a set latency.
//
//   bench_austausch4_7 [--latenz MS] [--laeufe N] [--abstand US] [--verborgen]
//
// --verborgen leaves the window hidden (nothing is painted), to tell the
// painting's share from the exchange's own.
// Prints, per chain and run: wall time, the time the bytes need on the wire,
// the simulator's latencies, wall / (wire + latencies), and the CPU time the
// tool used during the chain (the simulator's own thread is not counted), as
// a share of the wall time. Then the CPU time the tool uses while it waits:
// a reply wait on a silent line that runs into its one-second deadline, a
// one-second Warte, and an upload answered by a one-second flood of random
// bytes (wall time until the device has sent all of it). At the end: the
// peak resident memory (VmHWM).
// Exits with 1 when a chain fails or a target is missed:
//   wall <= 1.05 x (wire + latencies), CPU <= 5 % of wall, VmHWM < 80 MB,
//   an idle one-second wait under 5 ms CPU, the flood under 25 % of wall.
#include "app/core/System.h"
#include "devices/common/DeviceLink.h"
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/SerialControl.h"
#include "sim/Sim4_7.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

struct Messung {
    double wandMs = 0;
    double leitungMs = 0;
    double latenzMs = 0;
    double cpuMs = 0;
    // From the last byte of an answer to the first byte of the next frame:
    // what the tool spends between two exchanges.
    double reaktionMedianMs = 0;
    double reaktionSummeMs = 0;
    double reaktionMaxMs = 0;
    double verhaeltnis() const { return wandMs / (leitungMs + latenzMs); }
    double cpuAnteil() const { return cpuMs / wandMs; }
};

Messung miss(Sim4_7& geraet, int abstandUs, int latenzMs, const std::function<void()>& kette)
{
    DeviceSim& sim = geraet.sim();
    sim.leereLog();
    const DeviceSim::Verkehr v0 = sim.verkehr();
    const double cpu0 = plat::processCpuMs() - sim.cpuMs();
    QElapsedTimer uhr;
    uhr.start();
    kette();
    Messung m;
    m.wandMs = uhr.nsecsElapsed() / 1.0e6;
    m.cpuMs = plat::processCpuMs() - sim.cpuMs() - cpu0;
    const DeviceSim::Verkehr v1 = sim.verkehr();
    m.leitungMs = double(v1.empfangen - v0.empfangen + v1.gesendet - v0.gesendet) * abstandUs / 1000.0;
    m.latenzMs = double(v1.antworten - v0.antworten) * latenzMs;
    const QList<DeviceSim::Frame> frames = sim.frames();
    std::vector<double> reaktion;
    for (int i = 1; i < frames.size(); ++i)
        if (frames[i - 1].antwortEndeUs > 0)
            reaktion.push_back((frames[i].gelesenUs - frames[i - 1].antwortEndeUs) / 1000.0);
    for (double r : reaktion)
        m.reaktionSummeMs += r;
    std::sort(reaktion.begin(), reaktion.end());
    if (!reaktion.empty()) {
        m.reaktionMedianMs = reaktion[reaktion.size() / 2];
        m.reaktionMaxMs = reaktion.back();
    }
    return m;
}

long vmHwmKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& zeile : f.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void zeile(const char* kette, int lauf, const Messung& m)
{
    std::printf("%-9s %4d %10.1f %10.1f %10.1f %8.3f %9.1f %7.2f %% %9.3f %9.1f %9.1f\n", kette, lauf, m.wandMs,
                m.leitungMs, m.latenzMs, m.verhaeltnis(), m.cpuMs, 100.0 * m.cpuAnteil(), m.reaktionMedianMs,
                m.reaktionSummeMs, m.reaktionMaxMs);
}

// CPU time of this process without the simulator's thread.
double programmCpuMs(Sim4_7& geraet)
{
    return plat::processCpuMs() - geraet.sim().cpuMs();
}

// Program-side CPU time of what warten() does.
double cpuVon(Sim4_7& geraet, const std::function<void()>& warten)
{
    const double cpu0 = programmCpuMs(geraet);
    warten();
    return programmCpuMs(geraet) - cpu0;
}

DeviceSim::Antwort flut(int ms, int bytesProMs)
{
    DeviceSim::Antwort a;
    QRandomGenerator zufall(4711);
    for (int i = 0; i < ms; ++i) {
        QByteArray b(bytesProMs, '\0');
        for (char& c : b)
            c = char(zufall.bounded(256));
        a.stuecke << DeviceSim::Stueck{1, b};
    }
    return a;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    int latenzMs = 2, laeufe = 5, abstandUs = 1040;
    bool gezeigt = true;
    for (int i = 1; i < argc; ++i) {
        const bool wert = i + 1 < argc;
        if (!std::strcmp(argv[i], "--verborgen"))
            gezeigt = false;
        else if (wert && !std::strcmp(argv[i], "--latenz"))
            latenzMs = std::atoi(argv[++i]);
        else if (wert && !std::strcmp(argv[i], "--laeufe"))
            laeufe = std::max(1, std::atoi(argv[++i]));
        else if (wert && !std::strcmp(argv[i], "--abstand"))
            abstandUs = std::atoi(argv[++i]);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    plat::setDialogService(&scripted());

    TempFolder ordner;
    ordner.useAsProgramFolder();
    ordner.write(QStringLiteral("ZUL_KES_Tools.Ini"), "[COMPORT]\r\nFAHRTREGLER=7\r\n");
    QByteArray kurve;
    for (int n = 1; n <= 41; ++n)
        kurve += QByteArray::number(n * 6) + "\r\n";
    ordner.write(QStringLiteral("Motorkennlinien/Bench41.txt"), kurve);

    Sim4_7 geraet;
    geraet.sim().setByteAbstandUs(abstandUs);
    geraet.sim().setEmpfangsAbstandUs(abstandUs);
    geraet.sim().setLatenzMs(latenzMs);
    const QString pfad = geraet.slavePath();
    plat::SerialControl::setResolver([pfad](int) { return pfad; });

    Fahrtregler4_7* w = plat::Forms::instance<Fahrtregler4_7>();
    if (gezeigt)
        w->show();
    w->MSComm1->setCommPort(7);
    if (!w->MSComm1->setPortOpen(true)) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(pfad));
        return 2;
    }
    w->Command3->setEnabled(true);

    std::printf("9600 baud pacing %d us per byte both ways, device latency %d ms, %d runs, window %s\n",
                abstandUs, latenzMs, laeufe, gezeigt ? "shown" : "hidden");
    std::printf("%-9s %4s %10s %10s %10s %8s %9s %9s %9s %9s %9s\n", "chain", "run", "wall ms", "wire ms",
                "latency ms", "ratio", "cpu ms", "cpu/wall", "gap ms", "gaps ms", "max gap");

    bool fehler = false;
    std::vector<double> vHoch, cHoch, vRunter, cRunter;
    for (int lauf = 1; lauf <= laeufe; ++lauf) {
        scripted().clear();
        const Messung hoch = miss(geraet, abstandUs, latenzMs, [&] { w->Command3->click(); });
        if (!scripted().texts().isEmpty() || !w->Command4->isEnabled()) {
            std::fprintf(stderr, "upload failed: %s\n", qPrintable(scripted().texts().join(QStringLiteral(" | "))));
            fehler = true;
            break;
        }
        zeile("upload", lauf, hoch);
        vHoch.push_back(hoch.verhaeltnis());
        cHoch.push_back(hoch.cpuAnteil());

        // A full download: the file curve of 41 points and both wheel
        // tables of the window's own mixer.
        plat::setComboText(w->Combo2, QStringLiteral("Bench41.txt"));
        w->Command5->click();
        w->Check5->setChecked(true);
        w->Option1(1)->setChecked(true);
        w->Check8->setChecked(true);
        w->Check8->setChecked(false);
        const Messung runter = miss(geraet, abstandUs, latenzMs, [&] { w->Command4->click(); });
        int punkte = 0, innen = 0, aussen = 0;
        for (const DeviceSim::Frame& f : geraet.sim().frames()) {
            if (f.bytes.size() < 2)
                continue;
            punkte += f.bytes.at(1) == 'K';
            innen += f.bytes.at(1) == 'I';
            aussen += f.bytes.at(1) == 'A';
        }
        if (!scripted().texts().isEmpty() || punkte != 41 || innen == 0 || aussen == 0) {
            std::fprintf(stderr, "download failed (%d points, %d + %d table entries): %s\n", punkte, innen,
                         aussen, qPrintable(scripted().texts().join(QStringLiteral(" | "))));
            fehler = true;
            break;
        }
        zeile("download", lauf, runter);
        if (lauf == 1)
            std::printf("status window after the download: %d characters\n", int(w->Label7->text().size()));
        vRunter.push_back(runter.verhaeltnis());
        cRunter.push_back(runter.cpuAnteil());
        w->Check5->setChecked(false);
    }

    // What waiting costs. The device stays silent while the link waits for a
    // reply that never comes.
    double cpuAntwortwarten = 0, cpuWarte = 0, flutWandMs = 0, flutCpuMs = 0;
    bool fristErreicht = false;
    if (!fehler) {
        DeviceLink& link = w->Link();
        Warte(100); // the window's pending paints after the chains
        link.EingangLeeren();
        Austausch e;
        cpuAntwortwarten = cpuVon(geraet, [&] { e = link.Empfangsschleife({}, {}, 12); });
        fristErreicht = e.fristAbgelaufen && !e.komplett;
        cpuWarte = cpuVon(geraet, [] { Warte(1000); });

        // A device that floods the line with random bytes instead of its
        // identity, as fast as the line takes them.
        geraet.sim().setByteAbstandUs(0);
        geraet.sim().setEmpfangsAbstandUs(0);
        geraet.setAntwort('V', flut(1000, 32));
        geraet.sim().leereLog();
        scripted().clear();
        QElapsedTimer uhr;
        uhr.start();
        flutCpuMs = cpuVon(geraet, [&] {
            w->Command3->click();
            plat::waitFor(
                [&] {
                    for (const DeviceSim::Frame& f : geraet.sim().frames())
                        if (f.bytes == Sim4_7::abfrage('V') && f.antwortEndeUs > 0)
                            return true;
                    return false;
                },
                10000);
        });
        flutWandMs = uhr.nsecsElapsed() / 1.0e6;
        if (scripted().texts().isEmpty()) {
            std::fprintf(stderr, "the upload read an identity from the flood\n");
            fehler = true;
        }
        geraet.setKennung("ZUL-FIRMEX60");
    }

    const long hwm = vmHwmKb();
    w->MSComm1->setPortOpen(false);
    plat::Forms::unload<Fahrtregler4_7>();

    if (fehler)
        return 1;
    std::printf("idle one-second reply wait: %.2f ms cpu%s\n", cpuAntwortwarten,
                fristErreicht ? "" : " (did not run into its deadline)");
    std::printf("idle one-second Warte:      %.2f ms cpu\n", cpuWarte);
    std::printf("flood of 1 s during an upload: %.1f ms wall, %.1f ms cpu (%.2f %% of wall)\n", flutWandMs,
                flutCpuMs, 100.0 * flutCpuMs / flutWandMs);
    std::printf("median upload:   ratio %.3f, cpu %.2f %% of wall\n", median(vHoch), 100.0 * median(cHoch));
    std::printf("median download: ratio %.3f, cpu %.2f %% of wall\n", median(vRunter), 100.0 * median(cRunter));
    std::printf("peak memory VmHWM: %.1f MB\n", hwm / 1024.0);
    const bool ziele = median(vHoch) <= 1.05 && median(vRunter) <= 1.05 && median(cHoch) <= 0.05
                       && median(cRunter) <= 0.05 && hwm >= 0 && hwm < 80 * 1024 && fristErreicht
                       && cpuAntwortwarten < 5.0 && cpuWarte < 5.0 && flutCpuMs <= 0.25 * flutWandMs;
    std::printf("targets (ratio <= 1.05, cpu <= 5 %%, VmHWM < 80 MB, idle wait < 5 ms cpu, flood <= 25 %% cpu): "
                "%s\n",
                ziele ? "met" : "MISSED");
    return ziele ? 0 : 1;
}

/*
 * Turns the command line into an Aufruf: a run with its Einstellung, the help, or an error that
 * names the option and its value. liesOptionen builds a Qt parser that holds the numeric options
 * as Zahloption records pointing at the fields they fill. After parsing, it checks in order: parse
 * errors, help, stray arguments, each number, the window's name, and last the flags. It returns at
 * the first error, so the Einstellung of a Fehler may be partly filled. Einstellung's methods
 * decide which time gates a run may judge and what the own share is set against.
 */
#include "bench/Optionen.h"

#include "support/Fenstertafel.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <vector>

namespace bench {

// Collects every reason that applies, joined by "; "; an empty text means the time gates judge. A
// run with --arten and --latenz 5 gets two reasons.
std::string Einstellung::ohneZeitGates() const
{
    std::vector<std::string> warum;
    if (arten)
        warum.push_back("--arten costs a system call for every event");
    if (x11)
        warum.push_back("their limits were set offscreen, and under X every paint is a round trip to the X server");
    // Either figure away from its standard is enough; at 2 ms and 1040 us no reason is added.
    if (latenzMs != StandardLatenzMs || abstandUs != StandardAbstandUs)
        warum.push_back("their limits hold at a latency of " + std::to_string(StandardLatenzMs) + " ms and "
                        + std::to_string(StandardAbstandUs) + " us a byte");
    std::string text;
    for (const std::string& w : warum)
        text += (text.empty() ? "" : "; ") + w;
    return text;
}

Einstellung::EigenZiel Einstellung::eigenanteilZiel(const char* kette) const
{
    // A limit of its own applies only when the run names that very window with --fenster. Any
    // other run falls back on the chain's limit in round trips: 1.0 for "upload" and 1.8 for any
    // other chain name. That includes a run of all windows, where fenster is empty.
    for (const AlleinZiel& z : AlleinZiele)
        if (fenster == z.fenster && std::strcmp(kette, z.kette) == 0)
            return {true, z.eigenanteilMs};
    return {false, eigenRundlaeufeZiel(kette)};
}

namespace {

// Ties one numeric option to its range, the unit named in messages and the Einstellung field it
// writes; ziel points into the Aufruf being built.
struct Zahloption {
    QCommandLineOption option;
    int min;
    int max;
    const char* einheit;
    int* ziel;
    const char* nullHinweis = nullptr; // why 0 is refused, where it is
};

std::string namenListe()
{
    std::string liste;
    for (const std::string& n : fensternamen())
        liste += (liste.empty() ? "" : ", ") + n;
    return liste;
}

// The value of a whole-number option, or what is wrong with it.
bool liesZahl(const QCommandLineParser& p, const Zahloption& z, std::string& fehler)
{
    // An option not given keeps the field's default.
    if (!p.isSet(z.option))
        return true;
    const QString text = p.value(z.option);
    const std::string name = "--" + z.option.names().constFirst().toStdString() + " '" + text.toStdString() + "'";
    const std::string bereich = std::to_string(z.min) + " to " + std::to_string(z.max) + " (" + z.einheit + ")";
    // The text must be an optional minus and digits before it is converted, so "5ms" or "1.5" gets
    // "not a whole number" rather than a range message.
    static const QRegularExpression ganz(QStringLiteral("^-?[0-9]+$"));
    if (!ganz.match(text).hasMatch()) {
        fehler = name + ": not a whole number; it takes " + bereich;
        return false;
    }
    bool ok = false;
    const qlonglong wert = text.toLongLong(&ok);
    // toLongLong fails on a figure too long for 64 bits, which is then reported as outside the
    // range. The field is written only after this check, so a refused value leaves the default,
    // and a value inside the range fits an int.
    if (!ok || wert < z.min || wert > z.max) {
        fehler = name + ": outside " + bereich;
        // Only a parsed 0 gets the hint: --abstand 0 reads "outside 260 to 4160 (us a byte); an
        // unpaced line has no wire time...".
        if (ok && wert == 0 && z.nullHinweis)
            fehler += std::string("; ") + z.nullHinweis;
        return false;
    }
    *z.ziel = int(wert);
    return true;
}

} // namespace

Aufruf liesOptionen(const QStringList& argumente)
{
    Aufruf a;
    Einstellung& e = a.einstellung;
    // An empty list still yields a name for messages; otherwise only the path's file name is used.
    const QString programm = argumente.isEmpty() ? QStringLiteral("bench_austausch")
                                                 : QFileInfo(argumente.constFirst()).fileName();
    const auto bereich = [](int min, int max) { return QString::number(min) + QStringLiteral(" to ") + QString::number(max); };

    QCommandLineParser p;
    // Single-dash words parse as long options, so -laeufe 3 works like --laeufe 3.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    p.setApplicationDescription(QStringLiteral(
        "Runs the upload and the fullest download of every device window against its simulated device\n"
        "on a pseudo-terminal paced like a 9600-baud line, measures them and judges its gates; the last\n"
        "line is the verdict. Exits with 0 when every gate it judged held and 1 when one failed; with 2,\n"
        "before anything runs, when a value is not one the option below takes, or when --x11 finds no\n"
        "X server. docs/BENCHMARK.md says what it measures and how each limit was set."));
    const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help."));
    const QCommandLineOption fenster(
        QStringLiteral("fenster"),
        QStringLiteral("Runs this device window alone (its folder name): ") + QString::fromStdString(namenListe())
            + QStringLiteral(". Without it every window runs."),
        QStringLiteral("NAME"));
    // The numeric options are kept as records, so adding them to the parser and reading them each
    // take one loop. Only --abstand carries a hint for 0, which lies below its range; --latenz
    // takes 0.
    std::vector<Zahloption> zahlen{
        {QCommandLineOption(QStringLiteral("laeufe"),
                            QStringLiteral("Runs of each chain, ") + bereich(LaeufeMin, LaeufeMax)
                                + QStringLiteral(" (default %1). With one window a chain with gaps runs again until "
                                                 "it has %2 gaps, up to %3 times N.")
                                      .arg(StandardLaeufe)
                                      .arg(LueckenZiel)
                                      .arg(TeilmengeLaeufeFaktor),
                            QStringLiteral("N")),
         LaeufeMin, LaeufeMax, "runs", &e.laeufe},
        {QCommandLineOption(QStringLiteral("latenz"),
                            QStringLiteral("The device's latency before each answer, ") + bereich(LatenzMinMs, LatenzMaxMs)
                                + QStringLiteral(" ms (default %1). x floor and the own share are judged at %1 only.")
                                      .arg(StandardLatenzMs),
                            QStringLiteral("MS")),
         LatenzMinMs, LatenzMaxMs, "ms", &e.latenzMs},
        {QCommandLineOption(QStringLiteral("abstand"),
                            QStringLiteral("The line's pace both ways, ") + bereich(AbstandMinUs, AbstandMaxUs)
                                + QStringLiteral(" us a byte (default %1, 9600 baud). x floor and the own share are "
                                                 "judged at %1 only.")
                                      .arg(StandardAbstandUs),
                            QStringLiteral("US")),
         AbstandMinUs, AbstandMaxUs, "us a byte", &e.abstandUs,
         "an unpaced line has no wire time to set the wall time against"},
    };
    const QCommandLineOption verborgen(QStringLiteral("verborgen"),
                                       QStringLiteral("Leaves the windows hidden: nothing is painted, the paints and the "
                                                      "status view are not judged."));
    const QCommandLineOption x11(QStringLiteral("x11"),
                                 QStringLiteral("Shows the windows on the X server DISPLAY names (give it a CPU of its "
                                                "own); x floor and the own share are not judged."));
    const QCommandLineOption wandler(QStringLiteral("wandler"),
                                     QStringLiteral("Runs the windows once more through a model of a USB-to-serial "
                                                    "converter, judged on completing."));
    const QCommandLineOption ungebunden(QStringLiteral("ungebunden"),
                                        QStringLiteral("Runs on every CPU instead of the last two."));
    const QCommandLineOption arten(QStringLiteral("arten"),
                                   QStringLiteral("Counts the event loop's passes and the sleeps by kind; x floor and "
                                                  "the own share are not judged."));
    p.addOption(hilfe);
    p.addOption(fenster);
    for (const Zahloption& z : zahlen)
        p.addOption(z.option);
    for (const QCommandLineOption* o : {&verborgen, &x11, &wandler, &ungebunden, &arten})
        p.addOption(*o);

    // Sets the Fehler and returns a copy of the Aufruf, so each check can end liesOptionen with
    // return fehler(...).
    const auto fehler = [&](const std::string& text) {
        a.art = Aufruf::Art::Fehler;
        std::string t = text;
        if (!t.empty() && t.back() == '.') // Qt's own messages end with one
            t.pop_back();
        a.text = programm.toStdString() + ": " + t + "; see --help";
        return a;
    };
    // Unknown options and missing values fail here, before help is looked at, so --help with an
    // unknown option gives an error.
    if (!p.parse(argumente))
        return fehler(p.errorText().toStdString());
    if (p.isSet(hilfe)) {
        a.art = Aufruf::Art::Hilfe;
        // Qt's first line names the program as the application knows it, and
        // there is none yet.
        const QString text = p.helpText();
        // Qt's first line is replaced by a usage line with the program's file name; the rest of
        // Qt's text is kept.
        a.text = "Usage: " + programm.toStdString() + " [options]\n" + text.mid(text.indexOf(QLatin1Char('\n')) + 1).toStdString();
        return a;
    }
    // Positional arguments are refused; only the first is named.
    if (!p.positionalArguments().isEmpty())
        return fehler("unexpected argument '" + p.positionalArguments().constFirst().toStdString() + "'");
    // The numbers are checked in the order laeufe, latenz, abstand, and the first bad one is
    // reported.
    for (const Zahloption& z : zahlen) {
        std::string text;
        if (!liesZahl(p, z, text))
            return fehler(text);
    }
    if (p.isSet(fenster)) {
        e.fenster = p.value(fenster).toStdString();
        const std::vector<std::string> namen = fensternamen();
        // The name must match a folder name of the table exactly; the message lists every name.
        if (std::find(namen.begin(), namen.end(), e.fenster) == namen.end())
            return fehler("--fenster '" + e.fenster + "': no such device window; the table has " + namenListe());
    }
    // The flags come last and cannot fail; those that turn something off (verborgen, ungebunden)
    // are stored inverted.
    e.gezeigt = !p.isSet(verborgen);
    e.x11 = p.isSet(x11);
    e.wandler = p.isSet(wandler);
    e.binden = !p.isSet(ungebunden);
    e.arten = p.isSet(arten);
    return a;
}

} // namespace bench

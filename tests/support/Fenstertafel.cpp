/*
 * Builds the window table once from the group files, sorted by folder name, and looks rows up by
 * that name with a linear scan that throws for a name no row has.
 */
#include "support/Fenstertafel.h"
#include "support/TempFolder.h"

#include <QDir>

#include <algorithm>
#include <stdexcept>

// The rows, one file per group of windows (support/tafel/).
void tafelFamilieNeun(std::vector<Fenstereintrag>& t);
void tafelUebrige(std::vector<Fenstereintrag>& t);

const std::vector<Fenstereintrag>& fenstertafel()
{
    // The lambda runs only on the first call, and the sort makes the order independent of which
    // group file adds a row.
    static const std::vector<Fenstereintrag> tafel = [] {
        std::vector<Fenstereintrag> t;
        tafelFamilieNeun(t);
        tafelUebrige(t);
        std::sort(t.begin(), t.end(), [](const Fenstereintrag& a, const Fenstereintrag& b) { return a.name < b.name; });
        return t;
    }();
    return tafel;
}

std::vector<std::string> fensternamen()
{
    std::vector<std::string> n;
    for (const Fenstereintrag& e : fenstertafel())
        n.push_back(e.name);
    return n;
}

const Fenstereintrag& eintragFuer(const std::string& name)
{
    for (const Fenstereintrag& e : fenstertafel())
        if (e.name == name)
            return e;
    throw std::invalid_argument("no device window " + name);
}

// Each call makes a new operator object through the row's factory.
std::unique_ptr<Fensterbedienung> bedienungFuer(const std::string& name) { return eintragFuer(name).mache(); }

void schreibeVolleKurve(TempFolder& ordner)
{
    QByteArray kurve;
    // Points n = 1 .. 41 give 6, 12 .. 246, one per CRLF-terminated line.
    for (int n = 1; n <= 41; ++n)
        kurve += QByteArray::number(n * 6) + "\r\n";
    QDir().mkpath(ordner.file(QStringLiteral("Motorkennlinien")));
    ordner.write(QStringLiteral("Motorkennlinien/Bench41.txt"), kurve);
}

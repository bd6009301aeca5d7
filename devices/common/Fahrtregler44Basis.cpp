/*
 * Builds the 4_4 generation's upload and download step lists from rule tables, and runs the live
 * status query. Upload turns each Satzregel into a record-read step and forwards every reply to
 * one shared parse callback, tagged with that step's letter. Satzschritte wraps the shared builder
 * baue the same way for the download. Statusabfrage clears the status labels, then decodes four
 * receiver/output triples and the battery byte into the given controls.
 */
#include "devices/common/Fahrtregler44Basis.h"
#include "devices/common/Statuswerte.h"

#include "devices/common/Akkutabelle.h"
#include "devices/common/Geraetefenster.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QLabel>

namespace basis44 {

std::unique_ptr<kette::Upload> Upload(const char* kennung, const std::vector<Satzregel>& regeln,
                                      std::function<void(char, const QByteArray&)> parse,
                                      std::function<void()> kurzerErster)
{
    auto u = std::make_unique<kette::Upload>();
    u->kennung.text = kennung;
    // The identity counts when its reply is complete, whenever its last pass
    // began: these devices have no clock-dependent identity rule.
    u->kennung.urteil = kette::Kennungsurteil::NachAntwort;
    for (const Satzregel& r : regeln) {
        kette::Satzlesen s;
        s.buchstabe = r.buchstabe;
        s.label = QString::fromUtf8(r.label);
        // Checked before push_back, so only the first record step is true here.
        s.loeschen = u->saetze.empty();
        // When byte 2 is not to be checked, char(0) goes in place of the letter.
        s.regel = Laengenregel{Satzlaenge, r.buchstabeGeprueft ? r.buchstabe : char(0), r.kurz, r.fremd};
        // The letter is captured by value, so each step calls parse with its own letter.
        s.parse = [parse, b = r.buchstabe](const QByteArray& antwort) { parse(b, antwort); };
        u->saetze.push_back(s);
    }
    // The hook sits on the first record only and fires for every framed reply shorter than 12
    // characters.
    if (!u->saetze.empty() && kurzerErster)
        u->saetze.front().jederRahmen = [kurzerErster](const QByteArray& antwort) {
            if (antwort.size() < Satzlaenge)
                kurzerErster();
        };
    kette::Kurvelesen kurve;
    kurve.punkte = 40;
    u->kurve = kurve;
    return u;
}

std::vector<kette::Downloadschritt> Satzschritte(const std::vector<Satzschritt>& schritte,
                                                 std::function<rec::Built(char)> baue)
{
    std::vector<kette::Downloadschritt> l;
    for (const Satzschritt& z : schritte) {
        kette::Downloadschritt s;
        s.buchstabe = z.buchstabe;
        s.label = z.label;
        s.loeschen = l.empty();
        s.baue = [baue, b = z.buchstabe] { return baue(b); };
        s.auslassLabel = z.auslassen;
        s.auslassBytes = z.auslassBytes;
        l.push_back(s);
    }
    return l;
}

using namespace statuswerte;

namespace {

constexpr int Mindestlaenge = 16;   // STX, "R", 12 channel bytes, battery, ETX
constexpr int Akkubyte = 15;

// Byte nr of the reply, counted from 1 at the STX.
} // namespace

void Statusabfrage(Geraetefenster& f, const Statusfelder& s)
{
    kette::Statusabfrage abfrage;
    abfrage.label = QString::fromUtf8("Eingangskanäle/Motoren");
    abfrage.knopf = s.knopf;
    // A reply shorter than 16 characters, or with a letter other than R, is refused.
    abfrage.regel = [] { return Laengenregel{Mindestlaenge, 'R', Annahme::Ablehnen, Annahme::Ablehnen}; };
    abfrage.vorher = [s] {
        for (const auto& [i, l] : s.empfaenger->items())
            l->clear();
        for (const auto& [i, l] : s.ausgaenge->items())
            l->clear();
    };
    abfrage.zeige = [s](const QByteArray& antwort) {
        for (int k = 0; k < 4; ++k) {
            // Triple k sits at bytes 3k+3..3k+5: k=0 gives 3,4,5 and k=3 gives 12,13,14, so the
            // battery byte is 15 and ETX is 16.
            const int e = byteAn(antwort, 3 * k + 3);
            const int r = byteAn(antwort, 3 * k + 4);
            // A direction byte equal to Rueckwaerts makes the output value negative.
            const int m = r == Rueckwaerts ? -byteAn(antwort, 3 * k + 5) : byteAn(antwort, 3 * k + 5);
            const float empfaenger = float(e - EmpfaengerNeutral) / float(EmpfaengerHub) * 100.0f;
            (*s.empfaenger)(k)->setText(plat::formatNumber(double(empfaenger), 0));
            // Only three output labels exist, so the fourth receiver's output is not shown.
            if (k < 3)
                (*s.ausgaenge)(k)->setText(plat::formatNumber(m / 2.55, 0));
        }
        Akkudaten& a = *s.akku;
        a.Akkurohwert = short(byteAn(antwort, Akkubyte));
        a.Akkuspannung = ::Akkuspannung(a.Akkurohwert, a.VoltProStufe);
        const QString volt = plat::formatNumber(double(a.Akkuspannung), 1);
        const bool werkszustand = s.werkszustand->isChecked();
        // With Check2 ticked, the reading shows in brackets, e.g. "(7.4" followed by "V)".
        s.spannung->setText(werkszustand ? QStringLiteral("(") + volt : volt);
        s.einheit->setText(werkszustand ? QStringLiteral("V)") : QStringLiteral("V"));
    };
    kette::fuehreAus(f, abfrage);
}

} // namespace basis44

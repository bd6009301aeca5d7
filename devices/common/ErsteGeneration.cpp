/*
 * Shared procedures for the first-generation controller windows. It covers German-only texts, the
 * status window's shape, and the upload plan with its record reads. hochladen runs that plan in
 * order: identifier, date, each record, then optionally the curve. kurvensenden builds the
 * download step that sends the file curve point by point and mirrors each acknowledged point into
 * the window's device state. kurvenpunkte reads the curve back from the device one point at a
 * time. modusGewaehlt and zeigeFlagge keep the 0x80 flag of Steuerungsart in step with its check
 * box.
 */
#include "devices/common/ErsteGeneration.h"

#include "app/core/System.h"
#include "devices/common/DeviceLink.h"
#include "devices/common/Geraetefenster.h"
#include "devices/common/Kennlinie.h"

#include <QCheckBox>
#include <QPushButton>

namespace familie7 {

// Each message's German text goes into Meldung under its number.
void nurDeutsch(Geraetefenster& f, const sprache::Sprachtabelle& texte)
{
    sprache::setzeTexte(&f, texte, sprache::Deutsch);
    for (const sprache::Meldungseintrag& m : texte.meldungen)
        f.Meldung.setzen(m.index, QString::fromUtf8(m.text[sprache::Deutsch]));
}

StatusWindow::Gestalt statusform(const QString& kopf, bool beschriftung)
{
    StatusWindow::Gestalt g;
    g.form = StatusWindow::Form::Ersetzen;
    g.kopf = StatusWindow::Gestalt::Kopf::Fest;
    g.festerKopf = kopf;
    g.fuehrendesLeerzeichen = false;
    g.teilen = false;
    g.beschriftung = beschriftung;
    return g;
}

kette::Upload upload(const char* kennung, std::vector<const char*> stufenAb)
{
    kette::Upload u;
    u.fuellbyte = -1;
    u.kennung.text = kennung;
    u.stufenAb = std::move(stufenAb);
    kette::Kurvelesen k;
    k.label = QStringLiteral("");
    k.nachAnzeige = true;
    k.urteil = kette::Kurvenurteil::Nie;
    u.kurve = k;
    return u;
}

kette::Satzlesen satz(char buchstabe, const QString& label, std::function<void(const QByteArray&)> parse)
{
    kette::Satzlesen s;
    s.buchstabe = buchstabe;
    s.label = label.isNull() ? QStringLiteral("") : label; // every complete reply is shown
    s.regel = Laengenregel{Antwortlaenge, 0, Annahme::Behalten, Annahme::Parsen};
    s.parse = std::move(parse);
    return s;
}

bool hochladen(Geraetefenster& f, const kette::Upload& u, const std::function<bool()>& mitKurve,
               const std::function<void()>& nachKurve)
{
    DeviceLink::Kette kette(f.Link());
    if (!kette)
        return false; // another exchange of this window is waiting
    // The first failing read ends the chain, because ok && skips every later read.
    plat::Form::Halt halten(&f);
    kette::Uploadlauf lauf(f, u);
    bool ok = lauf.kennung() && lauf.datum();
    for (const kette::Satzlesen& s : u.saetze)
        ok = ok && lauf.satz(s);
    if (!ok) {
        if (QPushButton* b = f.Downloadknopf())
            b->setEnabled(false);
        return false;
    }
    f.SetzeAnzeige();
    if (QPushButton* b = f.Downloadknopf())
        b->setEnabled(true);
    // If mitKurve is given and declines, the upload still counts as successful, without reading
    // the curve.
    if (mitKurve && !mitKurve())
        return true;
    lauf.kurve();
    // nachKurve is skipped if the window was unloaded during the curve read; the curve's outcome
    // never changes the result.
    if (nachKurve && !f.isUnloaded())
        nachKurve();
    return true;
}

kette::Downloadschritt kurvensenden(Geraetefenster& f, Sollkurve& soll, QCheckBox* senden, int meldungKeineKurve)
{
    // The lambdas keep raw pointers to f and soll, so both must outlive the returned step.
    Geraetefenster* fp = &f;
    Sollkurve* s = &soll;
    kette::Downloadschritt k;
    k.art = kette::Downloadschritt::Art::Punkte;
    k.bedingung = [senden] { return senden->isChecked(); };
    k.bereit = [fp, s, meldungKeineKurve] {
        if (!s->KennlinieGeladen) {
            ZeigeMeldung(fp->Meldung(meldungKeineKurve));
            return false;
        }
        return true;
    };
    kette::Reihe punkte;
    punkte.von = 1;
    punkte.bis = [s] { return int(s->SollAnzahl); };
    punkte.baue = [s](int n) { return rec::Punkttelegramm('K', n, s->SollKennlinie[size_t(n)]); };
    punkte.quittiert = [fp, s](int n) {
        // The device now holds points 1..n of the file curve.
        Geraetezustand& z = fp->Zustand();
        z.IstAnzahl = short(n);
        z.IstKennlinie[size_t(n)] = s->SollKennlinie[size_t(n)];
        z.IstPunktErhalten[size_t(n)] = true;
        // Points past n are marked as not received, so a longer curve held earlier no longer
        // counts.
        for (size_t i = size_t(n) + 1; i < z.IstPunktErhalten.size(); ++i)
            z.IstPunktErhalten[i] = false;
        if (z.IstAnzahl >= kennlinie::MinSendbar)
            z.KennlinieGueltig = true;
    };
    k.reihen = {punkte};
    k.danach = [fp] { fp->SetzeAnzeige(); };
    return k;
}

void modusGewaehlt(short& Steuerungsart, QCheckBox* flagge, int Index)
{
    // The flag is read from the old value before it is overwritten: Steuerungsart 0x82 and Index 3
    // give 0x83, while Index 0 gives 0 with the box disabled.
    flagge->setChecked(Steuerungsart & 0x80);
    Steuerungsart = short(Index);
    if (Index == 0) {
        flagge->setEnabled(false);
        return;
    }
    flagge->setEnabled(true);
    if (flagge->isChecked())
        Steuerungsart = short(Index + 0x80);
}

void zeigeFlagge(short Steuerungsart, QCheckBox* flagge)
{
    // Mode 0 disables the box and leaves its check state untouched.
    if ((Steuerungsart & 0x7F) == 0) {
        flagge->setEnabled(false);
        return;
    }
    flagge->setEnabled(true);
    flagge->setChecked(Steuerungsart & 0x80);
}

QString beschreibung(const QString& version)
{
    return QStringLiteral("Mit diesem Programmteil wird der Fahrtregler in der Version %1 mit diversen möglichen "
                          "Einstellungen parametriert. Der Fahrtregler darf erst dann unter Spannung gesetzt werden, "
                          "wenn die PC-Schnittstelle über den Zwischenadapter (USB-Konverter) bereits mit dem "
                          "Fahrtregler verbunden ist. Dann Spannung an den Fahrtregler geben und die "
                          "Schnittstellenverbindung öffnen  (Port öffnen).")
        .arg(version);
}

// The device state is cleared first, then points 1..punkte are requested one at a time. A reply
// longer than 3 bytes stores its byte 2 as point n. The curve is valid only if every point
// answered; for example, with 3 points and an abort at point 2, the count is 1 and the result is
// false. The result tells whether the last attempted exchange was complete.
bool kurvenpunkte(Geraetefenster& f, int punkte)
{
    Geraetezustand& z = f.Zustand();
    z.IstAnzahl = 0;
    z.IstKennlinie.fill(0);
    z.IstPunktErhalten.fill(false);
    z.KennlinieGueltig = false;
    bool letzterPunkt = false;
    for (int n = 1; n <= punkte; ++n) {
        Schritt s;
        s.anfrage = DeviceLink::Kennlinienpunkt(n);
        s.volleLaenge = 4;
        s.annahme = [](const QByteArray& p) { return p.size() > 3 ? Annahme::Parsen : Annahme::Ablehnen; };
        s.parser = [&f, &z, n](const QByteArray& p) {
            ++z.IstAnzahl;
            z.IstKennlinie[size_t(n)] = short(static_cast<unsigned char>(p.at(2)));
            z.IstPunktErhalten[size_t(n)] = true;
            f.Statusfenster().AddDataStatusfenster(p.mid(1, 2));
        };
        const Austausch e = f.Link().abfrage(s);
        letzterPunkt = e.komplett;
        if (e.abgebrochen && !e.komplett)
            break; // port closed or window gone
    }
    z.KennlinieGueltig = z.IstAnzahl >= punkte;
    return letzterPunkt;
}

} // namespace familie7

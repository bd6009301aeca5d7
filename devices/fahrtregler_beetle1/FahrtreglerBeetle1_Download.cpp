// "Daten übertragen (Download)": the controls are read back, then the records
// P, O, S and G, the file curve point by point (when it is to be sent) and
// the two wheel tables of the window's own mixer are written, each one
// acknowledged before the next. The first write without acknowledgement ends
// the download at once; nothing after it is written or logged.
//
// Every record is built from the variables before the first byte goes out:
// a field that cannot travel in one byte (or a box that could not be read)
// stops the download with a message naming it, and nothing is sent.
#include "devices/fahrtregler_beetle1/FahrtreglerBeetle1.h"

#include "app/core/System.h"
#include "devices/common/Ketten.h"

#include <QPushButton>

namespace {

// The texts that name the wheel table and index a write failed at; the same
// in every language.
QString Tabellenabbruch(char buchstabe, int index)
{
    const char* rad = buchstabe == 'I' ? "kurveninnere" : "kurvenäussere";
    return QString::fromUtf8("Übertragunsproblem: Abbruch bei der Übertragung der Kreuzmischer-Kennlinie für "
                             "das %1 Rad bei Index ")
               .arg(QString::fromUtf8(rad))
           + QString::number(index);
}

} // namespace

const kette::Download& FahrtreglerBeetle1::Downloadkette()
{
    if (m_download)
        return *m_download;
    using kette::Downloadschritt;
    using kette::Text;
    auto d = std::make_unique<kette::Download>();
    d->nachFehler = kette::Nachfehler::Stop;
    d->leseAnzeige = [this] { return LeseAnzeige(); };
    d->pruefe = [this]() -> std::optional<rec::FieldError> {
        if (Lesefehler)
            return Lesefehler;
        return rec::buildAll(recordsBeetle1::Downloadfolge(), static_cast<const ParameterBeetle1&>(*this));
    };

    const std::pair<char, int> saetze[] = {{'P', 10}, {'O', 11}, {'S', 12}, {'G', 13}};
    for (const auto& [b, meldung] : saetze) {
        Downloadschritt s;
        s.buchstabe = b;
        s.label = Text::M(meldung);
        s.loeschen = b == 'P';
        s.baue = [this, b = b] { return recordsBeetle1::baue(b, *this); };
        d->schritte.push_back(s);
    }
    // G with the mixer boxes as they stand now.
    d->schritte.back().vorher = [this] {
        if (Option1(1)->isChecked() && !Check8->isChecked())
            BerechneKreuzmischer();
    };

    // The file curve, point by point; each acknowledged point is the
    // device's from then on.
    Downloadschritt kurve;
    kurve.art = Downloadschritt::Art::Punkte;
    kurve.bedingung = [this] { return Check5->isChecked(); };
    kurve.bereit = [this] {
        if (!KennlinieGeladen) {
            ZeigeMeldung(Meldung(16));
            return false;
        }
        if (SollAnzahl < kennlinie::MinSendbar) {
            ZeigeMeldung(Meldung(15));
            return false;
        }
        return true;
    };
    kette::Reihe punkte;
    punkte.von = 1;
    punkte.bis = [this] { return int(SollAnzahl); };
    punkte.baue = [this](int n) { return recordsBeetle1::KennlinienTelegramm(n, SollKennlinie[size_t(n)]); };
    punkte.quittiert = [this](int n) {
        IstAnzahl = short(n);
        IstKennlinie[size_t(n)] = SollKennlinie[size_t(n)];
        IstPunktErhalten[size_t(n)] = true;
        for (size_t k = size_t(n) + 1; k < IstPunktErhalten.size(); ++k)
            IstPunktErhalten[k] = false;
    };
    kurve.reihen = {punkte};
    kurve.danach = [this] { SetzeAnzeige(); };
    d->schritte.push_back(kurve);

    // The wheel tables of the window's own mixer, indices 0..n of the curve
    // in use (read again after every entry).
    auto anzahl = [this]() -> int { return Check5->isChecked() ? SollAnzahl : IstAnzahl; };
    Downloadschritt tabellen;
    tabellen.art = Downloadschritt::Art::Punkte;
    tabellen.bedingung = [this] { return KreuzmischerAktiv; };
    tabellen.bereit = [this, anzahl] {
        m_tabelle = Tabellenstand{};
        if (anzahl() < kennlinie::MinSendbar) {
            ZeigeMeldung(Meldung(17));
            return false;
        }
        return true;
    };
    const std::pair<char, const kreuzmischer::Tabelle*> tabelle[] = {{'I', &Innen}, {'A', &Aussen}};
    for (const auto& [b, t] : tabelle) {
        kette::Reihe r;
        r.bis = [anzahl] { return std::min(anzahl(), kreuzmischer::Tabellengroesse - 1); };
        r.baue = [this, b = b, t = t](int i) {
            m_tabelle.buchstabe = b;
            m_tabelle.gesendet = i;
            return recordsBeetle1::TabellenTelegramm(b, i, (*t)[size_t(i)]);
        };
        r.quittiert = [this](int i) { m_tabelle.quittiert = i; };
        tabellen.reihen.push_back(r);
    }
    // The entry without acknowledgement is named before the failure message.
    tabellen.danach = [this] {
        if (m_tabelle.gesendet >= 0 && m_tabelle.gesendet != m_tabelle.quittiert)
            ZeigeMeldung(Tabellenabbruch(m_tabelle.buchstabe, m_tabelle.gesendet));
    };
    d->schritte.push_back(tabellen);

    m_download = std::move(d);
    return *m_download;
}

void FahrtreglerBeetle1::Command4_Click()
{
    plat::Form::Halt halten(this);
    Command4->setEnabled(false);
    kette::fuehreAus(*this, Downloadkette());
    Command4->setEnabled(true);
}

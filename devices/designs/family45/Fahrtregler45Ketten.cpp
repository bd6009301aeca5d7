// The chains of the 4_5 / 4_6 window and the pages they serve.
//
// Upload "Daten lesen (Upload)": the identity the window supports, the date
// (with the firmware level from its cut-over dates, where the window has
// levels), the records P, S and G, then the 40 curve points. The device
// answers P, S and G without a letter. P and S count only when longer than
// 11 bytes (a shorter frame can be the front of a reply whose data byte is
// 0x03: it is logged and the wait goes on); any framed G ends its step but
// only a whole one is read.
//
// Read-back: the controls into the variables, in the order that composes
// the packed values (drive mode and its flags, LED mode and its flags), with
// the range corrections of the warning limits. A box read as a number that
// holds other text ends the reading: the result is false and the download
// sends nothing. A number that fits the variable but no record byte (pulses
// above 255, a negative limit) is kept and the record refuses it before
// anything is sent, naming the field.
//
// Download "Daten übertragen (Download)": the records P, S and G, the file
// curve point by point, the two wheel tables entry by entry, each
// acknowledged before the next. The first write without acknowledgement ends
// the download at once: no later record, no skip entry. Whether G goes out
// is the window's rule (Modell45::gSenden).
//
// Live status "Aktualisieren": one query "?R" for the device's live state:
//
//   STX "R" E1 E2 R_links M_links R_rechts M_rechts E3 Akku ETX
//
// E receiver inputs (94 neutral, 34 steps full travel), R the direction of a
// motor output (2 backwards) and M its magnitude, Akku the raw battery count.
// Every framed reply is logged; only one of 11 bytes or more with "R" at
// byte 2 is shown.
#include "devices/designs/family45/Fahrtregler45Basis.h"

#include "app/core/System.h"
#include "devices/exchange/DeviceLink.h"
#include "devices/pages/Fernsteuerung.h"
#include "devices/chassis/Ketten.h"
#include "devices/chassis/Leseregeln.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <tuple>

// ---- Remote page and curve page ----

Fernsteuerung& Fahrtregler45Basis::Fern()
{
    if (!m_fern) {
        Fernsteuerung::Steuerung s;
        plat::ControlArray<QRadioButton>* richtungen[] = {&Option7, &Option8, &Option9};
        QLineEdit* prozente[] = {Text2, Text5, Text11};
        short* werte[] = {&RemoteWert1, &RemoteWert2, &RemoteWert3};
        for (int k = 0; k < 3; ++k) {
            s.kanaele.push_back({HScroll1(k), richtungen[k], prozente[k], werte[k], &m_remoteRichtung[size_t(k)]});
            s.nurImRemotebetrieb << Frame10(k) << prozente[k];
        }
        s.nurImRemotebetrieb << Label33 << Label34 << Combo6;
        s.betrieb = &Option6;
        s.gueltigkeit = Combo6;
        s.senden = Command9;
        s.remoteBetrieb = &RemoteBetrieb;
        m_fern = std::make_unique<Fernsteuerung>(std::move(s));
    }
    return *m_fern;
}

void Fahrtregler45Basis::AnzeigeRemoteSetzen() { Fern().AnzeigeRemoteSetzen(); }
void Fahrtregler45Basis::Option6_Click(int Index) { Fern().betriebGewaehlt(Index); }
void Fahrtregler45Basis::HScroll1_Change(int Index) { Fern().reglerGeaendert(Index); }
void Fahrtregler45Basis::Option7_Click(int Index) { Fern().richtungGewaehlt(0, Index); }
void Fahrtregler45Basis::Option8_Click(int Index) { Fern().richtungGewaehlt(1, Index); }
void Fahrtregler45Basis::Option9_Click(int Index) { Fern().richtungGewaehlt(2, Index); }
// Text that is no number counts as an empty box.
void Fahrtregler45Basis::Text2_LostFocus() { Fern().prozentVerlassen(0); }
void Fahrtregler45Basis::Text5_LostFocus() { Fern().prozentVerlassen(1); }
void Fahrtregler45Basis::Text11_LostFocus() { Fern().prozentVerlassen(2); }

Kurvenseite& Fahrtregler45Basis::Kurven()
{
    // File list, both pictures, "=>", no-file message 22, then the mixer
    // boxes and variables: inner/outer at standstill, index, inner/outer max.
    if (!m_kurven)
        m_kurven = std::make_unique<Kurvenseite>(
            *this, static_cast<Sollkurve&>(*this),
            Kurvenseite::Steuerung{Combo2, Picture1, Picture2, Check5, 22, Text10, Text6, Text7, Text8, Text9,
                                   rec::Prozentregel::Doppelt},
            Kurvenseite::Kreuzwerte{&KreuzInnenStand, &KreuzAussenStand, &KreuzInnenMax, &KreuzAussenMax,
                                    &KreuzKurve, &KreuzIndex});
    return *m_kurven;
}

void Fahrtregler45Basis::Command5_Click() { Kurven().Command5_Click(); }
void Fahrtregler45Basis::SetzeKennlinie() { Kurven().SetzeKennlinie(); }

rec::Built Fahrtregler45Basis::RemoteTelegramm() { return Fern().Telegramm(); }

void Fahrtregler45Basis::Command9_Click()
{
    kette::Remotesenden r;
    r.baue = [this] { return RemoteTelegramm(); };
    kette::fuehreAus(*this, r);
}

// ---- Upload ----

const kette::Upload& Fahrtregler45Basis::Uploadkette()
{
    if (m_upload)
        return *m_upload;
    auto u = std::make_unique<kette::Upload>();
    u->kennung.text = Modell().kennung;
    u->stufenAb = Modell().stufenAb;

    constexpr int ganz = saetze45::KuerzesteAntwort + 1;
    const struct {
        char satz;
        const char* label;
        Annahme kurz; // a framed reply of 11 bytes or fewer
    } zeilen[] = {
        {'P', "Motoren: ", Annahme::Ablehnen},
        {'S', "Spannungsüberwachung: ", Annahme::Ablehnen},
        {'G', "Kreuzmischer: ", Annahme::Behalten},
    };
    for (const auto& z : zeilen) {
        kette::Satzlesen s;
        s.buchstabe = z.satz;
        s.label = QString::fromUtf8(z.label);
        s.loeschen = z.satz == 'P';
        s.regel = Laengenregel{ganz, 0, z.kurz, Annahme::Parsen};
        s.parse = [this, b = z.satz](const QByteArray& antwort) {
            Modell().saetze->parse(b, *this, antwort);
            if (b == 'S') {
                UeberfuehreAkkudaten();
                SelektAkkuspannungen();
            }
        };
        u->saetze.push_back(std::move(s));
    }
    // Only a missing point 40 fails the upload; a lost point leaves a gap.
    u->kurve = kette::Kurvelesen{};
    u->kurve->punkte = saetze45::Kennlinienpunkte;
    m_upload = std::move(u);
    return *m_upload;
}

void Fahrtregler45Basis::Command3_Click()
{
    kette::fuehreAus(*this, Uploadkette());
}

// ---- Read-back ----

using lese::Grenze;
using lese::Grenzen;


bool Fahrtregler45Basis::lesbar(const QLineEdit* box)
{
    const lese::Eingabe e = lese::lies(box);
    if (e.leer)
        return true;
    if (!e.zahl)
        return false;
    const double x = plat::roundHalfEven(e.x);
    return x >= -32768 && x <= 32767;
}


namespace {

bool alleLesbar(std::initializer_list<const QLineEdit*> boxen)
{
    for (const QLineEdit* b : boxen)
        if (!Fahrtregler45Basis::lesbar(b))
            return false;
    return true;
}

} // namespace

bool Fahrtregler45Basis::LeseAnzeige()
{
    lese::Leser leser(Lesefehler);

    Auslieferzustand = Check2->isChecked();
    Motorfrequenz = short(Option3(0)->isChecked() ? 0 : Option3(1)->isChecked() ? 1 : 2);

    // Drive mode; with no mode selected only its mode part stays, the flags
    // are added anew below.
    if (const std::optional<int> modus = lese::gewaehlt(Option1))
        Steuerungsart = short(*modus == 5 ? 8 : *modus);
    else
        Steuerungsart = short(Steuerungsart & 0x0F);
    if (Steuerungsart >= 1 && Steuerungsart <= 4) {
        AussenradBeschleunigen = Check6->isChecked();
        Steuerungsart = lese::mitFlags(Steuerungsart, {{Check6, 0x80}});
    }
    LinksRechtsVertauscht = Check1->isChecked();
    VorRueckVertauscht = Check4->isChecked();

    // Where the panel is not offered the device's mode stays: a wrong mode
    // would destroy output stages wired in parallel.
    if (monoblockLesbar())
        if (const std::optional<int> m = lese::gewaehlt(Option11))
            Monoblockmodus = short(*m);

    // Receiver channel 3: 2 steers when reversing (0x40), 1 swaps directions (0x20).
    FunktionZusatzkanal = short(Option10(2)->isChecked() ? 2 : Option10(1)->isChecked() ? 1 : 0);
    constexpr short kanal3bits[] = {0, 0x20, 0x40};
    Steuerungsart = short(Steuerungsart + kanal3bits[FunktionZusatzkanal]);
    EmpfaengerFutaba = Option5(1)->isChecked();
    FailsafeBeide = Check9->isChecked();

    // Pulsed brake, taken as typed; an empty box keeps its value.
    for (const auto& [box, ziel, feld] :
         {std::tuple{Text3, &StotterPulse, lese::Feld{'P', 5, "StotterPulse"}},
          std::tuple{Text4, &StotterPulsdauer, lese::Feld{'P', 6, "StotterPulsdauer"}}}) {
        if (!lesbar(box))
            return false;
        leser.ohneKorrektur(box, *ziel, feld);
    }

    if (!leseZusatz(leser))
        return false;
    LedModus = leseLedModus();

    SelektAkkuspannungen();
    SelektZellenzahl();
    Label29->setText(plat::formatNumber(double(NennspannungZelle), 1));
    if (!alleLesbar({Text1(0), Text1(1)}))
        return false;
    lese::warngrenzen({{Text1(0), Warngrenze1Empfohlen, &Warngrenze1}, {Text1(1), Warngrenze2Empfohlen, &Warngrenze2}},
                      NennspannungZelle);

    Leistungsreduzierung1 = lese::reduzierung(Combo5(0));
    Leistungsreduzierung2 = lese::reduzierung(Combo5(1));

    KreuzmischerAktiv = Option1(5)->isChecked() && !Check8->isChecked();
    if (KreuzmischerAktiv)
        return BerechneKreuzmischer();
    return true;
}

bool Fahrtregler45Basis::BerechneKreuzmischer()
{
    // The boxes in the order they are read; text stops before any of them
    // is rewritten.
    if (!alleLesbar({Text10, Text8, Text9, Text7}))
        return false;
    Kurven().BerechneKreuzmischer();
    return true;
}

short Fahrtregler45Basis::leseLedModus()
{
    return lese::optionMitFlags(Option2, LedModus, 0xF0, {{Check3(0), 0x40}, {Check3(1), 0x80}});
}

// ---- Download ----

const kette::Download& Fahrtregler45Basis::Downloadkette()
{
    if (m_download)
        return *m_download;
    using kette::Downloadschritt;
    auto d = std::make_unique<kette::Download>();
    d->nachFehler = kette::Nachfehler::Stop;
    d->leseAnzeige = [this] { return LeseAnzeige(); };
    d->pruefe = [this]() -> std::optional<rec::FieldError> {
        if (Lesefehler)
            return Lesefehler;
        return Modell().saetze->pruefeAlle(*this);
    };

    // P (clears the status window), S, G.
    const std::pair<char, int> saetze[] = {{'P', 10}, {'S', 12}, {'G', 13}};
    for (const auto& [b, meldung] : saetze) {
        Downloadschritt s;
        s.buchstabe = b;
        s.label = kette::Text::M(meldung);
        s.loeschen = b == 'P';
        s.baue = [this, b = b] { return Modell().saetze->baue(b, *this); };
        d->schritte.push_back(std::move(s));
    }
    Downloadschritt& g = d->schritte.back();
    g.bedingung = [this] { return Modell().gSenden(*this); };
    // The mixer as the boxes stand now.
    g.vorher = [this] {
        if (Option1(5)->isChecked() && !Check8->isChecked())
            BerechneKreuzmischer();
    };
    g.baue = [this] {
        m_gMitEigenenWerten = KreuzmischerAktiv;
        return Modell().saetze->baue('G', *this);
    };

    // The file curve, when it is the one in use.
    Downloadschritt kurve;
    kurve.art = Downloadschritt::Art::Punkte;
    kurve.bedingung = [this] { return Check5->isChecked(); };
    kurve.bereit = [this] {
        const int fehlt = !KennlinieGeladen ? 16 : SollAnzahl < kennlinie::MinSendbar ? 15 : 0;
        if (fehlt)
            ZeigeMeldung(Meldung(fehlt));
        return fehlt == 0;
    };
    kette::Reihe punkte;
    punkte.von = 1;
    punkte.bis = [this] { return int(SollAnzahl); };
    punkte.baue = [this](int n) { return rec::Punkttelegramm('K', n, SollKennlinie[size_t(n)]); };
    punkte.quittiert = [this](int n) {
        // Points 1..n of the file curve are now the device's.
        IstAnzahl = short(n);
        IstKennlinie[size_t(n)] = SollKennlinie[size_t(n)];
        IstPunktErhalten[size_t(n)] = true;
    };
    kurve.reihen = {punkte};
    kurve.danach = [this] { SetzeAnzeige(); };
    d->schritte.push_back(std::move(kurve));

    // The wheel tables of the window's own mixer, over the curve in use.
    auto anzahl = [this] { return int(Check5->isChecked() ? SollAnzahl : IstAnzahl); };
    Downloadschritt tabellen;
    tabellen.art = Downloadschritt::Art::Punkte;
    tabellen.bedingung = [this] { return KreuzmischerAktiv; };
    tabellen.bereit = [this, anzahl] {
        if (anzahl() >= kennlinie::MinSendbar)
            return true;
        ZeigeMeldung(Meldung(17));
        return false;
    };
    for (const auto& [b, t] : {std::pair{'I', &Innen}, std::pair{'A', &Aussen}}) {
        kette::Reihe r;
        r.bis = [anzahl] { return std::min(anzahl(), kreuzmischer::Tabellengroesse - 1); };
        r.baue = [b = b, t = t](int i) { return rec::Punkttelegramm(b, i, (*t)[size_t(i)]); };
        tabellen.reihen.push_back(std::move(r));
    }
    d->schritte.push_back(std::move(tabellen));

    m_download = std::move(d);
    return *m_download;
}

void Fahrtregler45Basis::Command4_Click()
{
    // The chain's phases run here so an acknowledged G updates what the
    // window knows of the device's mixer.
    DeviceLink::Kette kette(Link());
    if (!kette)
        return; // another exchange of this window is waiting
    plat::Form::Halt halten(this);
    const kette::Download& d = Downloadkette();
    kette::Downloadlauf lauf(*this, d);
    if (!lauf.vorpruefung())
        return;
    for (const kette::Downloadschritt& s : d.schritte) {
        m_gMitEigenenWerten.reset();
        if (!lauf.schritt(s))
            return;
        if (!lauf.quittiert())
            break;
        if (m_gMitEigenenWerten)
            GeraetMischerEigen = *m_gMitEigenenWerten;
    }
    lauf.ende();
}

// ---- Live status ----

kette::Statusabfrage Fahrtregler45Basis::Statuskette()
{
    kette::Statusabfrage a;
    a.knopf = Command10;
    a.mindestlaenge = 11;
    a.leeren = kette::Labels(Label20, 0, 3);
    kette::StatusZweiMotoren(a, Label20);
    a.felder.push_back({kette::Statusfeld::Art::Empfaenger, Label20(4), 9});
    a.akku = kette::Statusakku{10, this, Label26, nullptr, nullptr};
    return a;
}

void Fahrtregler45Basis::Command10_Click()
{
    kette::fuehreAus(*this, Statuskette());
}

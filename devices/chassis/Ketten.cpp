/*
 * Runs a device window's exchanges from descriptive tables: uploads, downloads, status queries and
 * remote records. Each fuehreAus first takes the link's Kette and returns false if another
 * exchange holds it, then holds the form for the whole run. An upload reads the identity, the
 * date, the records and the motor curve in that order; any failure disables the download button
 * and shows a message. A download checks its input, then sends its steps. Whether the last frame
 * was acknowledged is kept across steps and decides whether later steps are skipped, stopped or
 * logged as left out.
 */
#include "devices/chassis/Ketten.h"

#include "app/core/System.h"
#include "devices/exchange/Akkutabelle.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/exchange/Statuswerte.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/SerialControl.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace kette {

QString Text::in(const Geraetefenster& f) const
{
    // A negative meldung means the fixed text alone.
    return meldung >= 0 ? f.Meldung(meldung) + fest : fest;
}

namespace {

// The text of a reply between its STX and its ETX, one character per byte.
QString innererText(const QByteArray& puffer)
{
    // Drops the first and last byte: "\x02ABC\x03" gives "ABC".
    return QString::fromLatin1(puffer.mid(1, puffer.size() - 2));
}

// Leading and trailing blanks off (only blanks, as the identity is compared).
QString ohneRandLeerzeichen(const QString& s)
{
    // Only ' ' is trimmed; tabs and other blanks stay.
    int a = 0, e = s.size();
    while (a < e && s.at(a) == QLatin1Char(' '))
        ++a;
    while (e > a && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(a, e - a);
}

template <class Anzeige>
void setzeText(Anzeige* l, const QString& t)
{
    if (l)
        l->setText(t);
}

// A query frame with the window's filler (or none).
QByteArray abfrage(char buchstabe, int fuellbyte)
{
    return DeviceLink::Abfrage(buchstabe, fuellbyte);
}

} // namespace

// Counts the thresholds the date passes, in list order, up to the first it fails. With two
// thresholds and only the first passed, the result is 2; with no thresholds, ohneStufen is
// returned.
short Firmwarestufe(const QString& datum, const std::vector<const char*>& stufenAb, short ohneStufen)
{
    if (stufenAb.empty())
        return ohneStufen;
    short stufe = 1;
    for (const char* ab : stufenAb) {
        if (!PruefeDatum(datum, QString::fromLatin1(ab)))
            break;
        ++stufe;
    }
    return stufe;
}

// ---- Upload -------------------------------------------------------------------

Uploadlauf::Uploadlauf(Geraetefenster& f, const Upload& u) : m_f(f), m_u(u) {}

bool Uploadlauf::kennung()
{
    Geraetezustand& z = m_f.Zustand();
    Schritt s;
    s.anfrage = abfrage('V', m_u.fuellbyte);
    s.versionsabfrage = true;
    // The identity reaches the state and its label as soon as it is parsed, even if the comparison
    // below then fails.
    s.parser = [this, &z](const QByteArray& p) {
        z.FirmwareVersion = innererText(p);
        setzeText(m_f.Kennungsanzeige(), z.FirmwareVersion);
    };
    const Austausch e = m_f.Link().abfrage(s);
    // With UhrZuerst, a deadline that ran out counts as missed even when the reply is complete.
    const bool verpasst = !e.komplett || (m_u.kennung.urteil == Kennungsurteil::UhrZuerst && e.fristAbgelaufen);
    if (verpasst) {
        ZeigeMeldung(m_f.Meldung(m_u.kennung.meldungKeineAntwort));
        return false;
    }
    const QString kennung = QString::fromLatin1(m_u.kennung.text);
    // Compared in upper case without edge spaces; the message shows the version as received.
    if (ohneRandLeerzeichen(z.FirmwareVersion.toUpper()) != kennung) {
        const int* t = m_u.kennung.meldungTeile;
        // Three message indices placed around the expected and the received identity.
        ZeigeMeldung(m_f.Meldung(t[0]) + kennung + m_f.Meldung(t[1]) + z.FirmwareVersion + m_f.Meldung(t[2]));
        return false;
    }
    return true;
}

bool Uploadlauf::datum()
{
    if (!m_u.datum)
        return true;
    Geraetezustand& z = m_f.Zustand();
    Schritt s;
    s.anfrage = abfrage('D', m_u.fuellbyte);
    s.parser = [this, &z](const QByteArray& p) {
        z.FirmwareDatum = innererText(p);
        setzeText(m_f.Datumsanzeige(), z.FirmwareDatum);
    };
    if (!m_f.Link().abfrage(s).komplett)
        return false;
    // Computed only after a complete date; the current level is passed as the fallback, so an
    // empty threshold list leaves it unchanged.
    z.FirmwareStufe = Firmwarestufe(z.FirmwareDatum, m_u.stufenAb, z.FirmwareStufe);
    return true;
}

bool Uploadlauf::satz(const Satzlesen& z)
{
    // A record whose condition is false is skipped and counts as read.
    if (z.bedingung && !z.bedingung())
        return true;
    Schritt s;
    s.anfrage = abfrage(z.buchstabe, m_u.fuellbyte);
    s.volleLaenge = z.regel.volleLaenge;
    s.statusLabel = z.label;
    s.statusLoeschen = z.loeschen;
    // jederRahmen sees every frame before the length rule judges it.
    s.annahme = [&z](const QByteArray& p) {
        if (z.jederRahmen)
            z.jederRahmen(p);
        return z.regel(p);
    };
    s.parser = z.parse;
    return m_f.Link().abfrage(s).komplett;
}

bool Uploadlauf::kurve()
{
    if (!m_u.kurve)
        return true;
    const Kurvelesen& k = *m_u.kurve;
    Geraetezustand& z = m_f.Zustand();
    // Each reply is stored at its own point number, so a lost point leaves a
    // gap instead of moving the later points.
    z.KennlinieGueltig = false;
    z.IstAnzahl = 0;
    z.IstKennlinie.fill(0);
    z.IstPunktErhalten.fill(false);
    const bool eigenerEintrag = k.anzeige == Kurvenanzeige::EigenerEintrag;
    if (eigenerEintrag)
        m_f.Statusfenster().SetDataStatusfenster(false, k.label, QByteArray());
    bool letzterPunkt = false;
    for (int n = 1; n <= k.punkte; ++n) {
        Schritt s;
        s.anfrage = DeviceLink::Kennlinienpunkt(n);
        s.volleLaenge = 4;
        // Replies shorter than 4 bytes are rejected; the point's value is byte 2.
        s.annahme = [](const QByteArray& p) { return p.size() >= 4 ? Annahme::Parsen : Annahme::Ablehnen; };
        s.parser = [this, &z, &k, n, eigenerEintrag](const QByteArray& p) {
            ++z.IstAnzahl;
            // Read as unsigned, so 0xC8 gives 200 and not a negative value.
            z.IstKennlinie[size_t(n)] = short(static_cast<unsigned char>(p.at(2)));
            z.IstPunktErhalten[size_t(n)] = true;
            if (k.bytesLoggen)
                m_f.Statusfenster().AddDataStatusfenster(eigenerEintrag ? p.mid(2, 1) : p.mid(1, 2));
        };
        const Austausch e = m_f.Link().abfrage(s);
        // Other failures move on to the next point.
        if (e.abgebrochen && !e.komplett)
            break; // port closed or window gone: no point can come any more
        // Only the last point's outcome is kept: points 1 to 39 lost and point 40 received passes
        // LetzterPunkt.
        letzterPunkt = e.komplett;
    }
    // With any other judgement a lost curve never fails the upload.
    if (k.urteil == Kurvenurteil::LetzterPunkt && !letzterPunkt) {
        ZeigeMeldung(m_f.Meldung(k.meldungFehler));
        return false;
    }
    return true;
}

void Uploadlauf::fehlschlag()
{
    if (QPushButton* b = m_f.Downloadknopf())
        b->setEnabled(false);
    ZeigeMeldung(m_f.Meldung(m_u.meldungFehlschlag));
}

void Uploadlauf::erfolg()
{
    m_f.SetzeAnzeige();
    if (QPushButton* b = m_f.Downloadknopf())
        b->setEnabled(true);
}

bool Uploadlauf::run()
{
    // Records are read in list order, stopping at the first failure.
    bool ok = kennung() && datum();
    for (size_t i = 0; ok && i < m_u.saetze.size(); ++i)
        ok = satz(m_u.saetze[i]);
    // With nachAnzeige the controls are filled before the curve is read, so a later curve failure
    // leaves them filled.
    const bool kurveZuletzt = m_u.kurve && m_u.kurve->nachAnzeige;
    if (ok && !kurveZuletzt)
        ok = kurve();
    if (!ok) {
        fehlschlag();
        return false;
    }
    if (kurveZuletzt) {
        m_f.SetzeAnzeige();
        if (!kurve()) {
            fehlschlag();
            return false;
        }
    }
    erfolg();
    return true;
}

Eigenkette::Eigenkette(Geraetefenster& f) : m_kette(f.Link())
{
    // The form is held only when the chain was obtained, and the destructor releases only in that
    // case.
    if (m_kette) {
        m_gehalten = &f;
        m_gehalten->haltenBeginnen();
    }
}

Eigenkette::~Eigenkette()
{
    if (m_gehalten)
        m_gehalten->haltenBeenden();
}

bool fuehreAus(Geraetefenster& f, const Upload& u)
{
    DeviceLink::Kette kette(f.Link());
    if (!kette)
        return false; // another exchange of this window is waiting
    plat::Form::Halt halten(&f);
    return Uploadlauf(f, u).run();
}

// ---- Download -----------------------------------------------------------------

Downloadlauf::Downloadlauf(Geraetefenster& f, const Download& d) : m_f(f), m_d(d) {}

bool Downloadlauf::vorpruefung()
{
    // Nothing has been sent: the status label gets the input-error text and the specific reason is
    // shown.
    auto nichtsGesendet = [this](const QString& meldung) {
        setzeText(m_f.Statuslabel(), m_f.Meldung(m_d.meldungEingabefehler));
        ZeigeMeldung(meldung);
    };
    // A read failure is reported before the check runs.
    if (m_d.leseAnzeige && !m_d.leseAnzeige()) {
        nichtsGesendet(m_f.Meldung(m_d.meldungLesefehler));
        return false;
    }
    if (m_d.pruefe) {
        if (const std::optional<rec::FieldError> fehler = m_d.pruefe()) {
            nichtsGesendet(rec::Meldungstext(*fehler));
            return false;
        }
    }
    return true;
}

bool Downloadlauf::schreibeFrame(const rec::Built& b, const std::function<void(const QByteArray&)>& log)
{
    // A build failure sets m_abgebrochen, so every later step returns false and ende is never
    // reached.
    if (!b.ok()) {
        // Only possible when the variables changed during a wait.
        m_quittiert = false;
        m_abgebrochen = true;
        ZeigeMeldung(rec::Meldungstext(*b.error));
        return false;
    }
    log(b.frame);
    // Each frame's acknowledgement replaces the previous one.
    m_quittiert = m_f.Link().schreiben(b.frame).komplett;
    return true;
}

bool Downloadlauf::schreibe(const rec::Built& b, const Text& label, bool loeschen)
{
    return schreibeFrame(b, [&](const QByteArray& fr) {
        m_f.Statusfenster().SetDataStatusfenster(loeschen, label.in(m_f), fr);
    });
}

bool Downloadlauf::schritt(const Downloadschritt& s)
{
    if (m_abgebrochen)
        return false;
    // After an unacknowledged frame no further steps are sent; with Auslassen, those that have a
    // skip label are logged as left out.
    if (!m_quittiert) {
        if (m_d.nachFehler == Nachfehler::Auslassen && !s.auslassLabel.leer())
            m_f.Statusfenster().SetDataStatusfenster(false, s.auslassLabel.in(m_f), s.auslassBytes);
        return true;
    }
    if (s.bedingung && !s.bedingung())
        return true;
    if (s.art == Downloadschritt::Art::Satz) {
        if (s.vorher)
            s.vorher();
        const rec::Built b = s.baue();
        if (!schreibe(b, s.label, s.loeschen))
            return false;
        // Called only for an acknowledged frame, with the frame that was sent.
        if (m_quittiert && s.quittiert)
            s.quittiert(b.frame);
        return true;
    }
    // A step whose rows are not ready is skipped.
    if (s.bereit && !s.bereit())
        return true;
    for (const Reihe& r : s.reihen) {
        // A row stops at its first unacknowledged frame, and later rows do not start; each sent
        // frame logs its bytes 2 and 3.
        for (int i = r.von; m_quittiert && i <= r.bis(); ++i) {
            if (!schreibeFrame(r.baue(i), [this](const QByteArray& fr) {
                    m_f.Statusfenster().AddDataStatusfenster(fr.mid(2, 2));
                }))
                return false;
            if (m_quittiert && r.quittiert)
                r.quittiert(i);
            if (!m_quittiert && r.nichtQuittiert)
                r.nichtQuittiert(i);
        }
    }
    // danach runs even when a row frame went unacknowledged.
    if (s.danach)
        s.danach();
    return true;
}

void Downloadlauf::ende()
{
    if (m_quittiert) {
        if (Statusanzeige* l = m_f.Statuslabel())
            l->setText(l->text() + m_f.Meldung(m_d.meldungErfolg));
    } else {
        ZeigeMeldung(m_f.Meldung(m_d.meldungKeineQuittung));
    }
}

bool Downloadlauf::run()
{
    // A failed check returns before ende, so no acknowledgement message appears.
    if (!vorpruefung())
        return false;
    for (const Downloadschritt& s : m_d.schritte) {
        if (!schritt(s))
            return false;
        // With Stop the loop ends at the first unacknowledged step; ende then shows the
        // no-acknowledgement message.
        if (!m_quittiert && m_d.nachFehler == Nachfehler::Stop)
            break;
    }
    ende();
    return m_quittiert;
}

bool fuehreAus(Geraetefenster& f, const Download& d)
{
    DeviceLink::Kette kette(f.Link());
    if (!kette)
        return false; // another exchange of this window is waiting
    plat::Form::Halt halten(&f);
    return Downloadlauf(f, d).run();
}

std::unique_ptr<Download> Stoppdownload(std::function<bool()> leseAnzeige,
                                        std::function<std::optional<rec::FieldError>()> pruefe,
                                        const std::optional<rec::FieldError>* lesefehler)
{
    auto d = std::make_unique<Download>();
    d->nachFehler = Nachfehler::Stop;
    d->leseAnzeige = std::move(leseAnzeige);
    // The read error is looked up on every call, so an error set after construction still wins
    // over pruefe.
    d->pruefe = [lesefehler, pruefe = std::move(pruefe)]() -> std::optional<rec::FieldError> {
        if (lesefehler && *lesefehler)
            return *lesefehler;
        return pruefe();
    };
    return d;
}

// ---- Status query and remote record -------------------------------------------

Laengenregel Statusabfrage::regel() const
{
    return Laengenregel{mindestlaenge, buchstabe, Annahme::Ablehnen, Annahme::Ablehnen};
}

void Statusabfrage::leere() const
{
    for (QLabel* l : leeren)
        if (l)
            l->clear();
}

Annahme Statusabfrage::werteAus(const QByteArray& puffer) const
{
    // Only replies judged Parsen are evaluated; any other judgement is returned unchanged.
    const Annahme a = regel()(puffer);
    if (a != Annahme::Parsen)
        return a;
    using namespace statuswerte;
    for (const Statusfeld& feld : felder) {
        const int b = byteAn(puffer, feld.byte);
        double wert = b;
        if (feld.art == Statusfeld::Art::Empfaenger) {
            wert = double(empfaengerProzent(b));
        } else if (feld.art == Statusfeld::Art::Motor) {
            const int m = byteAn(puffer, feld.byte + 1);
            // A direction byte followed by a magnitude, scaled to percent of 255: 255 gives 100,
            // or -100 after Rueckwaerts.
            wert = double(b == Rueckwaerts ? -m : m) / 2.55;
        }
        feld.label->setText(plat::formatNumber(wert, 0));
    }
    if (akku) {
        Akkudaten& d = *akku->akku;
        d.Akkurohwert = short(byteAn(puffer, akku->byte));
        d.Akkuspannung = ::Akkuspannung(d.Akkurohwert, d.VoltProStufe);
        const QString volt = plat::formatNumber(double(d.Akkuspannung), 1);
        const bool inKlammern = akku->klammer && akku->klammer->isChecked();
        // With the box checked, the voltage and unit read as "(12.3" and "V)".
        akku->spannung->setText(inKlammern ? QStringLiteral("(") + volt : volt);
        if (akku->einheit)
            akku->einheit->setText(inKlammern ? QStringLiteral("V)") : QStringLiteral("V"));
    }
    if (danach)
        danach();
    return a;
}

void Statusgruppen(Statusabfrage& s, const std::vector<QLabel*>& empfaenger, const std::vector<QLabel*>& motoren)
{
    for (size_t i = 0; i < empfaenger.size(); ++i) {
        // Receiver i sits at byte 3i+3 and its motor at the next byte: i = 0 gives 3 and 4, and i
        // = 1 gives 6 and 7.
        const int byte = 3 * int(i) + 3;
        s.felder.push_back({Statusfeld::Art::Empfaenger, empfaenger[i], byte});
        if (i < motoren.size() && motoren[i])
            s.felder.push_back({Statusfeld::Art::Motor, motoren[i], byte + 1});
    }
}

void StatusZweiMotoren(Statusabfrage& s, const plat::ControlArray<QLabel>& labels)
{
    s.felder.push_back({Statusfeld::Art::Empfaenger, labels(0), 3});
    s.felder.push_back({Statusfeld::Art::Empfaenger, labels(1), 4});
    // Fixed layout: label 3 takes byte 5 and label 2 takes byte 7.
    s.felder.push_back({Statusfeld::Art::Motor, labels(3), 5});
    s.felder.push_back({Statusfeld::Art::Motor, labels(2), 7});
}

std::vector<QLabel*> Labels(const plat::ControlArray<QLabel>& a, int von, int bis)
{
    std::vector<QLabel*> l;
    // Inclusive at both ends.
    for (int i = von; i <= bis; ++i)
        l.push_back(a(i));
    return l;
}

std::vector<QLabel*> Labels(std::initializer_list<const plat::ControlArray<QLabel>*> arrays)
{
    std::vector<QLabel*> l;
    for (const plat::ControlArray<QLabel>* a : arrays)
        for (const auto& [i, label] : a->items())
            l.push_back(label);
    return l;
}

bool fuehreAus(Geraetefenster& f, const Statusabfrage& s)
{
    // With the port closed, returns before taking the chain or touching the button.
    if (!f.MSComm1->portOpen())
        return false;
    DeviceLink& link = f.Link();
    DeviceLink::Kette kette(link);
    if (!kette)
        return false; // another exchange of this window is waiting
    plat::Form::Halt halten(&f);

    if (s.knopf)
        s.knopf->setEnabled(false);
    // Drains the input before sending, and clears the labels only after sending and before
    // waiting.
    link.EingangLeeren();
    plat::DoEvents();
    const bool gesendet = link.senden(abfrage(s.buchstabe, s.fuellbyte));
    plat::DoEvents();
    s.leere();
    bool komplett = false;
    if (gesendet)
        komplett = link.Empfangsschleife([&s](const QByteArray& b) { return s.werteAus(b); }, {},
                                         s.mindestlaenge, false, s.label, s.loeschen)
                       .komplett;
    // Re-enabled only while the window is still loaded and connected.
    if (s.knopf && !f.isUnloaded() && f.verbunden())
        s.knopf->setEnabled(true);
    plat::DoEvents();
    return komplett;
}

bool fuehreAus(Geraetefenster& f, const Remotesenden& r)
{
    DeviceLink& link = f.Link();
    DeviceLink::Kette kette(link);
    if (!kette)
        return false; // another exchange of this window is waiting
    plat::Form::Halt halten(&f);

    const rec::Built satz = r.baue();
    // Nothing is sent when the record cannot be built.
    if (!satz.ok()) {
        ZeigeMeldung(rec::Meldungstext(*satz.error));
        return false;
    }
    link.EingangLeeren();
    f.Statusfenster().SetDataStatusfenster(r.loeschen, r.label, satz.frame);
    bool quittiert = false;
    if (link.senden(satz.frame)) {
        plat::DoEvents();
        quittiert = link.Quittungsschleife().komplett;
    }
    // Also shown when sending itself failed.
    if (!quittiert)
        ZeigeMeldung(f.Meldung(r.meldungKeineQuittung));
    return quittiert;
}

} // namespace kette

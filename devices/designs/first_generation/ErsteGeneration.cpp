/*
 * Holds what the first-generation windows share: the German caption row groups and messages,
 * builders that place the fixed controls in twips, and the step descriptions that the kette upload
 * and download run. upload and satz build an upload table, and hochladen runs it through a
 * kette::Uploadlauf while it holds the window's link chain. kurvensenden describes the download's
 * point-by-point curve send. kurvenpunkte asks for the device curve one point at a time and stores
 * the answers in the window's Geraetezustand. modusGewaehlt and zeigeFlagge keep the 0x80 steering
 * flag of Steuerungsart in step with its check box.
 */
#include "devices/designs/first_generation/ErsteGeneration.h"

#include "app/core/System.h"
#include "devices/exchange/DeviceLink.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/pages/Kennlinie.h"
#include "devices/chassis/Steuerelemente.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace familie7 {

namespace {
using sprache::Art;
} // namespace

std::vector<sprache::Eintrag> portzeilen(const char* suchknopf, const char* suchtext)
{
    return {
        {"Frame1", -1, Art::Beschriftung, {" Com-Verbindung ", nullptr, nullptr}},
        {suchknopf, -1, Art::Beschriftung, {suchtext, nullptr, nullptr}},
        {"Label2", -1, Art::Beschriftung, {"Firmware-Version ???", nullptr, nullptr}},
        {"Label3", -1, Art::Beschriftung, {"Firmware-Datum ???", nullptr, nullptr}},
    };
}

std::vector<sprache::Eintrag> werkszeilen(bool mitCheck2)
{
    // The Frame2 caption is always present. Check2 and Label5 are added only with mitCheck2.
    std::vector<sprache::Eintrag> z{{"Frame2", -1, Art::Beschriftung, {" Controller - Default", nullptr, nullptr}}};
    if (mitCheck2) {
        z.push_back({"Check2", -1, Art::Beschriftung, {"Controller in Auslieferzustand versetzen", nullptr, nullptr}});
        z.push_back({"Label5", -1, Art::Beschriftung,
                     {"(bzw Controller befindet sich im Auslieferzustand / Default )", nullptr, nullptr}});
    }
    return z;
}

std::vector<sprache::Eintrag> knopfzeilen()
{
    return {
        {"Command2", -1, Art::Beschriftung, {"Port öffnen (Connect)", nullptr, nullptr}},
        {"Command3", -1, Art::Beschriftung, {"Daten lesen (Upload)", nullptr, nullptr}},
        {"Command4", -1, Art::Beschriftung, {"Daten übertragen (Download)", nullptr, nullptr}},
        {"Command6", -1, Art::Beschriftung, {"Port schließen (Disconnect)", nullptr, nullptr}},
        {"Label7", -1, Art::Beschriftung, {"- Statusanzeige -", nullptr, nullptr}},
        {"Command1", -1, Art::Beschriftung, {"Abbruch", nullptr, nullptr}},
    };
}

std::vector<sprache::Eintrag> fahrmoduszeilen()
{
    return {
        {"Option1", 0, Art::Beschriftung, {"Panzer-Steuerung", nullptr, nullptr}},
        {"Option1", 1, Art::Beschriftung, {"Kreuzknüppel-Steuerung 100%", nullptr, nullptr}},
        {"Option1", 2, Art::Beschriftung, {"Kreuzknüppel-Steuerung 75%", nullptr, nullptr}},
        {"Option1", 3, Art::Beschriftung, {"Kreuzknüppel-Steuerung 50%", nullptr, nullptr}},
        {"Option1", 4, Art::Beschriftung, {"Kreuzknüppel-Steuerung 25%", nullptr, nullptr}},
    };
}

std::vector<sprache::Eintrag> lenkzeilen()
{
    return {
        {"Check6", -1, Art::Beschriftung,
         {"Beim Lenken während der Fahrt das kurvenäußere Rad zusätzlich mit beschleunigen", nullptr, nullptr}},
        {"Check1", -1, Art::Beschriftung, {"Links und Rechts vertauscht", nullptr, nullptr}},
        {"Check4", -1, Art::Beschriftung, {"Vorwärts/Rückwärts  vertauscht", nullptr, nullptr}},
    };
}

std::vector<sprache::Eintrag> kurvenzeilen()
{
    return {
        {"Frame4", -1, Art::Beschriftung, {" Motorkennlinien ", nullptr, nullptr}},
        {"Label4", -1, Art::Beschriftung, {"File:", nullptr, nullptr}},
        {"Label10", -1, Art::Beschriftung, {"Soll:", nullptr, nullptr}},
        {"Check5", -1, Art::Beschriftung, {" =>", nullptr, nullptr}},
        {"Label11", -1, Art::Beschriftung, {"Ist:", nullptr, nullptr}},
        {"Command5", -1, Art::Beschriftung, {"Kennlinienfile lesen/darstellen", nullptr, nullptr}},
        {"Label6", -1, Art::Beschriftung, {"(Aktuell aktivierte Kennlinie)", nullptr, nullptr}},
    };
}

std::vector<sprache::Eintrag> frequenzzeilen()
{
    return {
        {"Frame5", -1, Art::Beschriftung, {" Motorparameter ", nullptr, nullptr}},
        {"Option3", -1, Art::Beschriftung, {"Motorfrequenz 1KHz", nullptr, nullptr}},
        {"Option4", -1, Art::Beschriftung, {"Motorfrequenz 4KHz", nullptr, nullptr}},
    };
}

std::vector<sprache::Meldungseintrag> grundmeldungen()
{
    // The numbers are message table indices that the windows pass to Meldung. Messages 5, 6 and 7
    // are fragments that surround two firmware names.
    return {
        {2, {"Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler einstellen.", nullptr, nullptr}},
        {3, {"Fehler beim Öffnen der Schnittstelle", nullptr, nullptr}},
        {5, {"Sie haben entweder das falsche Programm gewählt oder ein falsches Gerät angesteckt. Unterstützt wird "
             "die Firmware '",
             nullptr, nullptr}},
        {6, {"'. Eingelesen wurden Daten von '", nullptr, nullptr}},
        {7, {"' !", nullptr, nullptr}},
        {16, {"Es kann keine Kennlinie versendet werden, weil sie noch nicht definiert bzw. dargestellt ist!", nullptr,
              nullptr}},
        {18, {" Erfolgreicher Versand der Daten !", nullptr, nullptr}},
        {19, {"Der Datenversand wurde vom Fahrtregler nicht quittiert. Das Gerät ist entweder nicht angesteckt oder "
              "nicht aktiviert.",
              nullptr, nullptr}},
        {22, {"Im aktuellen Arbeitsverzeichnis des Programms ist kein (mögliches) Kennlinienfile vorhanden.", nullptr,
              nullptr}},
    };
}

sprache::Meldungseintrag keinVersand()
{
    return {20, {"- Statusfenster -  Kein Versand der Daten !", nullptr, nullptr}};
}

sprache::Meldungseintrag eingabefehler()
{
    return {21, {"In der Eingabe ist ein Fehler enthalten. Ein Wert entspricht nicht dem spezifiziertem Bereich! Bitte "
                 "berichtigen. Die Daten wurden jetzt nicht zum Controller übertragen.",
                 nullptr, nullptr}};
}

std::vector<sprache::Eintrag> zeilen(std::initializer_list<std::vector<sprache::Eintrag>> gruppen)
{
    // The groups are appended in list order, and an empty list gives an empty vector.
    std::vector<sprache::Eintrag> z;
    for (const std::vector<sprache::Eintrag>& g : gruppen)
        z.insert(z.end(), g.begin(), g.end());
    return z;
}

sprache::Sprachtabelle tabelle(const char* titel, std::initializer_list<std::vector<sprache::Eintrag>> zeilen,
                               int meldungsanzahl,
                               std::initializer_list<std::vector<sprache::Meldungseintrag>> meldungen)
{
    // Rows are flattened through zeilen, and the message list starts empty, then receives each
    // group in order.
    sprache::Sprachtabelle t{{titel, nullptr, nullptr}, familie7::zeilen(zeilen), meldungsanzahl, {}};
    for (const std::vector<sprache::Meldungseintrag>& m : meldungen)
        t.meldungen.insert(t.meldungen.end(), m.begin(), m.end());
    return t;
}

QPushButton* portrahmen(Festbereich& f, QWidget* fenster, Twips rahmen, int comboLinks, int comboBreite,
                        const char* suchname, int knopfLinks, int knopfBreite, int labelOben, int labelAbstand)
{
    using namespace ctl;
    f.Frame1 = frame(fenster, "Frame1", -1, QString(), rahmen.links, rahmen.oben, rahmen.breite, rahmen.hoehe);
    f.Combo1 = combo(f.Frame1, "Combo1", -1, comboLinks, 360, comboBreite);
    QPushButton* suche = command(f.Frame1, suchname, -1, QString(), knopfLinks, 360, knopfBreite, 375);
    // The labels are inset 120 on each side. For example, a frame 5000 wide gives labels 4760
    // wide.
    const int breite = rahmen.breite - 240;
    const Qt::Alignment mitte = Qt::AlignHCenter | Qt::AlignTop;
    f.Label2 = label(f.Frame1, "Label2", -1, QString(), 120, labelOben, breite, 255, mitte);
    f.Label3 = label(f.Frame1, "Label3", -1, QString(), 120, labelOben + labelAbstand, breite, 255, mitte);
    return suche;
}

void werksrahmen(Festbereich& f, QWidget* fenster, Twips rahmen, int checkOben, int checkHoehe)
{
    using namespace ctl;
    f.Frame2 = frame(fenster, "Frame2", -1, QString(), rahmen.links, rahmen.oben, rahmen.breite, rahmen.hoehe);
    f.Check2 = check(f.Frame2, "Check2", -1, 120, checkOben, rahmen.breite - 240, checkHoehe);
    // The box starts ticked, matching the factory state that AntweightParameter assumes before any
    // read.
    f.Check2->setChecked(true);
}

void knopfspalte(Festbereich& f, QWidget* fenster, int links, int oben, int abstand, int breite, Twips status,
                 Twips abbruch)
{
    using namespace ctl;
    // The two arrays are paired by index. With oben 1000 and abstand 480, the buttons land at
    // 1000, 1480, 1960 and 2440.
    QPushButton** knoepfe[] = {&f.Command2, &f.Command3, &f.Command4, &f.Command6};
    const char* namen[] = {"Command2", "Command3", "Command4", "Command6"};
    for (int i = 0; i < 4; ++i)
        *knoepfe[i] = command(fenster, namen[i], -1, QString(), links, oben + abstand * i, breite, 375);
    f.Label7 = statusanzeige(fenster, "Label7", status.links, status.oben, status.breite, status.hoehe);
    f.Command1 =
        command(fenster, "Command1", -1, QString(), abbruch.links, abbruch.oben, abbruch.breite, abbruch.hoehe);
}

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
    // A filler byte of -1 means queries go out without a filler.
    u.fuellbyte = -1;
    u.kennung.text = kennung;
    u.stufenAb = std::move(stufenAb);
    kette::Kurvelesen k;
    // The curve is read after the last record and only after the display has been set.
    // Kurvenurteil::Nie keeps missing points from failing the upload.
    k.anzeige = kette::Kurvenanzeige::NachLetztemSatz;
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
    // Antwortlaenge is 9: STX, seven data bytes and ETX.
    s.regel = Laengenregel{Antwortlaenge, 0, Annahme::Behalten, Annahme::Parsen};
    s.parse = std::move(parse);
    return s;
}

bool hochladen(Geraetefenster& f, const kette::Upload& u, const std::function<bool()>& mitKurve)
{
    DeviceLink::Kette kette(f.Link());
    if (!kette)
        return false; // another exchange of this window is waiting
    plat::Form::Halt halten(&f);
    kette::Uploadlauf lauf(f, u);
    // Because of the && chains, the first failing step stops the later record steps from running.
    bool ok = lauf.kennung() && lauf.datum();
    for (const kette::Satzlesen& s : u.saetze)
        ok = ok && lauf.satz(s);
    if (!ok) {
        if (QPushButton* b = f.Downloadknopf())
            b->setEnabled(false);
        return false;
    }
    // The display is set before the download button is enabled and before the curve is read, so
    // the curve query follows the shown values.
    f.SetzeAnzeige();
    if (QPushButton* b = f.Downloadknopf())
        b->setEnabled(true);
    // An empty mitKurve always reads the curve.
    if (!mitKurve || mitKurve())
        lauf.kurve();
    return true;
}

kette::Downloadschritt kurvensenden(Geraetefenster& f, Sollkurve& soll, QCheckBox* senden, int meldungKeineKurve)
{
    // The lambdas keep raw pointers, so the window and the curve must outlive the returned step.
    Geraetefenster* fp = &f;
    Sollkurve* s = &soll;
    kette::Downloadschritt k;
    k.art = kette::Downloadschritt::Art::Punkte;
    k.bedingung = [senden] { return senden->isChecked(); };
    k.bereit = [fp, s, meldungKeineKurve] {
        // With no curve loaded, the message is shown and false is returned, so no point is sent.
        if (!s->KennlinieGeladen) {
            ZeigeMeldung(fp->Meldung(meldungKeineKurve));
            return false;
        }
        return true;
    };
    kette::Reihe punkte;
    // Points go from 1 to SollAnzahl and are indexed by point number, so index 0 is never sent.
    punkte.von = 1;
    punkte.bis = [s] { return int(s->SollAnzahl); };
    punkte.baue = [s](int n) { return rec::Punkttelegramm('K', n, s->SollKennlinie[size_t(n)]); };
    punkte.quittiert = [fp, s](int n) {
        // The device now holds points 1..n of the file curve.
        Geraetezustand& z = fp->Zustand();
        z.IstAnzahl = short(n);
        z.IstKennlinie[size_t(n)] = s->SollKennlinie[size_t(n)];
        z.IstPunktErhalten[size_t(n)] = true;
        // Flags above n are cleared, so a shorter send does not leave old points marked as
        // received.
        for (size_t i = size_t(n) + 1; i < z.IstPunktErhalten.size(); ++i)
            z.IstPunktErhalten[i] = false;
        // The curve becomes valid once the count reaches kennlinie::MinSendbar. This step never
        // sets it back to false.
        if (z.IstAnzahl >= kennlinie::MinSendbar)
            z.KennlinieGueltig = true;
    };
    k.reihen = {punkte};
    k.danach = [fp] { fp->SetzeAnzeige(); };
    return k;
}

void modusGewaehlt(short& Steuerungsart, QCheckBox* flagge, int Index)
{
    // The box takes the flag from the old mode before the mode changes. For example, 0x82 then a
    // click on Index 3 leaves the box ticked and gives 0x83. A click on Index 0 gives mode 0 with
    // the box ticked but disabled.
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
    // In mode 0 the box is disabled and its tick is left as it was.
    if ((Steuerungsart & 0x7F) == 0) {
        flagge->setEnabled(false);
        return;
    }
    flagge->setEnabled(true);
    flagge->setChecked(Steuerungsart & 0x80);
}

void kurvenrahmen4(Kurvenrahmen& k, QWidget* fenster, int top)
{
    using namespace ctl;
    // The same controls as the antweight curve frame, shifted for the 4_x layout: the frame is
    // 5775 wide at left 120.
    k.Frame4 = frame(fenster, "Frame4", -1, QString(), 120, top, 5775, 2895);
    k.Label4 = label(k.Frame4, "Label4", -1, QString(), 240, 300, 495);
    k.Combo2 = combo(k.Frame4, "Combo2", -1, 720, 240, 3135);
    k.Label10 = label(k.Frame4, "Label10", -1, QString(), 60, 600, 420);
    k.Picture1 = neu<plat::PictureBox>(k.Frame4, "Picture1", -1, 480, 600, 2200, 1700);
    k.Label11 = label(k.Frame4, "Label11", -1, QString(), 3060, 600, 300);
    k.Picture2 = neu<plat::PictureBox>(k.Frame4, "Picture2", -1, 3360, 600, 2200, 1700);
    k.Check5 = check(k.Frame4, "Check5", -1, 2760, 1320, 555);
    k.Command5 = command(k.Frame4, "Command5", -1, QString(), 480, 2400, 2295, 375);
    k.Label6 = label(k.Frame4, "Label6", -1, QString(), 3360, 2460, 2295, 375);
}

QString beschreibung(const QString& version)
{
    // %1 is replaced by the version text.
    return QStringLiteral("Mit diesem Programmteil wird der Fahrtregler in der Version %1 mit diversen möglichen "
                          "Einstellungen parametriert. Der Fahrtregler darf erst dann unter Spannung gesetzt werden, "
                          "wenn die PC-Schnittstelle über den Zwischenadapter (USB-Konverter) bereits mit dem "
                          "Fahrtregler verbunden ist. Dann Spannung an den Fahrtregler geben und die "
                          "Schnittstellenverbindung öffnen  (Port öffnen).")
        .arg(version);
}

bool kurvenpunkte(Geraetefenster& f, int punkte)
{
    Geraetezustand& z = f.Zustand();
    // Everything is reset before the first query, so an interrupted read leaves no points from an
    // earlier read.
    z.IstAnzahl = 0;
    z.IstKennlinie.fill(0);
    z.IstPunktErhalten.fill(false);
    z.KennlinieGueltig = false;
    bool letzterPunkt = false;
    for (int n = 1; n <= punkte; ++n) {
        Schritt s;
        s.anfrage = DeviceLink::Kennlinienpunkt(n);
        s.volleLaenge = 4;
        // Replies of three bytes or fewer are refused and stored nowhere.
        s.annahme = [](const QByteArray& p) { return p.size() > 3 ? Annahme::Parsen : Annahme::Ablehnen; };
        s.parser = [&f, &z, n](const QByteArray& p) {
            ++z.IstAnzahl;
            // Byte 2 is read unsigned, so the stored value lies between 0 and 255.
            z.IstKennlinie[size_t(n)] = short(static_cast<unsigned char>(p.at(2)));
            z.IstPunktErhalten[size_t(n)] = true;
            f.Statusfenster().AddDataStatusfenster(p.mid(1, 2));
        };
        const Austausch e = f.Link().abfrage(s);
        // This is overwritten on each pass, so it reflects only the last point asked.
        letzterPunkt = e.komplett;
        if (e.abgebrochen && !e.komplett)
            break; // port closed or window gone
    }
    // IstAnzahl counts parsed replies only, so a single lost point keeps the curve invalid.
    z.KennlinieGueltig = z.IstAnzahl >= punkte;
    return letzterPunkt;
}

} // namespace familie7

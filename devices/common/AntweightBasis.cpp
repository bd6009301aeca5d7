/*
 * The parts every Antweight controller window shares: the German caption and message tables each
 * window extends with its own entries, the curve frame it places at a chosen height, and the
 * transfer between the motor-control controls and the parameter record. leseMotorwerte reads the
 * controls into AntweightParameter and zeigeMotorwerte writes them back. Both treat bit 0x80 of
 * Steuerungsart as Check6's flag and the low seven bits as the Option1 mode. stufenBeschriftung
 * replaces the captions of Check6 and Option1(4), which the language table also names, by firmware
 * stage.
 */
#include "devices/common/AntweightBasis.h"

#include "devices/common/ErsteGeneration.h"
#include "devices/common/Leseregeln.h"
#include "devices/common/Steuerelemente.h"
#include "platform/Numbers.h"

namespace antweight {

// Shared captions keyed by control name and array index (-1 for a control outside an array); only
// the first text slot is filled, the other two are null.
std::vector<sprache::Eintrag> gemeinsameBeschriftungen()
{
    using sprache::Art;
    return {
        {"Frame1", -1, Art::Beschriftung, {" Com-Verbindung ", nullptr, nullptr}},
        {"Command7", -1, Art::Beschriftung, {"Suche Ports", nullptr, nullptr}},
        {"Label2", -1, Art::Beschriftung, {"Firmware-Version ???", nullptr, nullptr}},
        {"Label3", -1, Art::Beschriftung, {"Firmware-Datum ???", nullptr, nullptr}},
        {"Frame2", -1, Art::Beschriftung, {" Controller - Default", nullptr, nullptr}},
        {"Frame3", -1, Art::Beschriftung, {" Funktion Motorsteuerung ", nullptr, nullptr}},
        {"Option1", 0, Art::Beschriftung, {"Panzer-Steuerung", nullptr, nullptr}},
        {"Option1", 1, Art::Beschriftung, {"Kreuzknüppel-Steuerung 100%", nullptr, nullptr}},
        {"Option1", 2, Art::Beschriftung, {"Kreuzknüppel-Steuerung 75%", nullptr, nullptr}},
        {"Option1", 3, Art::Beschriftung, {"Kreuzknüppel-Steuerung 50%", nullptr, nullptr}},
        {"Option1", 4, Art::Beschriftung, {"Kreuzknüppel-Steuerung 25%", nullptr, nullptr}},
        {"Check6", -1, Art::Beschriftung, {"Beim Lenken während der Fahrt das kurvenäußere Rad zusätzlich mit beschleunigen", nullptr, nullptr}},
        {"Check1", -1, Art::Beschriftung, {"Links und Rechts vertauscht", nullptr, nullptr}},
        {"Check4", -1, Art::Beschriftung, {"Vorwärts/Rückwärts  vertauscht", nullptr, nullptr}},
        {"Frame5", -1, Art::Beschriftung, {" Motorparameter ", nullptr, nullptr}},
        {"Option3", -1, Art::Beschriftung, {"Motorfrequenz 1KHz", nullptr, nullptr}},
        {"Option4", -1, Art::Beschriftung, {"Motorfrequenz 4KHz", nullptr, nullptr}},
        {"Check3", -1, Art::Beschriftung, {"Stromerhöhung beim Anfahren ", nullptr, nullptr}},
        {"Frame4", -1, Art::Beschriftung, {" Motorkennlinien ", nullptr, nullptr}},
        {"Label4", -1, Art::Beschriftung, {"File:", nullptr, nullptr}},
        {"Label10", -1, Art::Beschriftung, {"Soll:", nullptr, nullptr}},
        {"Check5", -1, Art::Beschriftung, {" =>", nullptr, nullptr}},
        {"Label11", -1, Art::Beschriftung, {"Ist:", nullptr, nullptr}},
        {"Command5", -1, Art::Beschriftung, {"Kennlinienfile lesen/darstellen", nullptr, nullptr}},
        {"Label6", -1, Art::Beschriftung, {"(Aktuell aktivierte Kennlinie)", nullptr, nullptr}},
        {"Command2", -1, Art::Beschriftung, {"Port öffnen (Connect)", nullptr, nullptr}},
        {"Command3", -1, Art::Beschriftung, {"Daten lesen (Upload)", nullptr, nullptr}},
        {"Command4", -1, Art::Beschriftung, {"Daten übertragen (Download)", nullptr, nullptr}},
        {"Command6", -1, Art::Beschriftung, {"Port schließen (Disconnect)", nullptr, nullptr}},
        {"Label7", -1, Art::Beschriftung, {"- Statusanzeige -", nullptr, nullptr}},
        {"Command1", -1, Art::Beschriftung, {"Abbruch", nullptr, nullptr}},
    };
}

// The entries under Check6Stufe1, Option1Stufe1, Check6Stufe2 and Option1Stufe2 are captions, not
// messages, and stufenBeschriftung picks them by firmware stage.
std::vector<sprache::Meldungseintrag> gemeinsameMeldungen()
{
    return {
        {0, {"- Statusanzeige -    ", nullptr, nullptr}},
        {2, {"Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler einstellen.", nullptr, nullptr}},
        {3, {"Fehler beim Öffnen der Schnittstelle", nullptr, nullptr}},
        {4, {"Fehler bei der Abfrage des Fahrtreglers. Keine Rückmeldung oder fehlerhafte Zeichen!", nullptr, nullptr}},
        {5, {"Sie haben entweder das falsche Programm gewählt oder ein falsches Gerät angesteckt. Unterstützt wird die Firmware '", nullptr, nullptr}},
        {6, {"'. Eingelesen wurden Daten von '", nullptr, nullptr}},
        {7, {"' !", nullptr, nullptr}},
        {16, {"Es kann keine Kennlinie versendet werden, weil sie noch nicht definiert bzw. dargestellt ist!", nullptr, nullptr}},
        {18, {" Erfolgreicher Versand der Daten !", nullptr, nullptr}},
        {19, {"Der Datenversand wurde vom Fahrtregler nicht quittiert. Das Gerät ist entweder nicht angesteckt oder nicht aktiviert.", nullptr, nullptr}},
        {20, {"- Statusfenster -  Kein Versand der Daten !", nullptr, nullptr}},
        {21, {"In der Eingabe ist ein Fehler enthalten. Ein Wert entspricht nicht dem spezifiziertem Bereich! Bitte berichtigen. Die Daten wurden jetzt nicht zum Controller übertragen.", nullptr, nullptr}},
        {22, {"Im aktuellen Arbeitsverzeichnis des Programms ist kein (mögliches) Kennlinienfile vorhanden.", nullptr, nullptr}},
        {Check6Stufe1, {"Beim Lenken während der Fahrt das kurvenäußere Rad zusätzlich mit beschleunigen", nullptr, nullptr}},
        {Option1Stufe1, {"Kreuzknüppel-Steuerung 25%", nullptr, nullptr}},
        {Check6Stufe2, {"Beim Lenken in Abhängigkeit der Geschwindigkeit das kurveninnere Rad abbremsen", nullptr, nullptr}},
        {Option1Stufe2, {"Kreuzknüppel-Steuerung 33%", nullptr, nullptr}},
    };
}

sprache::Sprachtabelle tabelle(const char* titel, std::vector<sprache::Eintrag> eigene,
                               std::vector<sprache::Meldungseintrag> eigeneMeldungen)
{
    sprache::Sprachtabelle t{{titel, nullptr, nullptr}, gemeinsameBeschriftungen(), 34, gemeinsameMeldungen()};
    // The window's own entries and messages come after the shared ones, in the order given.
    t.eintraege.insert(t.eintraege.end(), eigene.begin(), eigene.end());
    t.meldungen.insert(t.meldungen.end(), eigeneMeldungen.begin(), eigeneMeldungen.end());
    return t;
}

// Any nonzero byte switches the boost on and is also its duration: 40 gives on with 40, and 0
// gives off with 0.
void Stromerhoehung(bool& an, short& dauer, int byte)
{
    an = byte != 0;
    dauer = short(byte);
}

// Places are in twips relative to Frame4, and only the frame's top comes from the caller. Texts
// stay empty here, since Label4, Label10, Label11, Check5, Command5 and Label6 all have shared
// language entries.
Kurvenrahmen kurvenrahmen(QWidget* fenster, int top)
{
    using namespace ctl;
    Kurvenrahmen k;
    k.Frame4 = frame(fenster, "Frame4", -1, QString(), 240, top, 6015, 2895);
    k.Label4 = label(k.Frame4, "Label4", -1, QString(), 120, 300, 495);
    k.Combo2 = combo(k.Frame4, "Combo2", -1, 720, 240, 3135);
    k.Label10 = label(k.Frame4, "Label10", -1, QString(), 120, 600, 375);
    k.Picture1 = neu<plat::PictureBox>(k.Frame4, "Picture1", -1, 480, 600, 2200, 1700);
    k.Check5 = check(k.Frame4, "Check5", -1, 2880, 1320, 615);
    k.Label11 = label(k.Frame4, "Label11", -1, QString(), 3240, 600, 255);
    k.Picture2 = neu<plat::PictureBox>(k.Frame4, "Picture2", -1, 3600, 600, 2200, 1700);
    k.Command5 = command(k.Frame4, "Command5", -1, QString(), 480, 2400, 2295, 375);
    k.Label6 = label(k.Frame4, "Label6", -1, QString(), 3720, 2400, 2055, 435);
    return k;
}

void stufenBeschriftung(const Geraetefenster& f, short FirmwareStufe, const Motorsteuerung& s)
{
    // Any other stage leaves both captions as they are. Stage 2 takes the Stufe2 texts, and stage
    // 1 takes the Stufe1 ones.
    if (FirmwareStufe != 1 && FirmwareStufe != 2)
        return;
    const bool zwei = FirmwareStufe == 2;
    s.Check6->setText(f.Meldung(zwei ? Check6Stufe2 : Check6Stufe1));
    (*s.Option1)(4)->setText(f.Meldung(zwei ? Option1Stufe2 : Option1Stufe1));
}

// Returns false only for an invalid boost duration; every other control is taken as it stands.
// Motorfrequenz is 0 with Option3 and 1 otherwise.
bool leseMotorwerte(AntweightParameter& p, const Motorsteuerung& s)
{
    p.Auslieferzustand = s.Check2->checkState() == Qt::Checked;
    p.Motorfrequenz = s.Option3->isChecked() ? 0 : 1;
    p.Steuerungsart = lese::optionMitFlags(*s.Option1, p.Steuerungsart, 0x80);
    // Check6 counts as on unless it is fully unchecked, so a partly checked box also sets the
    // flag; for example, mode 2 becomes 130.
    if (p.Steuerungsart > 0 && s.Check6->checkState() != Qt::Unchecked)
        p.Steuerungsart = short(p.Steuerungsart + 0x80);
    p.LinksRechtsVertauscht = s.Check1->checkState() == Qt::Checked;
    p.VorRueckVertauscht = s.Check4->checkState() == Qt::Checked;
    // With the boost off, the read succeeds whatever Text1 holds.
    if (s.Check3->checkState() != Qt::Checked) {
        p.Stromerhoehung = false;
        p.StromerhoehungDauer = 0;
        return true;
    }
    p.Stromerhoehung = true;
    // The range is tested on the number as typed; a fraction is rounded
    // halves to even afterwards. Text that is no number is refused.
    const lese::Eingabe e = lese::lies(s.Text1);
    // For example, 2.5 gives 2 and 3.5 gives 4; 255.4 passes the range and gives 255, while 255.5
    // and -1 fail.
    if (e.zahl && e.x >= 0 && e.x <= 255) {
        p.StromerhoehungDauer = short(plat::roundHalfEven(e.x));
        return true;
    }
    // The boost stays on, with duration 0.
    p.StromerhoehungDauer = 0;
    return false;
}

void zeigeMotorwerte(const AntweightParameter& p, const Motorsteuerung& s, int modi)
{
    plat::setOption(p.Motorfrequenz == 0 ? s.Option3 : s.Option4, true);
    // Only the low seven bits choose the button, and a mode at or above modi falls back to
    // Option1(0): with modi 5, 0x83 selects Option1(3) and 7 selects Option1(0).
    const int m = p.Steuerungsart & 0x7F;
    plat::setOption((*s.Option1)(m < modi ? m : 0), true);
    s.Check1->setChecked(p.LinksRechtsVertauscht);
    s.Check4->setChecked(p.VorRueckVertauscht);
    s.Check3->setChecked(p.Stromerhoehung);
    s.Text1->setEnabled(p.Stromerhoehung);
    s.Text1->setText(p.Stromerhoehung ? QString::number(p.StromerhoehungDauer) : QString());
}

void zeigeDauer(const Motorsteuerung& s, short StromerhoehungDauer)
{
    // Only a fully checked Check3 enables Text1 and shows the duration, which matches
    // leseMotorwerte treating anything but Checked as off.
    const bool an = s.Check3->checkState() == Qt::Checked;
    s.Text1->setEnabled(an);
    s.Text1->setText(an ? QString::number(StromerhoehungDauer) : QString());
}

} // namespace antweight

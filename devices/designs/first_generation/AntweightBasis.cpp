/*
 * Builds the German language table the antweight windows share and moves the shared motor
 * variables between AntweightParameter and a window's controls. gemeinsameBeschriftungen and
 * gemeinsameMeldungen assemble the common rows and messages from the familie7 caption groups plus
 * this family's own entries. tabelle puts a window's own rows and messages after those common
 * ones. leseMotorwerte reads the controls into the parameters and reports a bad boost duration.
 * zeigeMotorwerte and zeigeDauer write the other way, and stufenBeschriftung swaps two captions by
 * firmware level.
 */
#include "devices/designs/first_generation/AntweightBasis.h"

#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Leseregeln.h"
#include "devices/chassis/Steuerelemente.h"
#include "platform/Numbers.h"

namespace antweight {

std::vector<sprache::Eintrag> gemeinsameBeschriftungen()
{
    using sprache::Art;
    // familie7::zeilen joins the groups in the order listed. werkszeilen(false) gives only the
    // Frame2 caption, without the Check2 and Label5 rows.
    return familie7::zeilen({
        familie7::portzeilen("Command7"),
        familie7::werkszeilen(false),
        {{"Frame3", -1, Art::Beschriftung, {" Funktion Motorsteuerung ", nullptr, nullptr}}},
        familie7::fahrmoduszeilen(),
        familie7::lenkzeilen(),
        familie7::frequenzzeilen(),
        {{"Check3", -1, Art::Beschriftung, {"Stromerhöhung beim Anfahren ", nullptr, nullptr}}},
        familie7::kurvenzeilen(),
        familie7::knopfzeilen(),
    });
}

std::vector<sprache::Meldungseintrag> gemeinsameMeldungen()
{
    std::vector<sprache::Meldungseintrag> m = familie7::grundmeldungen();
    // Entries 30 to 33 hold the level-dependent captions that stufenBeschriftung reads back
    // through Geraetefenster::Meldung.
    const std::vector<sprache::Meldungseintrag> eigene{
        {0, {"- Statusanzeige -    ", nullptr, nullptr}},
        {4, {"Fehler bei der Abfrage des Fahrtreglers. Keine Rückmeldung oder fehlerhafte Zeichen!", nullptr, nullptr}},
        familie7::keinVersand(),
        familie7::eingabefehler(),
        {Check6Stufe1, {"Beim Lenken während der Fahrt das kurvenäußere Rad zusätzlich mit beschleunigen", nullptr, nullptr}},
        {Option1Stufe1, {"Kreuzknüppel-Steuerung 25%", nullptr, nullptr}},
        {Check6Stufe2, {"Beim Lenken in Abhängigkeit der Geschwindigkeit das kurveninnere Rad abbremsen", nullptr, nullptr}},
        {Option1Stufe2, {"Kreuzknüppel-Steuerung 33%", nullptr, nullptr}},
    };
    m.insert(m.end(), eigene.begin(), eigene.end());
    return m;
}

sprache::Sprachtabelle tabelle(const char* titel, std::vector<sprache::Eintrag> eigene,
                               std::vector<sprache::Meldungseintrag> eigeneMeldungen)
{
    // The common rows and messages come first, and each window's own entries are appended after
    // them.
    sprache::Sprachtabelle t{{titel, nullptr, nullptr}, gemeinsameBeschriftungen(), 34, gemeinsameMeldungen()};
    t.eintraege.insert(t.eintraege.end(), eigene.begin(), eigene.end());
    t.meldungen.insert(t.meldungen.end(), eigeneMeldungen.begin(), eigeneMeldungen.end());
    return t;
}

void Stromerhoehung(bool& an, short& dauer, int byte)
{
    // Byte 0 gives no boost and duration 0. Byte 12 gives boost on with duration 12.
    an = byte != 0;
    dauer = short(byte);
}

// Positions are in twips inside Frame4. The file curve Picture1 and the device curve Picture2,
// both 2200 by 1700, sit side by side with the send box Check5 between them.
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
    // Any other level, including 0 before the first read, leaves the current captions unchanged.
    if (FirmwareStufe != 1 && FirmwareStufe != 2)
        return;
    const bool zwei = FirmwareStufe == 2;
    s.Check6->setText(f.Meldung(zwei ? Check6Stufe2 : Check6Stufe1));
    (*s.Option1)(4)->setText(f.Meldung(zwei ? Option1Stufe2 : Option1Stufe1));
}

bool leseMotorwerte(AntweightParameter& p, const Motorsteuerung& s)
{
    p.Auslieferzustand = s.Check2->checkState() == Qt::Checked;
    p.Motorfrequenz = s.Option3->isChecked() ? 0 : 1;
    p.Steuerungsart = lese::optionMitFlags(*s.Option1, p.Steuerungsart, 0x80);
    // The flag is added only in modes 1 and up, and a partly checked box counts as ticked. For
    // example, mode 2 with Check6 ticked gives 0x82 (130).
    if (p.Steuerungsart > 0 && s.Check6->checkState() != Qt::Unchecked)
        p.Steuerungsart = short(p.Steuerungsart + 0x80);
    p.LinksRechtsVertauscht = s.Check1->checkState() == Qt::Checked;
    p.VorRueckVertauscht = s.Check4->checkState() == Qt::Checked;
    // With the boost box cleared, Text1 is not read and the result is always success.
    if (s.Check3->checkState() != Qt::Checked) {
        p.Stromerhoehung = false;
        p.StromerhoehungDauer = 0;
        return true;
    }
    p.Stromerhoehung = true;
    // The range is tested on the number as typed; a fraction is rounded
    // halves to even afterwards. Text that is no number is refused.
    const lese::Eingabe e = lese::lies(s.Text1);
    // Text "2.5" passes the range test and is stored as 2, and "3.5" becomes 4. Text "255.6" fails
    // because the test uses the unrounded number.
    if (e.zahl && e.x >= 0 && e.x <= 255) {
        p.StromerhoehungDauer = short(plat::roundHalfEven(e.x));
        return true;
    }
    p.StromerhoehungDauer = 0;
    return false;
}

void zeigeMotorwerte(const AntweightParameter& p, const Motorsteuerung& s, int modi)
{
    // Motorfrequenz 0 selects Option3. Any other value, including an unexpected received byte,
    // selects Option4.
    plat::setOption(p.Motorfrequenz == 0 ? s.Option3 : s.Option4, true);
    // The low seven bits are the mode. For example, 0x83 with modi 5 selects button 3, and a mode
    // of modi or more falls back to button 0.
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
    // This reads the box itself, not the parameter, so it follows the click that just happened.
    const bool an = s.Check3->checkState() == Qt::Checked;
    s.Text1->setEnabled(an);
    s.Text1->setText(an ? QString::number(StromerhoehungDauer) : QString());
}

} // namespace antweight

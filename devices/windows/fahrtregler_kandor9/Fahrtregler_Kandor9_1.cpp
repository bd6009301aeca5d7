#include "devices/windows/fahrtregler_kandor9/Fahrtregler_Kandor9_1.h"

#include "devices/chassis/Leseregeln.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/windows/fahrtregler_kandor9/RecordsKandor9.h"
#include "devices/windows/fahrtregler_kandor9/TexteKandor9.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"

#include <cmath>

using namespace ctl;
using lese::Grenze;
using lese::Grenzen;

const Ant3Bauart& Fahrtregler_Kandor9_1::bauart()
{
    static const Ant3Bauart b = [] {
        Ant3Bauart a;
        a.name = "Fahrtregler_Kandor9_1";
        a.breite = 13365;
        a.hoehe = 8790;
        a.versatz = 120;
        // H-bridge modes 0..7 on page 4, switch modes 8..13 on page 5,
        // two-input modes 14 and 15 on page 6.
        a.modi = {
            {0, 4, 840, 8895},   {1, 4, 1080, 7935},  {2, 4, 1440, 8895},  {3, 4, 1680, 8895},
            {4, 4, 2160, 8895},  {5, 4, 2400, 8535},  {6, 4, 2880, 8535},  {7, 4, 3240, 8535},
            {8, 5, 840, 7215},   {9, 5, 1080, 8895},  {10, 5, 1440, 8895}, {13, 5, 1920, 8895},
            {11, 5, 3240, 8895}, {12, 5, 4080, 8895}, {14, 6, 1440, 8895}, {15, 6, 2040, 8895},
        };
        a.gruppen = {{{0, 7, true}, {8, 13, false}, {14, 15, false}}};
        a.ledModi = 7;
        a.ledAbStufe2 = 5;
        a.ledSchritt = 240;
        a.ausloesezeiten = false;
        a.kanaele = 5;
        a.startknoepfe = 4;
        a.kanalSchritt = 600;
        a.remoteUnten = 4380;
        a.kennung = recordsKandor9::Firmwarekennung;
        a.stufenAb = recordsKandor9::StufenAb();
        a.supportbild = "Support_DE_4_KANDOR9_1_W";
        a.handbuch = "Fahrtregler4_7.pdf";
        a.saetze = &recordsKandor9::Saetze;
        return a;
    }();
    return b;
}

Fahrtregler_Kandor9_1::Fahrtregler_Kandor9_1(QWidget* parent)
    : FahrtreglerAnt3Basis(TexteKandor9(), bauart(), parent)
{
    FirmwareStufe = 0; // no level before the first date was read
    baue(this);
}

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void Fahrtregler_Kandor9_1::ergaenzeSteuerelemente()
{
    // Right column: the main buttons, "Sichern" / "Wiederherstellen" and a
    // taller status window.
    const int rechts = 9960, spalte = 3255;
    const int knopfTops[] = {840, 1320, 1800, 2280};
    QPushButton* const knoepfe[] = {Command2, Command3, Command4, Command6};
    for (int i = 0; i < 4; ++i)
        plat::placeTw(knoepfe[i], rechts, knopfTops[i], spalte, 375);
    Command11 = command(this, "Command11", -1, QStringLiteral("Sichern"), rechts, 2640, 1575, 375);
    Command12 = command(this, "Command12", -1, QStringLiteral("Wiederherstellen"), 11640, 2640, 1575, 375);
    // Neither button has an action: not shown.
    sichtbar({Command11, Command12}, false);
    plat::placeTw(Label7, rechts, 3600, spalte, 4575);
    plat::placeTw(Command1, rechts, 8280, spalte, 375);

    const struct {
        QGroupBox* rahmen;
        int left, top, width, height;
    } rahmen[] = {
        {Frame5, 6120, 5760, 3615, 1815},  {Frame6, 240, 3600, 9495, 4695},  {Frame9, 240, 3600, 9495, 4935},
        {Frame12, 240, 3600, 9495, 5055},
    };
    for (const auto& r : rahmen)
        plat::placeTw(r.rahmen, r.left, r.top, r.width, r.height);
    // The page buttons of the weapon pages and of pages 1 to 3 stand further right.
    const struct {
        int index, left, top, width;
    } seitenknoepfe[] = {{1, 6840, 3240, 2895}, {2, 6840, 2520, 2895}, {3, 6840, 2880, 2895},
                         {4, 3600, 2520, 3015}, {5, 3600, 2880, 3015}, {6, 3600, 3240, 3015}};
    for (const auto& k : seitenknoepfe)
        plat::placeTw(Command7(k.index), k.left, k.top, k.width, 255);

    // Battery page: the type and limit rows below the two extra LED options.
    for (QWidget* c : Frame6->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (c->y() >= plat::twipsToPx(2640))
            c->move(c->x(), c->y() + plat::twipsToPx(240));

    // Motor parameters: the frequency options in one row under their
    // caption, then pulses, ramps and the downhill brake.
    Label47 = label(Frame5, "Label47", -1, QString(), 120, 240, 1080);
    for (int i = 0; i < 3; ++i)
        plat::placeTw(Option3(i), 1200 + 780 * i, 240, 780, 255);
    const int zeilen[] = {510, 780, 1050, 1320};
    plat::placeTw(Label9(0), 240, zeilen[0], 2235, 255);
    plat::placeTw(Text3, 2520, zeilen[0], 495, 255);
    plat::placeTw(Label14, 240, zeilen[1], 2235, 255);
    plat::placeTw(Text4, 2520, zeilen[1], 495, 255);
    plat::placeTw(Label39(1), 240, zeilen[2], 2235, 255);
    plat::placeTw(Text12(1), 2520, zeilen[2], 360, 255);
    plat::placeTw(Label40(1), 2880, zeilen[2], 120, 255);
    plat::placeTw(Text12(2), 3000, zeilen[2], 495, 255);
    Label39.add(2, label(Frame5, "Label39", 2, QString(), 240, zeilen[3], 2235));
    Text12.add(3, text(Frame5, "Text12", 3, QStringLiteral("0"), 2520, zeilen[3], 360));
    Label40.add(2, label(Frame5, "Label40", 2, QStringLiteral("/"), 2880, zeilen[3], 120, 255,
                         Qt::AlignHCenter | Qt::AlignTop));
    Text12.add(4, text(Frame5, "Text12", 4, QStringLiteral("0"), 3000, zeilen[3], 495));

    // The fifth receiver value in the motor row of the live status.
    Label63 = label(Frame7, "Label63", -1, QStringLiteral("/"), 2880, 480, 180, 255, Qt::AlignHCenter | Qt::AlignTop);

    // The fifth remote channel keeps its German texts in every language.
    Frame10(4)->setTitle(QString::fromUtf8(" Empf.-Kanal 5 / Zündrelais "));
    const char* richtungen[] = {"Links", "Neutral", "Rechts"};
    for (int i = 0; i < 3; ++i)
        Option4(i)->setText(QString::fromLatin1(richtungen[i]));

    // Page 4: the servo mode's travel time, the rope mode one row lower.
    Text16.add(13, text(Frame12, "Text16", 13, QStringLiteral("40"), 9000, 2880, 375));
    plat::placeTw(Text16(11), 9000, 3240, 375, 255);
    plat::placeTw(Label9(1), 840, 3600, 3735, 255);
    plat::placeTw(Text16(12), 4680, 3600, 495, 255);
    plat::placeTw(Check4(1), 840, 3840, 8535, 255);
    plat::placeTw(Label53, 240, 4200, 1815, 330);
    plat::placeTw(Label52, 240, 4500, 9135, 495);

    // Page 6: a check box no procedure reads (shown greyed).
    Check12 = check(Frame15, "Check12", -1, 720, 3480, 4215, 255, QStringLiteral("Eingang2 aktiv"));
    Check12->setEnabled(false);

    Command7(6)->setText(QStringLiteral("Anzeige/Edit Hub-Kanal Duo"));
    Command7(7)->setText(QStringLiteral("Anzeige/Edit Hub-Kanal Parameter"));
}

void Fahrtregler_Kandor9_1::verbindeZusatz()
{
    for (const auto& [i, box] : Text12.items()) {
        const int index = i;
        plat::onLostFocus(box, [this, index] { text12_LostFocus(index); });
    }
}

// ---------------------------------------------------------------------------
// Display and read-back of the window's own values
// ---------------------------------------------------------------------------

void Fahrtregler_Kandor9_1::gruppenZusatz(std::vector<QWidget*>& antrieb, std::vector<QWidget*>&)
{
    for (QWidget* w : {static_cast<QWidget*>(Label47), static_cast<QWidget*>(Label39(2)),
                       static_cast<QWidget*>(Text12(3)), static_cast<QWidget*>(Text12(4))})
        antrieb.push_back(w);
}

void Fahrtregler_Kandor9_1::zeigeZusatz(Stelle s)
{
    if (s == Stelle::Modusseite) {
        if (ServoVerfahrzeit > 200)
            ServoVerfahrzeit = 200;
        if (ServoVerfahrzeit < 28)
            ServoVerfahrzeit = 28;
        Text16(13)->setText(QString::number(ServoVerfahrzeit));
        return;
    }
    // The downhill brake exists from firmware level 3 on; below it the boxes
    // show 0 and the variables keep their values.
    const bool bergab = FirmwareStufe > 2;
    if (bergab) {
        if (BergabBremseGeschw > 127)
            BergabBremseGeschw = 127;
        if (BergabBremseIntensitaet > 10)
            BergabBremseIntensitaet = 10;
        Text12(3)->setText(QString::number(lese::prozentZahl(BergabBremseGeschw)));
        Text12(4)->setText(QString::number(BergabBremseIntensitaet));
    } else {
        Text12(3)->setText(QStringLiteral("0"));
        Text12(4)->setText(QStringLiteral("0"));
    }
    Text12(3)->setEnabled(bergab);
    Text12(4)->setEnabled(bergab);
}

void Fahrtregler_Kandor9_1::leseZusatz(lese::Leser& leser, Stelle s)
{
    if (s == Stelle::Motor) {
        leser.prozent(Text12(3), BergabBremseGeschw, Grenzen::leerWird(0, Grenze::ueber(50, 50)),
                      {'F', 1, "BergabBremseGeschw"});
        leser.begrenzt(Text12(4), BergabBremseIntensitaet, Grenzen::leerWird(0, Grenze::ueber(10, 10)),
                       {'F', 2, "BergabBremseIntensitaet"});
    } else {
        leser.begrenzt(Text16(13), ServoVerfahrzeit,
                       Grenzen::leerWird(40, Grenze::ueber(200, 200), Grenze::unter(28, 28)),
                       {'Z', 9, "ServoVerfahrzeit"});
    }
}

namespace {

// The number at the start of a text (as far as it reads as one), or nothing.
std::optional<double> fuehrendeZahl(const QString& t)
{
    for (int n = int(t.size()); n > 0; --n) {
        double x = 0;
        if (plat::parseNumber(t.left(n), x))
            return x;
    }
    return std::nullopt;
}

} // namespace

void Fahrtregler_Kandor9_1::text12_LostFocus(int Index)
{
    QLineEdit* box = Text12(Index);
    if (!box)
        return;
    if (box->text().isEmpty())
        box->setText(QStringLiteral("0"));
    if (box->text().size() > 3)
        box->setText(box->text().left(3));
    if (Index < 1 || Index > 4)
        return;
    // The ramps up to 255, the downhill brake up to 50 % and intensity 10.
    const double grenze[] = {0, 255, 255, 50, 10};
    const std::optional<double> x = fuehrendeZahl(box->text());
    double v = x ? std::fabs(plat::roundHalfEven(*x)) : 0;
    if (v > grenze[Index])
        v = grenze[Index];
    box->setText(QString::number(qint64(v)));
}

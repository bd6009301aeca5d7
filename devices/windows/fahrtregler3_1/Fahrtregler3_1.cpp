/*
 * Builds and runs the parameter window of a motor controller with drive modes, a weapon output,
 * effect outputs and a mixer group, on top of Geraetefenster. The constructor creates a fixed top
 * area and three pages, registers the pages with Seiten, shows page 0, connects the handlers and
 * then hands the port and transfer controls to richteEin. SetzeAnzeige writes the variables into
 * the controls, either as a disabled factory view or as the full editable view. LeseAnzeige reads
 * them back through lese::Leser, clamping boxes and noting bad ones in Lesefehler. Form_Load
 * resets the port buttons and variables and redraws through SetzeAnzeige.
 */
#include "devices/windows/fahrtregler3_1/Fahrtregler3_1.h"

#include "app/core/Grund.h"
#include "devices/chassis/Leseregeln.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/windows/fahrtregler3_1/Texte3_1.h"
#include "platform/Twips.h"

#include <QPainter>
#include <QPainterPath>

using namespace ctl;

namespace {

// The mixer group's picture: three arrows from one origin at the lower
// right, upwards, to the left and diagonally up-left.
QPixmap BildPfeile()
{
    // An 82 by 82 white picture; all three arrows start at (70,70).
    QPixmap bild(82, 82);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::black);
    const QPointF o(70, 70);
    const QPointF ziele[] = {{70, 10}, {10, 70}, {22, 22}};
    for (const QPointF& z : ziele) {
        p.drawLine(o, z);
        // l runs from the tip back to the origin, so its angle points into the shaft; turning
        // copies of it by 25 degrees either way gives the two back corners of the head. For the
        // tip (70,10), l points straight down (Qt angle 270), so a and b end 9 pixels from the tip
        // at 295 and 245 degrees, below it on the right and on the left.
        const QLineF l(z, o);
        QLineF a = l, b = l;
        a.setLength(9);
        b.setLength(9);
        a.setAngle(l.angle() + 25);
        b.setAngle(l.angle() - 25);
        // A closed triangle from the tip through both corners, filled by the black brush set
        // above.
        QPainterPath spitze(z);
        spitze.lineTo(a.p2());
        spitze.lineTo(b.p2());
        spitze.closeSubpath();
        p.drawPath(spitze);
    }
    return bild;
}

QString zahl(int v) { return QString::number(v); }

} // namespace

Fahrtregler3_1::Fahrtregler3_1(QWidget* parent) : Geraetefenster(Texte3_1(), parent)
{
    // Runs before any control exists; the builders below only create widgets.
    uebernehmeVariablen<Parameter3_1, Sollkurve>(this);
    fensterform(QStringLiteral("Fahrtregler3_1"), 12075, 7560);

    // The fixed area and all three pages must exist before Seiten.add, which stores the frame
    // pointers by page: Frame3 to Frame5 on page 0, Frame6 and Frame7 on page 1, Frame8 on page 2.
    erzeugeFesterBereich();
    erzeugeSeite0();
    erzeugeSeite1();
    erzeugeSeite2();
    Seiten.add({
        {Frame3, 0}, {Frame4, 0}, {Frame5, 0}, {Frame6, 1}, {Frame7, 1}, {Frame8, 2},
    });

    familie7::nurDeutsch(*this, Texte3_1());
    // Called directly before verbindeHandler, so page 0 is shown without any signal being
    // connected yet.
    Command7_Click(0);
    // Connections need every control built, so this comes after all erzeuge steps.
    verbindeHandler();

    Einrichtung e =
        Standardeinrichtung(Label7, Label2, Label3, Combo1, Command1, Command2, Command3, Command4, Command6, Command8);
    e.status = familie7::statusform(Meldung(0), false);
    e.portPolitik.ohneNummer = PortPanel::Politik::OhneNummer::TextLeer;
    richteEin(e);
}

Fahrtregler3_1::~Fahrtregler3_1() = default;

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void Fahrtregler3_1::erzeugeFesterBereich()
{
    Label1 = label(this, "Label1", -1, QString(), 120, 0, 11535, 615);

    // Command8 is the button returned by the port frame helper; the constructor and Form_Load use
    // it later.
    Command8 = familie7::portrahmen(*this, this, {120, 720, 3855, 1455}, 240, 1575, "Command8", 1920, 1815, 840, 240);

    familie7::werksrahmen(*this, this, {5160, 720, 3735, 1455}, 360);
    Label5 = label(Frame2, "Label5", -1, QString(), 360, 720, 3255, 495);

    familie7::knopfspalte(*this, this, 9120, 720, 600, 2655, {9120, 3120, 2775, 3735}, {9240, 7080, 2655, 375});

    // The three page buttons share one array; Command7_Click turns their index into a page.
    Command7.add(0, command(this, "Command7", 0, QString(), 120, 2280, 2535, 255));
    Command7.add(1, command(this, "Command7", 1, QString(), 2760, 2280, 3135, 255));
    Command7.add(2, command(this, "Command7", 2, QString(), 6000, 2280, 2895, 255));
}

void Fahrtregler3_1::erzeugeSeite0()
{
    Frame3 = frame(this, "Frame3", -1, QString(), 120, 2640, 8775, 1935);
    // Options 0..4 stand 240 apart from top 300 down to 1260; option 5 sits below them at 1560.
    // Only 0..4 are connected and read as drive modes, while 5 belongs to the mixer group.
    for (int i = 0; i <= 4; ++i)
        Option1.add(i, option(Frame3, "Option1", i, 240, 300 + 240 * i, 3135));
    Option1.add(5, option(Frame3, "Option1", 5, 240, 1560, 3135));
    // The default choice when the window opens, before SetzeAnzeige selects from Steuerungsart.
    Option1(3)->setChecked(true);
    Check6 = check(Frame3, "Check6", -1, 3480, 300, 2535, 735);
    Check1 = check(Frame3, "Check1", -1, 3480, 1140, 2535);
    Check4 = check(Frame3, "Check4", -1, 3480, 1440, 2535);

    Text17 = text(Frame3, "Text17", -1, QStringLiteral("0"), 6240, 300, 495);
    Label25 = label(Frame3, "Label25", -1, QString(), 6780, 300, 135);
    Text16 = text(Frame3, "Text16", -1, QStringLiteral("75"), 6960, 300, 495);
    Label26 = label(Frame3, "Label26", -1, QString(), 6240, 600, 1095);
    Check11 = check(Frame3, "Check11", -1, 6240, 900, 1095);
    Text15 = text(Frame3, "Text15", -1, QStringLiteral("-50"), 6240, 1260, 495);
    Label24 = label(Frame3, "Label24", -1, QString(), 6780, 1260, 135);
    Text14 = text(Frame3, "Text14", -1, QStringLiteral("50"), 6960, 1260, 495);
    // Read-only: SetzeAnzeige fills it from KreuzAussenStand, and LeseAnzeige never reads it.
    Text14->setReadOnly(true);
    Text13 = text(Frame3, "Text13", -1, QStringLiteral("4"), 6240, 1560, 375);
    // One character, so the curve number shown from KreuzKurve is a single digit.
    Text13->setMaxLength(1);
    Image1 = neu<plat::ClickImage>(Frame3, "Image1", -1, 7500, 540, 1230, 1230);
    Image1->setPicture(BildPfeile());

    Frame4 = frame(this, "Frame4", -1, QString(), 120, 4560, 5775, 2895);
    Label4 = label(Frame4, "Label4", -1, QString(), 120, 300, 495);
    Combo2 = combo(Frame4, "Combo2", -1, 720, 240, 3135);
    Label10 = label(Frame4, "Label10", -1, QString(), 120, 600, 375);
    Picture1 = neu<plat::PictureBox>(Frame4, "Picture1", -1, 480, 600, 2200, 1700);
    Check5 = check(Frame4, "Check5", -1, 2760, 1320, 600);
    Label11 = label(Frame4, "Label11", -1, QString(), 3120, 600, 255);
    Picture2 = neu<plat::PictureBox>(Frame4, "Picture2", -1, 3360, 600, 2200, 1700);
    Command5 = command(Frame4, "Command5", -1, QString(), 480, 2400, 2295, 375);
    Label6 = label(Frame4, "Label6", -1, QString(), 3480, 2400, 2055, 435);

    Frame5 = frame(this, "Frame5", -1, QString(), 6000, 4560, 2895, 2895);
    Option3 = option(Frame5, "Option3", -1, 120, 360, 2535);
    Option4 = option(Frame5, "Option4", -1, 120, 660, 2535);
    // Option3 and Option4 are single buttons, not an array; SetzeAnzeige picks Option3 for
    // Motorfrequenz 0 and Option4 for any other value.
    Option3->setChecked(true);
    Label9 = label(Frame5, "Label9", -1, QString(), 120, 1080, 1935, 495);
    Text3 = text(Frame5, "Text3", -1, QStringLiteral("5"), 2160, 1140, 495);
    Label14 = label(Frame5, "Label14", -1, QString(), 120, 1680, 1935, 495);
    Text4 = text(Frame5, "Text4", -1, QStringLiteral("5"), 2160, 1740, 495);
}

void Fahrtregler3_1::erzeugeSeite1()
{
    Frame6 = frame(this, "Frame6", -1, QString(), 120, 2640, 8775, 2415);
    Label12 = label(Frame6, "Label12", -1, QString(), 240, 300, 8295);
    Option2.add(0, option(Frame6, "Option2", 0, 240, 660, 3015));
    Option2.add(1, option(Frame6, "Option2", 1, 240, 1020, 4575));
    Option2(0)->setChecked(true);
    Text1 = text(Frame6, "Text1", -1, QStringLiteral("5"), 4920, 1020, 615);
    Check12 = check(Frame6, "Check12", -1, 240, 1380, 7095);
    Label21 = label(Frame6, "Label21", -1, QString(), 240, 1860, 2535);
    Text11 = text(Frame6, "Text11", -1, QStringLiteral("5"), 2880, 1860, 615);
    Label22 = label(Frame6, "Label22", -1, QString(), 3960, 1860, 2295);
    Text12 = text(Frame6, "Text12", -1, QStringLiteral("5"), 6360, 1860, 615);

    Frame7 = frame(this, "Frame7", -1, QString(), 120, 5160, 8775, 2295);
    Label13 = label(Frame7, "Label13", -1, QString(), 240, 300, 8295);
    // Five effect options but only four time boxes. Box i stands at top 930 + 330 * i, which is
    // the row of Option5(i + 1), since those rows start at 600 and step by 330; option 0 has no
    // box.
    const char* design[] = {"10", "10", "2", "2"};
    for (int i = 0; i <= 4; ++i)
        Option5.add(i, option(Frame7, "Option5", i, 240, 600 + 330 * i, 7455));
    Option5(0)->setChecked(true);
    for (int i = 0; i <= 3; ++i)
        Text2.add(i, text(Frame7, "Text2", i, QString::fromLatin1(design[i]), 7800, 930 + 330 * i, 615));
}

void Fahrtregler3_1::erzeugeSeite2()
{
    Frame8 = frame(this, "Frame8", -1, QString(), 120, 2640, 8775, 3855);
    Label23 = label(Frame8, "Label23", -1, QString(), 240, 300, 8295, 855);
    Label27 = label(Frame8, "Label27", -1, QString(), 240, 1200, 8295, 495);
    Label27->setForegroundRole(QPalette::Highlight);

    // Writes through references to the member pointers, so each call sets four members. Labels and
    // boxes stand at the fixed x positions 3600, 5400, 6000 and 8040, to the right of the check
    // box on the same row.
    auto zeile = [this](QLabel*& l1, const char* n1, QLineEdit*& t1, const char* tn1, QLabel*& l2,
                        const char* n2, QLineEdit*& t2, const char* tn2, int top) {
        l1 = label(Frame8, n1, -1, QString(), 3600, top, 1695);
        t1 = text(Frame8, tn1, -1, QStringLiteral("0"), 5400, top, 495);
        l2 = label(Frame8, n2, -1, QString(), 6000, top, 1935);
        t2 = text(Frame8, tn2, -1, QStringLiteral("0"), 8040, top, 495);
    };
    // Check7 shares top 1800 with the row it governs, as Check8 does with 2460 at its own top.
    // Check9 and Check10 together govern the row at 3420.
    Check7 = check(Frame8, "Check7", -1, 240, 1800, 3255);
    zeile(Label20, "Label20", Text9, "Text9", Label19, "Label19", Text10, "Text10", 1800);
    Check8 = check(Frame8, "Check8", -1, 240, 2160, 8295);
    zeile(Label15, "Label15", Text5, "Text5", Label16, "Label16", Text6, "Text6", 2460);
    Check9 = check(Frame8, "Check9", -1, 240, 2820, 8295);
    Check10 = check(Frame8, "Check10", -1, 240, 3090, 8295);
    zeile(Label17, "Label17", Text7, "Text7", Label18, "Label18", Text8, "Text8", 3420);
}

void Fahrtregler3_1::verbindeHandler()
{
    // The array passes the clicked button's index to the handler.
    Command7.connect(&QPushButton::clicked, this, [this](int i, bool) { Command7_Click(i); });
    for (int i = 0; i <= 4; ++i)
        connect(Option1(i), &QRadioButton::toggled, this, [this, i](bool an) {
            if (an)
                Option1_Click(i);
        });
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Check7, &QCheckBox::toggled, this, [this] { Check7_Click(); });
    connect(Check8, &QCheckBox::toggled, this, [this] { Check8_Click(); });
    connect(Check9, &QCheckBox::toggled, this, [this] { Check9_Click(); });
    connect(Check10, &QCheckBox::toggled, this, [this] { Check10_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

// Everything SetzeAnzeige enables or disables as one block. The mixer group, the curve area of
// Frame4 and Check2 itself stay outside it, so the factory-state box stays usable when all the
// others are off.
QList<QWidget*> Fahrtregler3_1::parametersteuerung() const
{
    QList<QWidget*> l;
    for (int i = 0; i <= 4; ++i)
        l << Option1(i);
    l << Option3 << Option4 << Check1 << Check4 << Check6 << Check7 << Label9 << Text3 << Label14 << Text4
      << Label20 << Text9 << Label19 << Text10 << Option2(0) << Option2(1) << Text1 << Check8 << Label15
      << Text5 << Label16 << Text6 << Label21 << Text11 << Label22 << Text12 << Check12;
    for (int i = 0; i <= 4; ++i)
        l << Option5(i);
    for (int i = 0; i <= 3; ++i)
        l << Text2(i);
    l << Check9 << Check10 << Label17 << Text7 << Label18 << Text8;
    return l;
}

QList<QWidget*> Fahrtregler3_1::mischergruppe() const
{
    // Shown only at FirmwareStufe 3 and above, and always disabled; LeseAnzeige reads none of
    // these.
    return {Option1(5), Text13, Text14, Text15, Text16, Text17, Label24, Label25, Label26, Image1, Check11};
}

// ---------------------------------------------------------------------------
// Pages and handlers
// ---------------------------------------------------------------------------

void Fahrtregler3_1::Command7_Click(int Index) { Seiten.zeige(Index == 0 || Index == 1 ? Index : 2); }

// Index 0 and 1 show their own page; every other index, 2 included, shows page 2.
void Fahrtregler3_1::Option1_Click(int Index) { familie7::modusGewaehlt(Steuerungsart, Check6, Index); }

void Fahrtregler3_1::Check2_Click()
{
    // PartiallyChecked counts as not checked here.
    Auslieferzustand = Check2->checkState() == Qt::Checked;
    SetzeAnzeige();
}

void Fahrtregler3_1::Check7_Click()
{
    // The enabled test keeps a disabled Check7, as in the factory view, from switching its row
    // back on.
    if (Check7->isEnabled())
        aktiv({Label20, Label19, Text9, Text10}, Check7->isChecked());
}

void Fahrtregler3_1::Check8_Click()
{
    if (Check8->isEnabled())
        aktiv({Label15, Label16, Text5, Text6}, Check8->isChecked());
}

void Fahrtregler3_1::Check9_Click()
{
    // The row stays on while either box is checked, so unchecking one of them leaves it on if the
    // other is still checked.
    aktiv({Label17, Label18, Text7, Text8}, Check9->isChecked() || Check10->isChecked());
}

void Fahrtregler3_1::Check10_Click() { Check9_Click(); }

// ---------------------------------------------------------------------------
// Variables to controls
// ---------------------------------------------------------------------------

void Fahrtregler3_1::SetzeAnzeige()
{
    // Firmware stage 1 gets other captions for Check6 and for Option1(4) from the message table.
    if (FirmwareStufe == 1) {
        Check6->setText(Meldung(texte3_1::Check6Stufe1));
        Option1(4)->setText(Meldung(texte3_1::Option1Stufe1));
    }

    if (Auslieferzustand) {
        // A change here raises Check2_Click, which sets Auslieferzustand and runs SetzeAnzeige
        // once more. The box is then already checked, so the inner run sends no further toggle and
        // the outer run goes on.
        Check2->setChecked(true);
        aktiv(parametersteuerung(), false);
        const bool mischer = FirmwareStufe >= 3;
        for (QWidget* w : mischergruppe()) {
            w->setVisible(mischer);
            w->setEnabled(false);
        }
        if (mischer) {
            // Raw bytes 0..255 shown as percent: 255 gives 100, 128 gives qRound(50.2) = 50.
            auto prozent = [](short v) { return QString::number(qRound(v / 2.55)); };
            Text14->setText(prozent(KreuzAussenStand));
            Text13->setText(zahl(KreuzKurve));
            Text17->setText(prozent(KreuzInnenMax));
            Text16->setText(prozent(KreuzAussenMax));
            Text15->setText(QLatin1Char('-') + prozent(KreuzInnenStand));
        }
        // The early return leaves the parameter boxes with whatever text they had.
        return;
    }

    Check2->setChecked(false);
    aktiv(parametersteuerung(), true);
    aktiv({Label20, Text9, Label19, Text10}, false);

    plat::setOption(Motorfrequenz == 0 ? Option3 : Option4, true);

    // Only the low seven bits choose the button: 0x83 selects Option1(3), while 5 and above fall
    // back to Option1(0). Bit 0x80 is shown by Check6 in the next step.
    const int m = Steuerungsart & 0x7F;
    plat::setOption(Option1(m < 5 ? m : 0), true);
    // A click handler raised by the selection may have changed the mode.
    familie7::zeigeFlagge(Steuerungsart, Check6);

    Check1->setChecked(LinksRechtsVertauscht);
    Check4->setChecked(VorRueckVertauscht);
    aktiv({Label9, Label14, Text3, Text4}, true);
    Text3->setText(zahl(StotterPulse));
    Text4->setText(zahl(StotterPulsdauer));

    Check7->setChecked(BegrenzungMotoren);
    aktiv({Label20, Label19, Text9, Text10}, Check7->isChecked());
    Text9->setText(zahl(AnsprechverzoegerungMotoren));
    Text10->setText(zahl(AusschaltverlaengerungMotoren));

    aktiv({Label21, Label22, Text11, Text12}, true);
    Text11->setText(zahl(WaffeStotterPulse));
    Text12->setText(zahl(WaffeStotterPulsdauer));

    // A mode without a button selects none; the value goes back unchanged.
    lese::zeigeOption(Option2, Waffenmodus);
    Text1->setText(zahl(ZeitlimitHBruecke));

    // Below firmware stage 3 the reverse lock is cleared in the variable as well, so LeseAnzeige
    // reads the disabled, unchecked box back as false.
    if (FirmwareStufe >= 3) {
        Check12->setEnabled(true);
        Check12->setChecked(Rueckwaertssperre);
    } else {
        Check12->setEnabled(false);
        Check12->setChecked(false);
        Rueckwaertssperre = false;
    }

    Check8->setChecked(BegrenzungOut1);
    aktiv({Label15, Label16, Text5, Text6}, Check8->isChecked());
    Text5->setText(zahl(AnsprechverzoegerungOut1));
    Text6->setText(zahl(AusschaltverlaengerungOut1));

    lese::zeigeOption(Option5, Effektfunktion);
    Text2(0)->setText(zahl(Effektzeit1));
    Text2(1)->setText(zahl(Effektzeit2));
    Text2(2)->setText(zahl(Effektzeit3));
    Text2(3)->setText(zahl(Effektzeit4));

    Check9->setChecked(BegrenzungOut2);
    Check10->setChecked(BegrenzungOut3);
    aktiv({Label17, Label18, Text7, Text8}, Check9->isChecked() || Check10->isChecked());
    Text7->setText(zahl(AnsprechverzoegerungOut23));
    Text8->setText(zahl(AusschaltverlaengerungOut23));

    // Runs only in the editable view; the factory view returns before it.
    SetzeKennlinie();
}

// ---------------------------------------------------------------------------
// Controls to variables
// ---------------------------------------------------------------------------

bool Fahrtregler3_1::LeseAnzeige()
{
    using lese::Feld;
    using lese::Grenze;
    using lese::Grenzen;
    // Always returns true; a box it cannot take is noted in Lesefehler, and its variable keeps its
    // old value.
    lese::Leser l(Lesefehler);
    // Every box travels as one record byte.
    auto feld = [](char satz, int byte, const char* name) { return Feld{satz, byte, name, 0, 255}; };
    // Empty gives 0 and 16 or more gives 15.
    const Grenzen bis15 = Grenzen::leerWird(0, Grenze::ab(16, 15));
    // Empty or below 1 gives 1, and 16 or more gives 15; for example "0" becomes 1 and "40"
    // becomes 15.
    const Grenzen eins15 = Grenzen::leerWird(1, Grenze::ab(16, 15), Grenze::unter(1, 1));
    // Empty or below 1 gives 1, and above 120 gives 120, so "200" in Text1 becomes 120.
    const Grenzen eins120 = Grenzen::leerWird(1, Grenze::ab(121, 120), Grenze::unter(1, 1));

    Auslieferzustand = Check2->checkState() == Qt::Checked;
    Motorfrequenz = Option3->isChecked() ? 0 : 1;
    // Only the drive modes 0..4 count; with none selected only the mode part
    // of the previous value is kept.
    plat::ControlArray<QRadioButton> modi;
    for (int i = 0; i <= 4; ++i)
        modi.add(i, Option1(i));
    Steuerungsart = lese::optionMitFlags(modi, Steuerungsart, 0x80);
    // The flag goes only on a mode above 0, and a partly checked Check6 also counts: mode 2 with
    // Check6 gives 2 + 0x80 = 130, while mode 0 stays 0.
    if (Steuerungsart > 0 && Check6->checkState() != Qt::Unchecked)
        Steuerungsart = short(Steuerungsart + 0x80);
    LinksRechtsVertauscht = Check1->checkState() == Qt::Checked;
    VorRueckVertauscht = Check4->checkState() == Qt::Checked;
    l.ohneKorrektur(Text3, StotterPulse, feld('P', 5, "StotterPulse"));
    l.ohneKorrektur(Text4, StotterPulsdauer, feld('P', 6, "StotterPulsdauer"));
    BegrenzungMotoren = Check7->checkState() == Qt::Checked;
    // Text10 comes before Text9 here, following the S record's byte order 2 and 3.
    l.begrenzt(Text10, AusschaltverlaengerungMotoren, bis15, feld('S', 2, "AusschaltverlaengerungMotoren"));
    l.begrenzt(Text9, AnsprechverzoegerungMotoren, bis15, feld('S', 3, "AnsprechverzoegerungMotoren"));
    // With no weapon button selected, Waffenmodus keeps its value.
    if (const std::optional<int> i = lese::gewaehlt(Option2))
        Waffenmodus = short(*i);
    l.begrenzt(Text1, ZeitlimitHBruecke, eins120, feld('W', 3, "ZeitlimitHBruecke"));
    l.ohneKorrektur(Text11, WaffeStotterPulse, feld('W', 4, "WaffeStotterPulse"));
    l.ohneKorrektur(Text12, WaffeStotterPulsdauer, feld('W', 5, "WaffeStotterPulsdauer"));
    Rueckwaertssperre = Check12->checkState() == Qt::Checked;
    BegrenzungOut1 = Check8->checkState() == Qt::Checked;
    l.begrenzt(Text5, AnsprechverzoegerungOut1, bis15, feld('S', 4, "AnsprechverzoegerungOut1"));
    l.begrenzt(Text6, AusschaltverlaengerungOut1, bis15, feld('S', 5, "AusschaltverlaengerungOut1"));
    if (const std::optional<int> i = lese::gewaehlt(Option5))
        Effektfunktion = short(*i);
    // Box order and byte order differ: boxes 0..3 go to E bytes 3, 5, 6 and 4.
    l.begrenzt(Text2(0), Effektzeit1, eins15, feld('E', 3, "Effektzeit1"));
    l.begrenzt(Text2(1), Effektzeit2, eins15, feld('E', 5, "Effektzeit2"));
    l.begrenzt(Text2(2), Effektzeit3, eins15, feld('E', 6, "Effektzeit3"));
    l.begrenzt(Text2(3), Effektzeit4, eins15, feld('E', 4, "Effektzeit4"));
    BegrenzungOut2 = Check9->checkState() == Qt::Checked;
    BegrenzungOut3 = Check10->checkState() == Qt::Checked;
    l.begrenzt(Text7, AnsprechverzoegerungOut23, bis15, feld('S', 6, "AnsprechverzoegerungOut23"));
    l.begrenzt(Text8, AusschaltverlaengerungOut23, bis15, feld('S', 7, "AusschaltverlaengerungOut23"));
    return true;
}

// ---------------------------------------------------------------------------
// Curves and loading
// ---------------------------------------------------------------------------


void Fahrtregler3_1::Form_Load()
{
    // Port search and the curve list and pictures come first. The rest of this method sets state
    // only.
    SucheCOMPorts();
    Kurven().Kennlinienliste();
    Kurven().BilderEinrichten();

    // With no port open, only the port choice and connect controls are on; upload, download and
    // Command6 wait for a connection.
    PortOffen = false;
    Command2->setEnabled(true);
    Command8->setEnabled(true);
    Combo1->setEnabled(true);
    Command3->setEnabled(false);
    Command4->setEnabled(false);
    Command6->setEnabled(false);

    Steuerungsart = 0;
    LinksRechtsVertauscht = VorRueckVertauscht = false;
    BegrenzungMotoren = BegrenzungOut1 = BegrenzungOut2 = BegrenzungOut3 = false;
    // Factory state on, so the SetzeAnzeige call at the end takes the disabled factory view.
    Auslieferzustand = true;
    Motorfrequenz = 1;
    StotterPulsdauer = 3;

    // Check5 and Check6 start disabled; SetzeAnzeige enables neither of them.
    Check5->setEnabled(false);
    Check6->setEnabled(false);
    Command7_Click(0);
    SetzeAnzeige();
}

/*
 * Builds the controls of the 4_5 / 4_6 window, fits it to one model's geometry and texts, and
 * prepares it for use. The constructor creates every control area in twips, taking the design
 * name, sizes and offsets from the model it receives. einrichten must then run before use: it
 * assigns the frames to pages, writes the German texts, shows page 0, connects the handlers and
 * hands the port panel its buttons. Form_Load sets the language, ports, curves and factory values,
 * then the control states and lists, and draws the display through SetzeAnzeige, which reads the
 * device fields these steps set.
 */
#include "devices/designs/family45/Fahrtregler45Basis.h"
#include "devices/pages/Akkuseite.h"
#include "devices/chassis/Leseregeln.h"

#include "app/core/Grund.h"
#include "devices/chassis/Bilder.h"
#include "devices/pages/Fernsteuerung.h"
#include "devices/chassis/Ketten.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/designs/family45/Texte45.h"
#include "platform/Clock.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <tuple>

using namespace ctl;

// The texts go to the window base and the volt-per-step and base-step values to the parameter
// base; the creation helpers below read sizes from m_modell, so it is set before the body runs.
Fahrtregler45Basis::Fahrtregler45Basis(const Modell45& modell, QWidget* parent)
    : Geraetefenster(*modell.texte, parent), Parameter45(modell.voltProStufe, modell.grundstufe), m_modell(modell)
{
    // 12690 x 8565 twips, not resizable.
    plat::sizeTw(this, 12690, 8565);
    // Locks the window to the size sizeTw has just set, so the call must follow sizeTw.
    setFixedSize(size());
    setObjectName(QString::fromLatin1(modell.designname));
    setWindowTitle(QString::fromLatin1(modell.designname));
    setFont(fensterSchrift());

    erzeugeFesterBereich();
    erzeugeSeite0();
    erzeugeBatterieseite();
    erzeugeRemoteseite();
    erzeugeKanal3seite();
    erzeugeMonoblockseite();
}

void Fahrtregler45Basis::einrichten()
{
    // Page numbers for Seiten: page 0 holds Frame3, Frame4, Frame5 and Frame7; page 1 the battery
    // Frame6; page 2 the remote Frame9; page 3 the channel-3 Frame11; page 4 the monoblock
    // Frame12.
    const std::pair<int, QGroupBox*> seiten[] = {
        {0, Frame3}, {0, Frame4}, {0, Frame5}, {1, Frame6}, {2, Frame9}, {0, Frame7}, {3, Frame11}, {4, Frame12},
    };
    for (const auto& [seite, rahmen] : seiten)
        Seiten.add(seite, rahmen);

    // The design texts: the German column, and the few texts no language sets.
    sprache::setzeTexte(this, *m_modell.texte, sprache::Deutsch);
    Text7->setToolTip(QString::fromUtf8(texte4_5::TippKreuzIndex));

    // Calls the handler directly, before verbindeHandler connects any signals, so page 0 is the
    // one showing at the start.
    Command7_Click(0);
    verbindeHandler();

    // The port panel: what a closed and an open port enable, the download
    // only after an upload.
    PortPanel::Steuerung port{Combo1, {Combo1, Command2, Command8}, {Command3, Command6, Command10, Command9},
                              {Command4}, {}, {}};
    // The Steuerung above takes Combo1 as the port box, then the controls for a closed port
    // (Combo1, Command2, Command8), for an open port (Command3, Command6, Command10, Command9) and
    // the download Command4; Form_Load enables and disables the same groups.
    Einrichtung anschluss;
    anschluss.port = std::move(port);
    anschluss.statusLabel = Label7;
    anschluss.kennungLabel = Label2;
    anschluss.datumLabel = Label3;
    anschluss.download = Command4;
    anschluss.status.teilen = m_modell.statusTeilen;
    // Search is Command8, connect Command2, disconnect Command6 and cancel Command1.
    std::tie(anschluss.suche, anschluss.verbinden, anschluss.trennen, anschluss.abbruch) =
        std::make_tuple(Command8, Command2, Command6, Command1);
    richteEin(anschluss, &Image3);
}

Fahrtregler45Basis::~Fahrtregler45Basis() = default;

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void Fahrtregler45Basis::erzeugeFesterBereich()
{
    // The banner across the top; its height varies by model.
    Label1 = label(this, "Label1", -1, QString(), 120, 120, 12375, m_modell.label1Hoehe);

    // The language flags: 0 German, 2 English.
    const std::pair<int, QPixmap> flaggen[] = {
        {0, BildFlaggeDeutsch()}, {2, BildFlaggeBritisch()}};
    for (const auto& [sprache, bild] : flaggen) {
        // The array index is the language number, so German sits at 3360 and English at 4560, and
        // slot 1 stays empty between them.
        Image3.add(sprache, neu<plat::ClickImage>(this, "Image3", sprache, 3360 + 600 * sprache, 960, 900, 540));
        Image3(sprache)->setPicture(bild);
    }

    // Port and firmware identity.
    Frame1 = frame(this, "Frame1", -1, QString(), 120, 960, 3015, 1575);
    Combo1 = combo(Frame1, "Combo1", -1, 240, 360, 1335);
    Command8 = command(Frame1, "Command8", -1, QString(), 1680, 330, 1215, 375);
    QLabel** firmware[] = {&Label2, &Label3};
    // Label2 at top 840 and Label3 at 1140, one 300-twip row apart.
    for (int i = 0; i < 2; ++i)
        *firmware[i] = label(Frame1, i == 0 ? "Label2" : "Label3", -1, QString(), 120, 840 + 300 * i, 2775, 255,
                             Qt::AlignHCenter | Qt::AlignTop);

    // Factory state: ticked in the design.
    Frame2 = frame(this, "Frame2", -1, QString(), 3240, 1560, 3495, 975);
    Check2 = check(Frame2, "Check2", -1, 120, 240, 3255);
    Label5 = label(Frame2, "Label5", -1, QString(), 360, 540, 3015);
    // No handlers are connected yet, so ticking this box here does not run Check2_Click.
    Check2->setChecked(true);

    // Receiver type, "wie Spektrum" selected in the design.
    Frame8 = frame(this, "Frame8", -1, QString(), 6840, 960, 2775, 1575);
    // Button 0 sits at left 120 with width 1335, button 1 at left 1455 with width 1215; the
    // display maps EmpfaengerFutaba to index 1.
    for (int i = 0; i < 2; ++i)
        Option5.add(i, option(Frame8, "Option5", i, 120 + 1335 * i, 240, 1335 - 120 * i));
    Image2 = neu<plat::ClickImage>(Frame8, "Image2", -1, 240, 600, 2160, 885);
    Image2->setPicture(BildEmpfaenger());
    Option5(0)->setChecked(true);

    // The right column.
    const struct {
        QPushButton** knopf;
        const char* name;
        int top;
    } rechts[] = {{&Command2, "Command2", 960},
                  {&Command3, "Command3", 1560},
                  {&Command4, "Command4", 2160},
                  {&Command6, "Command6", 2760},
                  {&Command1, "Command1", 8040}};
    // All five buttons share column 9840; Command1 sits alone at the bottom, at 8040.
    for (const auto& r : rechts)
        *r.knopf = command(this, r.name, -1, QString(), 9840, r.top, 2655, 375);
    // The status area fills the column from 3360 down to 7935.
    Label7 = statusanzeige(this, "Label7", 9840, 3360, 2655, 4575);

    // The page buttons: two rows above the pages.
    const struct {
        int index, left, top, width, height;
    } seitenknoepfe[] = {{0, 120, 2640, 2895, 495},
                         {1, 3360, 2640, 3015, 240},
                         {2, 6720, 2640, 2895, 240},
                         {4, 3360, 3000, 3015, 240},
                         {3, 6720, 3000, 2895, 240}};
    // The index is not the position: button 4 stands left of button 3 in the second row, and
    // button 0 spans both rows with height 495.
    for (const auto& k : seitenknoepfe)
        Command7.add(k.index, command(this, "Command7", k.index, QString(), k.left, k.top, k.width, k.height));
}

void Fahrtregler45Basis::erzeugeSeite0()
{
    const QString strich = QStringLiteral("/");
    const Qt::Alignment mitte = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment rechtsbuendig = Qt::AlignRight | Qt::AlignTop;

    // Drive control: the modes on the left, the switches in the middle, the
    // cross mixer on the right, the parallel-output warning below.
    Frame3 = frame(this, "Frame3", -1, QString(), 120, 3240, 9495, 2055);
    // The drive modes end where the switch column begins.
    const Platz45& c4 = m_modell.check4;
    // Six rows 225 twips apart, from 255 to 1380; Option1_Click stores index 5 as mode 8. The
    // width is capped so a button ends before Check4, e.g. with c4.left 3120 the width is 2880.
    for (int i = 0; i < 6; ++i)
        Option1.add(i, option(Frame3, "Option1", i, 240, 255 + 225 * i, std::min(2895, c4.left - 240)));
    Check1 = check(Frame3, "Check1", -1, 3120, 255, 4455, m_modell.check1Hoehe);
    Check4 = check(Frame3, "Check4", -1, c4.left, c4.top, c4.width, c4.height);
    Check6 = check(Frame3, "Check6", -1, 3120, 705, 4455, 435);
    Check9 = check(Frame3, "Check9", -1, 3120, 1380, 4455, 255);
    // A red, bold line across the frame; Form_Load hides it, and the monoblock handlers show it
    // for parallel modes 1 and 2.
    Label38 = label(Frame3, "Label38", -1, QString(), 240, 1650, 7335, 390);
    schrift(Label38, 8.25, true);
    textfarbe(Label38, QColor(200, 0, 0));

    // The mixer is laid out as two value pairs, Text8 / Text9 on top and Text10 / Text6 below,
    // with Text7 under them.
    Text8 = text(Frame3, "Text8", -1, QStringLiteral("0"), 7680, 240, 450);
    Label16 = label(Frame3, "Label16", -1, strich, 8130, 240, 120, 255, mitte);
    Text9 = text(Frame3, "Text9", -1, QStringLiteral("75"), 8250, 240, 450);
    Label15 = label(Frame3, "Label15", -1, QStringLiteral("100/100"), 8760, 270, 675);
    Check8 = check(Frame3, "Check8", -1, 7680, 660, 1095);
    Image1 = neu<plat::ClickImage>(Frame3, "Image1", -1, 8520, 660, 870, 870);
    Image1->setPicture(BildKreuzmischer());
    Text10 = text(Frame3, "Text10", -1, QStringLiteral("-50"), 7680, 1260, 450);
    Label17 = label(Frame3, "Label17", -1, strich, 8130, 1260, 120, 255, mitte);
    Text6 = text(Frame3, "Text6", -1, QStringLiteral("50"), 8250, 1260, 450);
    // Read-only because Text10_LostFocus writes this box as the negation of Text10.
    Text6->setReadOnly(true);
    Text7 = text(Frame3, "Text7", -1, QStringLiteral("0"), 7680, 1620, 300, 285);

    // Motor curves: file curve on the left, device curve on the right.
    Frame4 = frame(this, "Frame4", -1, QString(), 120, 5400, 5775, 3045);
    Label4 = label(Frame4, "Label4", -1, QString(), 240, 300, 495);
    Combo2 = combo(Frame4, "Combo2", -1, 720, 240, 3135);
    // Each curve with its caption above it ("Soll:" file, "Ist:" device).
    const struct {
        QLabel** titel;
        const char* titelName;
        plat::PictureBox** bild;
        const char* bildName;
        int left;
    } kurven[] = {{&Label10, "Label10", &Picture1, "Picture1", 240}, {&Label11, "Label11", &Picture2, "Picture2", 3360}};
    for (const auto& k : kurven) {
        *k.titel = label(Frame4, k.titelName, -1, QString(), k.left, 600, 735);
        *k.bild = neu<plat::PictureBox>(Frame4, k.bildName, -1, k.left, 840, 2200, 1700);
    }
    // Check5 sits between the two curves, under the file curve.
    Check5 = check(Frame4, "Check5", -1, 2520, 1560, 780, 255, QStringLiteral(" =>"));
    Command5 = command(Frame4, "Command5", -1, QString(), 240, 2580, 2295, 375);
    Label6 = label(Frame4, "Label6", -1, QString(), 3360, 2640, 2295, 255, mitte);
    for (plat::PictureBox* bild : {Picture1, Picture2})
        bild->setBackColor(Qt::white);

    // Motor parameters.
    const Platz45& f5 = m_modell.frame5;
    Frame5 = frame(this, "Frame5", -1, QString(), f5.left, f5.top, f5.width, f5.height);
    // A row every 225 twips; the labels end before their boxes.
    for (int i = 0; i < 3; ++i)
        Option3.add(i, option(Frame5, "Option3", i, 240, 240 + 225 * i, 3255));
    // Index 1 matches Motorfrequenz 1, which Werkswerte sets.
    Option3(1)->setChecked(true);
    // The labels start at 240 and end 45 twips before their boxes, e.g. a box at 3000 gives a
    // label width of 2715 that ends at 2955.
    const int pulslabel = m_modell.pulsboxLinks - 285;
    Label9 = label(Frame5, "Label9", -1, QString(), 240, 945, pulslabel);
    Text3 = text(Frame5, "Text3", -1, QStringLiteral("0"), m_modell.pulsboxLinks, 915, 450, 240);
    Label14 = label(Frame5, "Label14", -1, QString(), 240, 1170, pulslabel);
    // The default 3 matches the StotterPulsdauer that Werkswerte sets.
    Text4 = text(Frame5, "Text4", -1, QStringLiteral("3"), m_modell.pulsboxLinks, 1140, 450, 240);

    // Live status: receivers 1/2/3, motors right/left, battery.
    const Platz45& f7 = m_modell.frame7;
    const int zeile2 = m_modell.frame7Zeile2, zeile3 = m_modell.frame7Zeile3;
    Frame7 = frame(this, "Frame7", -1, QString(), f7.left, f7.top, f7.width, f7.height);
    Label18 = label(Frame7, "Label18", -1, QString(), 120, 240, 1815);
    Label19 = label(Frame7, "Label19", -1, QString(), 120, zeile2, 1815);
    struct Wert {
        int index, zeile;
        QLabel** trenner; // the "/" after the value, if any
        const char* trennerName;
    };
    // Traced: on row 240, Label20(0) at 1950, "/" at 2370, Label20(1) at 2490, "/" at 3030,
    // Label20(4) at 3030; on zeile2 the x resets to 1950 for Label20(2), "/" at 2370, Label20(3)
    // at 2490. The reset assumes each row's entries are listed together.
    const Wert werte[] = {{0, 240, &Label23, "Label23"}, {1, 240, &Label25, "Label25"}, {4, 240, nullptr, nullptr},
                          {2, zeile2, &Label24, "Label24"}, {3, zeile2, nullptr, nullptr}};
    int x = 1950, zeile = -1;
    for (const Wert& w : werte) {
        if (w.zeile != zeile) {
            x = 1950;
            zeile = w.zeile;
        }
        Label20.add(w.index, label(Frame7, "Label20", w.index, QStringLiteral("0"), x, w.zeile, 420, 255,
                                   rechtsbuendig));
        x += 420;
        if (w.trenner) {
            *w.trenner = label(Frame7, w.trennerName, -1, strich, x, w.zeile, 120, 255, mitte);
            x += 120;
        }
    }
    // The button stands 60 twips above its row where the row above leaves
    // room for it, else on its row.
    Label26 = label(Frame7, "Label26", -1, QStringLiteral("0.0"), 120, zeile3, 615, 255, rechtsbuendig);
    Label27 = label(Frame7, "Label27", -1, QString(), 780, zeile3, 255);
    // E.g. zeile2 480, zeile3 840: 780 >= 735, so the button top is 780; with zeile3 720 it is 660
    // < 735, so the button stays at 720.
    const int knopfOben = zeile3 - 60 >= zeile2 + 255 ? zeile3 - 60 : zeile3;
    Command10 = command(Frame7, "Command10", -1, QString(), 1320, knopfOben, 2175, 330);
}

void Fahrtregler45Basis::erzeugeBatterieseite()
{
    // Moves every row from 3060 down by a model-specific offset.
    const int v = m_modell.akkuVersatz;
    Frame6 = frame(this, "Frame6", -1, QString(), 120, 3240, 9495, m_modell.frame6Hoehe);
    Label12 = label(Frame6, "Label12", -1, QString(), 240, 300, 9015, 615);
    // Four LED options 270 twips apart; index 0 is the default until the display selects from
    // LedModus.
    for (int i = 0; i < 4; ++i)
        Option2.add(i, option(Frame6, "Option2", i, 240, 960 + 270 * i, 9015));
    Option2(0)->setChecked(true);

    Label13 = label(Frame6, "Label13", -1, QString(), 240, 3060 + v, 3135, 450);
    Combo3 = combo(Frame6, "Combo3", -1, 3480, 3060 + v, 1215);
    Combo4 = combo(Frame6, "Combo4", -1, 4800, 3060 + v, 855);
    const struct {
        int label, einheit, top;
        QLabel** wert;
        const char* wertName;
    } spannungen[] = {{0, 0, 3060 + v, &Label22, "Label22"}, {4, 1, 3330 + v, &Label29, "Label29"}};
    for (const auto& s : spannungen) {
        Label21.add(s.label, label(Frame6, "Label21", s.label, QString(), 5880, s.top, 1455));
        *s.wert = label(Frame6, s.wertName, -1, QStringLiteral("0.0"), 7380, s.top, 615, 255,
                        Qt::AlignRight | Qt::AlignTop);
        Label28.add(s.einheit, label(Frame6, "Label28", s.einheit, QStringLiteral("V"), 8100, s.top, 735));
    }

    // Warning limit 1 (row 0, caption Label21(3)) and 2 (row 1, Label21(2)),
    // each with its unit and its power reduction.
    for (int grenze = 0; grenze < 2; ++grenze) {
        // Limit 0 at 3840+v and limit 1 at 4260+v; the labels sit 30 lower to line up with the
        // 285-high boxes. Label21 uses indices 3 and 2 here and Label28 uses 2 and 3, so with the
        // loop above each index from 0 to 4 of Label21 and 0 to 3 of Label28 is used once.
        const int top = 3840 + v + 420 * grenze;
        Label21.add(3 - grenze, label(Frame6, "Label21", 3 - grenze, QString(), 240, top + 30, 1455));
        Text1.add(grenze, text(Frame6, "Text1", grenze, QStringLiteral("99.9"), 1800, top, 615, 285));
        Label28.add(2 + grenze, label(Frame6, "Label28", 2 + grenze, QString(), 2520, top + 30, 735));
        Check3.add(grenze, check(Frame6, "Check3", grenze, 3480, top, 3495, 285));
        // Check3_Click fills an empty box with "50%" for limit 0 and " 0%" for limit 1.
        Combo5.add(grenze, combo(Frame6, "Combo5", grenze, 7080, top, 855));
    }
}

void Fahrtregler45Basis::erzeugeRemoteseite()
{
    Frame9 = frame(this, "Frame9", -1, QString(), 120, 3240, 9495, 5205);
    Label30 = label(Frame9, "Label30", -1, QString(), 240, 240, 9015, 795);
    // Local operation (selected in the design) or remote operation.
    for (int modus = 0; modus < 2; ++modus)
        Option6.add(modus, option(Frame9, "Option6", modus, 240, 1080 + 270 * modus, 9015));
    // Local operation is selected at creation.
    Option6(0)->setChecked(true);

    // One frame per channel: slider 61..129 at neutral, the three direction
    // buttons (neutral selected), the percent box.
    const struct {
        plat::ControlArray<QRadioButton>& richtung;
        const char* richtungName;
        QLineEdit*& prozent;
        const char* prozentName;
    } kanaele[] = {{Option7, "Option7", Text2, "Text2"},
                   {Option8, "Option8", Text5, "Text5"},
                   {Option9, "Option9", Text11, "Text11"}};
    // One index numbers Frame10, HScroll1 and the frame's place: tops 1740, 2580 and 3420.
    int nummer = 0;
    for (const auto& k : kanaele) {
        QGroupBox* rahmen = frame(Frame9, "Frame10", nummer, QString(), 240, 1740 + 840 * nummer, 9015, 735);
        Frame10.add(nummer, rahmen);
        auto* regler = neu<QScrollBar>(rahmen, "HScroll1", nummer, 240, 300, 3495, 255);
        regler->setOrientation(Qt::Horizontal);
        // Values run from 61 to 129 and start at Neutralwert.
        regler->setRange(61, 129);
        regler->setPageStep(3);
        regler->setValue(Neutralwert);
        HScroll1.add(nummer, regler);
        for (int knopf = 0; knopf < 3; ++knopf)
            k.richtung.add(knopf, option(rahmen, k.richtungName, knopf, 3960 + 1320 * knopf, 300, 1215));
        // The middle of the three direction buttons is selected.
        k.richtung(1)->setChecked(true);
        k.prozent = text(rahmen, k.prozentName, -1, QStringLiteral("0"), 8040, 285, 615, 285);
        ++nummer;
    }

    Label33 = label(Frame9, "Label33", -1, QString(), 240, 4380, 3855);
    Combo6 = combo(Frame9, "Combo6", -1, 4200, 4320, 735);
    Label34 = label(Frame9, "Label34", -1, QString(), 5040, 4380, 495);
    // Command9 is in the open-port group, so it stays disabled until a port is open.
    Command9 = command(Frame9, "Command9", -1, QString(), 6120, 4320, 3015, 375);
}

void Fahrtregler45Basis::erzeugeKanal3seite()
{
    Frame11 = frame(this, "Frame11", -1, QString(), 120, 3240, 9495, m_modell.frame11Hoehe);
    Label32 = label(Frame11, "Label32", -1, QString(), 240, 360, 9015, 495);
    // Rows are spaced by kanal3Abstand, and each button is capped at that height so neighbours
    // never overlap, e.g. a spacing of 300 gives buttons 300 high.
    for (int i = 0; i < 3; ++i)
        Option10.add(i, option(Frame11, "Option10", i, 240, 1080 + m_modell.kanal3Abstand * i, 9015,
                               std::min(375, m_modell.kanal3Abstand))); // no higher than a row
    Option10(0)->setChecked(true);
}

void Fahrtregler45Basis::erzeugeMonoblockseite()
{
    Frame12 = frame(this, "Frame12", -1, QString(), 120, 3240, 9495, 4215);
    Label35 = label(Frame12, "Label35", -1, QString(), 240, 300, 9015, 1095);
    for (int i = 0; i < 3; ++i)
        Option11.add(i, option(Frame12, "Option11", i, 240, 1560 + 360 * i, 9015));
    Option11(0)->setChecked(true);
    // A bold caption on the left and the wider text at 1320 beside it.
    Label36 = label(Frame12, "Label36", -1, QString(), 240, 2820, 1095);
    schrift(Label36, 8.25, true);
    Label37 = label(Frame12, "Label37", -1, QString(), 1320, 2820, 7935, 1095);
}

void Fahrtregler45Basis::verbindeHandler()
{
    Command7.connect(&QPushButton::clicked, this, [this](int i, bool) { Command7_Click(i); });
    // Option buttons run their handler when they become selected, check
    // boxes whenever their value changes, by a click or by the program.
    auto beiWahl = [this](plat::ControlArray<QRadioButton>& gruppe, void (Fahrtregler45Basis::*h)(int)) {
        // toggled fires for the button that turns off and the one that turns on, so the check on
        // an runs the handler once, with the newly selected index.
        gruppe.connect(&QRadioButton::toggled, this, [this, h](int i, bool an) {
            if (an)
                (this->*h)(i);
        });
    };
    beiWahl(Option1, &Fahrtregler45Basis::Option1_Click);
    beiWahl(Option11, &Fahrtregler45Basis::Option11_Click);
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Check8, &QCheckBox::toggled, this, [this] { Check8_Click(); });
    // The index passed on is the warning limit, 0 or 1.
    Check3.connect(&QCheckBox::toggled, this, [this](int i, bool) { Check3_Click(i); });
    // Text10 mirrors its value into Text6 on leaving; the two battery boxes recompute voltages or
    // cells.
    plat::onLostFocus(Text10, [this] { Text10_LostFocus(); });
    plat::onLostFocus(Combo3, [this] { Combo3_LostFocus(); });
    plat::onLostFocus(Combo4, [this] { Combo4_LostFocus(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    const std::pair<QPushButton*, void (Fahrtregler45Basis::*)()> ketten[] = {
        {Command3, &Fahrtregler45Basis::Command3_Click},
        {Command4, &Fahrtregler45Basis::Command4_Click},
        {Command10, &Fahrtregler45Basis::Command10_Click},
        {Command9, &Fahrtregler45Basis::Command9_Click}};
    for (const auto& [knopf, h] : ketten)
        connect(knopf, &QPushButton::clicked, this, [this, h = h] { (this->*h)(); });
    // The remote page wires up its own controls.
    Fern().verbinde(this);
}

// ---------------------------------------------------------------------------
// Loading, pages, language
// ---------------------------------------------------------------------------

void Fahrtregler45Basis::Werkswerte()
{
    // Only these fields are reset; others, such as StotterPulse and the battery values, keep what
    // they hold. Auslieferzustand true makes SetzeAnzeige take the factory display.
    Steuerungsart = 0;
    FunktionZusatzkanal = 0;
    LinksRechtsVertauscht = false;
    VorRueckVertauscht = false;
    FailsafeBeide = false;
    KreuzmischerAktiv = false;
    KreuzInnenMax = 0;
    Auslieferzustand = true;
    Motorfrequenz = 1;
    StotterPulsdauer = 3;
    KreuzAussenStand = 128;
    KreuzInnenStand = 128;
    KreuzAussenMax = 191;
}

void Fahrtregler45Basis::Form_Load()
{
    // The language is set first, so the texts are in place before the display is drawn.
    SetSprache(Grund::Sprache);
    SucheCOMPorts();
    Kurven().Kennlinienliste();
    Kurven().BilderEinrichten();

    // Closed port: only connecting and the port search.
    PortOffen = false;
    // The casts give the braced list a single element type, because it mixes buttons and a combo
    // box; the next list holds only buttons and needs none.
    for (QWidget* w : {static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command8),
                       static_cast<QWidget*>(Combo1)})
        w->setEnabled(true);
    for (QWidget* w : {Command3, Command4, Command6, Command10, Command9})
        w->setEnabled(false);

    // This runs before SetzeAnzeige at the end, so the first display shows the factory state;
    // Werksanzeige also disables Check6 again.
    Werkswerte();
    Check5->setEnabled(false);
    Check6->setEnabled(false);

    // The same visibility that page 0 gives; only the page-0 frames show.
    for (QGroupBox* f : {Frame3, Frame4, Frame5})
        f->setVisible(true);
    for (QGroupBox* f : {Frame6, Frame9, Frame11, Frame12})
        f->setVisible(false);
    Label38->setVisible(false);

    // Fills the type and cell lists before the display writes into them.
    Akkulisten(Combo3, Combo4);

    Fern().Startwerte();
    plat::setOption(Option10(0), true);
    lese::Reduzierungslisten(Combo5(0), Combo5(1));
    // The same value the constructor passed to Parameter45.
    VoltProStufe = m_modell.voltProStufe;

    SetzeAnzeige();
    AnzeigeRemoteSetzen();
    zentrieren();
}

void Fahrtregler45Basis::Command7_Click(int Index)
{
    // Buttons 0, 1, 3 and 4 show the page with their own number, and any other index, including 2,
    // shows page 2; e.g. Command7(4) shows the monoblock Frame12.
    Seiten.zeige(Index == 0 || Index == 1 || Index == 3 || Index == 4 ? Index : 2);
}

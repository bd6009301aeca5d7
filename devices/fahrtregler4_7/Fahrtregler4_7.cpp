/*
 * Builds the speed controller 4_7 window and keeps its controls consistent with the chosen weapon
 * mode. The constructor creates the fixed upper area and the frames of eight pages, registers each
 * frame under its page number in Seiten, applies the German design texts, shows page 0, connects
 * the handlers and hands the shared controls to richteEin. Form_Load then applies the language,
 * fills the port, curve, battery and reduction lists and puts the buttons into the closed-port
 * state. Command7 switches pages through Seiten, and CheckParametereinblendungen enables or
 * disables fields by the Option11 mode.
 */
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"
#include "devices/common/Akkutabelle.h"
#include "devices/common/Leseregeln.h"

#include "app/core/Grund.h"
#include "devices/common/Fernsteuerung.h"
#include "devices/common/Ketten.h"
#include "devices/common/Steuerelemente.h"
#include "devices/common/Bilder.h"
#include "devices/fahrtregler4_7/Texte4_7.h"
#include "platform/Clock.h"
#include "platform/SerialControl.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <type_traits>

using namespace ctl;

Fahrtregler4_7::Fahrtregler4_7(QWidget* parent)
    : Geraetefenster(Texte4_7(), parent)
{
    // The object name is set before anything else so the window is identifiable while its children
    // are built.
    setObjectName(QStringLiteral("Fahrtregler4_7"));
    setFont(fensterSchrift());
    // The window size is given in the same units that every control position below uses, so the
    // whole layout scales together.
    plat::sizeTw(this, 12690, 9090);
    // Freezes the size just set, so the fixed control coordinates never fall outside the window.
    setFixedSize(size());

    // Every control must exist before the page table below stores the frames and before the texts
    // are applied; erzeugeSeite7 must come last because it hides labels created by erzeugeSeite0
    // and erzeugeWaffenseiten.
    erzeugeFesterBereich();
    erzeugeSeite0();
    erzeugeSeite1();
    erzeugeSeite2();
    erzeugeSeite3();
    erzeugeWaffenseiten();
    erzeugeSeite7();
    // Which frames make up which page.
    const std::pair<QGroupBox*, int> seitenrahmen[] = {
        {Frame3, 0},  {Frame4, 0},  {Frame5, 0},  {Frame6, 1},  {Frame9, 2},  {Frame7, 0},
        {Frame11, 3}, {Frame12, 4}, {Frame13, 5}, {Frame15, 6}, {Frame16, 7},
    };
    // Frames 3, 4, 5 and 7 form page 0; frames 6, 9, 11, 12, 13, 15 and 16 are pages 1 to 7 one
    // each. Seiten.zeige(n) then shows only the frames added under n.
    for (const auto& [rahmen, seite] : seitenrahmen)
        Seiten.add(seite, rahmen);

    // The design texts: the German column, except where the design still
    // names the older input of mode 8.
    sprache::setzeTexte(this, Texte4_7(), sprache::Deutsch);
    // Runs after setzeTexte, because that call writes the German caption the replace edits; if the
    // caption lacks "Eingang 1", it stays unchanged.
    Option11(8)->setText(Option11(8)->text().replace(QStringLiteral("Eingang 1"),
                                                     QStringLiteral("Eingang 3")));

    // Shows page 0 before the handlers are connected, so only frames 3, 4, 5 and 7 are visible
    // when the window first appears.
    Command7_Click(0);
    verbindeHandler();

    // Image3 is passed separately from the standard controls because it is an array whose elements
    // are indices 0 and 2.
    richteEin(Standardeinrichtung(Label7, Label2, Label3, Combo1, Command1, Command2, Command3, Command4, Command6,
                                  Command8, {Command10, Command9}),
              &Image3);
}

Fahrtregler4_7::~Fahrtregler4_7() = default;

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void Fahrtregler4_7::erzeugeFesterBereich()
{
    // Controls that are not array elements take index -1; array elements pass the index they are
    // stored under, so the name and index pair matches the Add call.
    Label1 = label(this, "Label1", -1, QString(), 120, 120, 12255, 615);

    Frame1 = frame(this, "Frame1", -1, QString(), 120, 840, 3015, 1575);
    Combo1 = combo(Frame1, "Combo1", -1, 240, 360, 1335);
    Command8 = command(Frame1, "Command8", -1, QString(), 1680, 360, 1215, 375);
    Label2 = label(Frame1, "Label2", -1, QString(), 120, 840, 2775, 255, Qt::AlignHCenter | Qt::AlignTop);
    Label3 = label(Frame1, "Label3", -1, QString(), 120, 1080, 2775, 255, Qt::AlignHCenter | Qt::AlignTop);

    // The flag array has only indices 0 (German) and 2 (British), so Image3(1) does not exist and
    // must not be used.
    Image3.add(0, neu<plat::ClickImage>(this, "Image3", 0, 3240, 840, 900, 540));
    Image3.add(2, neu<plat::ClickImage>(this, "Image3", 2, 4440, 840, 900, 615));
    Image3(0)->setPicture(BildFlaggeDeutsch());
    Image3(2)->setPicture(BildFlaggeBritisch());

    Frame14 = frame(this, "Frame14", -1, QStringLiteral(" DOC "), 5760, 840, 735, 615);
    // Label51 is the clickable "?" inside the " DOC " frame; the hand cursor marks it as
    // clickable.
    Label51 = label<plat::ClickLabel>(Frame14, "Label51", -1, QStringLiteral("?"), 120, 210, 495, 375,
                                      Qt::AlignCenter);
    schrift(Label51, 12, false);
    Label51->setCursor(Qt::PointingHandCursor);

    Frame8 = frame(this, "Frame8", -1, QString(), 6840, 840, 2775, 1575);
    Option5.add(0, option(Frame8, "Option5", 0, 120, 240, 1335));
    Option5.add(1, option(Frame8, "Option5", 1, 1455, 240, 1215));
    // Option5 starts on index 0, so exactly one of the two options is checked before any upload.
    Option5(0)->setChecked(true);
    Image2 = neu<plat::ClickImage>(Frame8, "Image2", -1, 240, 600, 2160, 885);
    Image2->setPicture(BildEmpfaenger());

    Frame2 = frame(this, "Frame2", -1, QString(), 3240, 1440, 3495, 975);
    Check2 = check(Frame2, "Check2", -1, 120, 240, 3255);
    // Check2 starts ticked; Check2_Click copies its state into Auslieferzustand whenever it
    // changes.
    Check2->setChecked(true);
    Label5 = label(Frame2, "Label5", -1, QString(), 360, 540, 3015);

    Command2 = command(this, "Command2", -1, QString(), 9840, 840, 2655, 375);
    Command3 = command(this, "Command3", -1, QString(), 9840, 1440, 2655, 375);
    Command4 = command(this, "Command4", -1, QString(), 9840, 2040, 2655, 375);
    // Saving and restoring a parameter set have no function in this window.
    Command11 = command(this, "Command11", -1, QStringLiteral("Sichern"), 9840, 2640, 1215, 255);
    Command12 = command(this, "Command12", -1, QStringLiteral("Wiederherstellen"), 11160, 2640, 1335, 255);
    Command11->setEnabled(false);
    Command12->setEnabled(false);
    Command6 = command(this, "Command6", -1, QString(), 9840, 3000, 2655, 375);

    Label7 = label(this, "Label7", -1, QString(), 9840, 3600, 2655, 4935);
    // The fixed-pitch 8.25-point font keeps the columns of the text written into Label7 aligned.
    Label7->setFont(plat::fixedFont(8.25));
    Label7->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    Command1 = command(this, "Command1", -1, QString(), 9840, 8640, 2655, 375);

    // Command7 holds the eight page buttons; the index passed to Command7_Click chooses the page,
    // and index 0 is the tall main button at the left.
    Command7.add(0, command(this, "Command7", 0, QString(), 120, 2520, 2895, 615));
    Command7.add(1, command(this, "Command7", 1, QString(), 6720, 3240, 2895, 255));
    Command7.add(2, command(this, "Command7", 2, QString(), 6720, 2520, 2895, 255));
    Command7.add(3, command(this, "Command7", 3, QString(), 6720, 2880, 2895, 255));
    Command7.add(4, command(this, "Command7", 4, QString(), 3480, 2520, 3015, 255));
    Command7.add(5, command(this, "Command7", 5, QString(), 3480, 2880, 3015, 255));
    Command7.add(6, command(this, "Command7", 6, QStringLiteral("Anzeige/Edit Waffenkanal Duo"), 3480, 3240, 3015, 255));
    Command7.add(7, command(this, "Command7", 7, QStringLiteral("Anzeige/Edit Waffenparameter"), 120, 3240, 2895, 255));
}

void Fahrtregler4_7::erzeugeSeite0()
{
    // One separator text shared by every "/" label in the page 0 frames.
    const QString strich = QStringLiteral("/");

    // Drive control.
    Frame3 = frame(this, "Frame3", -1, QString(), 120, 3600, 9495, 2055);
    Option1.add(0, option(Frame3, "Option1", 0, 240, 240, 3855));
    Option1.add(1, option(Frame3, "Option1", 1, 240, 480, 3855));
    Check1.add(0, check(Frame3, "Check1", 0, 240, 840, 3855));
    Check4.add(0, check(Frame3, "Check4", 0, 240, 1200, 3855));
    Check9 = check(Frame3, "Check9", -1, 240, 1560, 3855);
    Label54 = label(Frame3, "Label54", -1, QString(), 4800, 240, 1815, 330);
    schrift(Label54, 12, true);
    Label55 = label(Frame3, "Label55", -1, QString(), 4200, 600, 2895, 1335);
    schrift(Label55, 8.25, true);
    Text8 = text(Frame3, "Text8", -1, QStringLiteral("0"), 7200, 240, 480);
    Label16 = label(Frame3, "Label16", -1, strich, 7680, 240, 120, 255, Qt::AlignHCenter | Qt::AlignTop);
    Text9 = text(Frame3, "Text9", -1, QStringLiteral("75"), 7800, 240, 480);
    Label15 = label(Frame3, "Label15", -1, QStringLiteral("100/100"), 8760, 240, 675);
    Check8 = check(Frame3, "Check8", -1, 7200, 840, 915);
    Text10 = text(Frame3, "Text10", -1, QStringLiteral("-50"), 7200, 1320, 480);
    Label17.add(0, label(Frame3, "Label17", 0, strich, 7680, 1320, 120, 255, Qt::AlignHCenter | Qt::AlignTop));
    Text6 = text(Frame3, "Text6", -1, QStringLiteral("50"), 7800, 1320, 360);
    // Text6 only displays a value and cannot be typed into.
    Text6->setReadOnly(true);
    Image1 = neu<plat::ClickImage>(Frame3, "Image1", -1, 8160, 600, 1230, 1230);
    Image1->setPicture(BildKreuzmischer());
    Text7 = text(Frame3, "Text7", -1, QStringLiteral("4"), 9000, 1440, 255, 285);
    // Text7 takes one character, matching a single-digit entry.
    Text7->setMaxLength(1);

    // Motor curves.
    Frame4 = frame(this, "Frame4", -1, QString(), 120, 6120, 5775, 2895);
    Label4 = label(Frame4, "Label4", -1, QString(), 240, 360, 495);
    Combo2 = combo(Frame4, "Combo2", -1, 720, 240, 3135);
    Label10 = label(Frame4, "Label10", -1, QString(), 120, 600, 360);
    Picture1 = neu<plat::PictureBox>(Frame4, "Picture1", -1, 480, 600, 2295, 1695);
    Label11 = label(Frame4, "Label11", -1, QString(), 3120, 600, 240);
    Picture2 = neu<plat::PictureBox>(Frame4, "Picture2", -1, 3360, 600, 2295, 1695);
    Check5 = check(Frame4, "Check5", -1, 2880, 1320, 480, 255, QStringLiteral(" =>"));
    Command5 = command(Frame4, "Command5", -1, QString(), 480, 2400, 2295, 375);
    Label6 = label(Frame4, "Label6", -1, QString(), 3480, 2400, 2175, 375);

    // Motor parameters.
    Frame5 = frame(this, "Frame5", -1, QString(), 6000, 5760, 3615, 1815);
    // Three Option3 buttons stacked 240 apart at tops 240, 480 and 720; the middle one starts
    // checked.
    for (int i = 0; i < 3; ++i)
        Option3.add(i, option(Frame5, "Option3", i, 240, 240 + 240 * i, 3255));
    Option3(1)->setChecked(true);
    Label9.add(0, label(Frame5, "Label9", 0, QString(), 240, 960, 2235));
    Text3 = text(Frame5, "Text3", -1, QStringLiteral("5"), 2520, 960);
    Label14 = label(Frame5, "Label14", -1, QString(), 240, 1200, 2235);
    Text4 = text(Frame5, "Text4", -1, QStringLiteral("5"), 2520, 1200);
    Label39.add(1, label(Frame5, "Label39", 1, QString(), 240, 1440, 2235));
    // Text12 is spread over pages: indices 1 and 2 sit here in Frame5, index 0 on page 7.
    Text12.add(1, text(Frame5, "Text12", 1, QStringLiteral("0"), 2520, 1440, 360));
    Label40.add(1, label(Frame5, "Label40", 1, strich, 2880, 1440, 120, 255, Qt::AlignHCenter | Qt::AlignTop));
    Text12.add(2, text(Frame5, "Text12", 2, QStringLiteral("0"), 3000, 1440, 495));

    // Live status of receiver, motors and battery.
    Frame7 = frame(this, "Frame7", -1, QString(), 6000, 7560, 3615, 1455);
    // Width of each value label and of each separator in the rows of Frame7.
    const int wert = 435, trenner = 120;
    // Lays out one row: a title at x 120, then anzahl value labels from x 960, with a "/" label
    // between consecutive values. striche must hold at least anzahl - 1 entries, and each
    // separator is written through its pointer into the member it names.
    auto reihe = [&](int top, QLabel*& titel, const char* titelName, plat::ControlArray<QLabel>& werte,
                     const char* werteName, int anzahl, const std::vector<std::pair<QLabel**, const char*>>& striche) {
        titel = label(Frame7, titelName, -1, QString(), 120, top, 855);
        int x = 960;
        for (int i = 0; i < anzahl; ++i) {
            // For four values x runs 960, separator at 1395, 1515, separator at 1950, 2070,
            // separator at 2505, 2625, ending at 3060, inside the frame width of 3615.
            werte.add(i, label(Frame7, werteName, i, QString(), x, top, wert, 255,
                               Qt::AlignRight | Qt::AlignTop));
            x += wert;
            // No separator follows the last value.
            if (i + 1 < anzahl) {
                auto [ziel, name] = striche[i];
                *ziel = label(Frame7, name, -1, strich, x, top, trenner, 255, Qt::AlignHCenter | Qt::AlignTop);
                x += trenner;
            }
        }
    };
    // Receiver and motor row with four values Label20(0) to Label20(3) and three separators.
    reihe(240, Label18, "Label18", Label20, "Label20", 4,
          {{&Label23, "Label23"}, {&Label25, "Label25"}, {&Label43, "Label43"}});
    reihe(480, Label19, "Label19", Label45, "Label45", 3, {{&Label24, "Label24"}, {&Label44, "Label44"}});
    // Channel 3 row with two values and one separator; its title is set directly below.
    reihe(720, Label62, "Label62", Label61, "Label61", 2, {{&Label63, "Label63"}});
    Label62->setText(QStringLiteral("Kanal3:"));
    // Label26 is right-aligned so the number it shows lines up against Label27 beside it.
    Label26 = label(Frame7, "Label26", -1, QString(), 120, 1080, 615, 255, Qt::AlignRight | Qt::AlignTop);
    Label27 = label(Frame7, "Label27", -1, QString(), 780, 1080, 435);
    Command10 = command(Frame7, "Command10", -1, QString(), 1320, 1080, 2175, 255);
}

void Fahrtregler4_7::erzeugeSeite1()
{
    Frame6 = frame(this, "Frame6", -1, QString(), 120, 3600, 9495, 4695);
    Label12 = label(Frame6, "Label12", -1,
                    QString::fromUtf8("Messung der aktuellen Akkuspannung und Umsetzen auf Blinksignale der externen LED "
                                      "bzw. Reduzierung der Motorleisung oder  Motorabschaltung. Es sind zwei "
                                      "Warngrenzen vorzugeben, bei denen die jeweilige Auslösung der Aktion erfolgt. "
                                      "Bei Warngrenzen 1 erfolgt langsames Blinken, bei Warngrenze 2 ein schnelles "
                                      "Blinken."),
                    240, 240, 9015, 615);
    // Seven Option2 buttons 300 apart, tops 960 to 2760, with index 0 preset.
    for (int i = 0; i < 7; ++i)
        Option2.add(i, option(Frame6, "Option2", i, 240, 960 + 300 * i, 9015));
    Option2(0)->setChecked(true);

    Label13 = label(Frame6, "Label13", -1, QString(), 240, 3240, 2895);
    // Combo3 and Combo4 stay empty here; Form_Load fills them through Akkulisten.
    Combo3 = combo(Frame6, "Combo3", -1, 3240, 3240, 1215);
    Combo4 = combo(Frame6, "Combo4", -1, 4560, 3240, 855);
    // Label21 is also spread out: indices 0 and 4 here, 3 and 2 in the loop below, and 1 on page
    // 7.
    Label21.add(0, label(Frame6, "Label21", 0, QString(), 5640, 3240, 1335));
    Label22 = label(Frame6, "Label22", -1, QString(), 6975, 3240, 615, 255, Qt::AlignRight | Qt::AlignTop);
    Label28.add(0, label(Frame6, "Label28", 0, QStringLiteral("V"), 7680, 3240, 735));
    Label21.add(4, label(Frame6, "Label21", 4, QString(), 5640, 3480, 1335));
    Label29 = label(Frame6, "Label29", -1, QString(), 6975, 3480, 615, 255, Qt::AlignRight | Qt::AlignTop);
    Label28.add(1, label(Frame6, "Label28", 1, QStringLiteral("V"), 7680, 3480, 735));

    // Each row pairs a limit box Text1(index) with Check3(index) and Combo5(index); row 0 takes
    // Label21(3) and row 1 takes Label21(2).
    const struct {
        int index, top, grenzeLabel;
    } reihen[] = {{0, 3840, 3}, {1, 4200, 2}};
    for (const auto& r : reihen) {
        Label21.add(r.grenzeLabel, label(Frame6, "Label21", r.grenzeLabel, QString(), 240, r.top, 1455));
        Text1.add(r.index, text(Frame6, "Text1", r.index, QStringLiteral("99.9"), 1800, r.top, 615, 285));
        // Unit labels of the rows are Label28(2) and Label28(3), after the two "V" labels 0 and 1
        // above.
        Label28.add(2 + r.index, label(Frame6, "Label28", 2 + r.index, QString(), 2475, r.top, 615));
        Check3.add(r.index, check(Frame6, "Check3", r.index, 3120, r.top, 3375));
        // The Combo5 lists are filled in Form_Load by lese::Reduzierungslisten; Check3_Click sets
        // a default text in the combo with the same index.
        Combo5.add(r.index, combo(Frame6, "Combo5", r.index, 6600, r.top, 855));
    }
}

void Fahrtregler4_7::erzeugeSeite2()
{
    Frame9 = frame(this, "Frame9", -1, QString(), 120, 3600, 9495, 4815);
    Label30 = label(Frame9, "Label30", -1, QString(), 240, 240, 9015, 555);
    Option6.add(0, option(Frame9, "Option6", 0, 240, 780, 9015));
    Option6.add(1, option(Frame9, "Option6", 1, 240, 1020, 9015));
    Option6(0)->setChecked(true);

    // Four channel rows are built from the option and text pairs in the order given, together with
    // Frame10 and HScroll1.
    Fernsteuerung::baueKanaele(Frame9, Frame10, HScroll1,
                               {{&Option7, "Option7", &Text2, "Text2"},
                                {&Option8, "Option8", &Text5, "Text5"},
                                {&Option9, "Option9", &Text11, "Text11"},
                                {&Option12, "Option12", &Text19, "Text19"}},
                               Fernsteuerung::Raster{});

    Label33 = label(Frame9, "Label33", -1, QString(), 240, 4200, 3495, 495);
    Combo6 = combo(Frame9, "Combo6", -1, 3840, 4200, 735);
    Label34 = label(Frame9, "Label34", -1, QString(), 4680, 4260, 495);
    Command9 = command(Frame9, "Command9", -1, QString(), 6480, 4200, 2655, 375);
}

void Fahrtregler4_7::erzeugeSeite3()
{
    Frame11 = frame(this, "Frame11", -1, QString(), 120, 3600, 9495, 3855);
    Label32 = label(Frame11, "Label32", -1,
                    QString::fromUtf8("Auf dem Fahrtregler befindet sich ein vierter Empfängerkanal, der wahlweise "
                                      "für eine komfortablere Steuerung des Bots eingesetzt werden kann."),
                    240, 360, 9015, 495);
    // Three Option10 buttons 360 apart from top 1080; Form_Load sets index 0 again through
    // plat::setOption.
    for (int i = 0; i < 3; ++i)
        Option10.add(i, option(Frame11, "Option10", i, 240, 1080 + 360 * i, 9015));
    Option10(0)->setChecked(true);
    Label56 = label(Frame11, "Label56", -1, QString(), 240, 2400, 9015, 855);
}

void Fahrtregler4_7::erzeugeWaffenseiten()
{
    // Frames 12, 13 and 15 share one position; they are pages 4, 5 and 6, and Seiten shows only
    // one of them at a time.
    Frame12 = frame(this, "Frame12", -1, QString(), 120, 3600, 9495, 5175);
    Frame13 = frame(this, "Frame13", -1, QString(), 120, 3600, 9495, 5055);
    Frame15 = frame(this, "Frame15",
                    -1, QStringLiteral(" Funktion Eingang 1 und 2 (Duo) / Erweiterte Schaltfunktionen  "), 120,
                    3600, 9495, 4935);

    // Every mode option with its help label "?" beside it; the help labels of
    // modes 12 and 13 carry each other's index.
    modusknoepfe(
        {
            {0, Frame12, 840, 8895},   {1, Frame12, 1080, 7935},  {2, Frame12, 1440, 8895},
            {3, Frame12, 1680, 8895},  {4, Frame12, 2160, 8895},  {5, Frame12, 2400, 8535},
            {6, Frame12, 2880, 8535},  {17, Frame12, 3720, 8535}, {7, Frame13, 840, 7215},
            {8, Frame13, 1080, 8895},  {9, Frame13, 1440, 8895},  {10, Frame13, 1920, 8895},
            {11, Frame13, 2760, 7455}, {12, Frame13, 3240, 8895}, {13, Frame13, 4080, 8895},
            {14, Frame15, 960, 8895},  {15, Frame15, 1440, 8895}, {16, Frame15, 2040, 8895},
        },
        Option11, "Option11", Label49, "Label49", [](int m) { return m == 12 ? 13 : m == 13 ? 12 : m; });

    // Page 4: H-bridge modes.
    Label37 = label(Frame12, "Label37", -1, QString(), 240, 240, 9015, 495);
    // Text16(0) sits on the row of mode 1 and Text16(1) on the row of mode 5; Text16_LostFocus
    // keeps these two equal.
    Text16.add(0, text(Frame12, "Text16", 0, QStringLiteral("5"), 8400, 1080));
    Text16.add(1, text(Frame12, "Text16", 1, QStringLiteral("10"), 9000, 2400, 375));
    // Text16(11) and Text16(13) sit on the rows of modes 6 and 17.
    Text16.add(11, text(Frame12, "Text16", 11, QStringLiteral("0"), 9000, 2880, 375));
    Text16.add(13, text(Frame12, "Text16", 13, QStringLiteral("40"), 9000, 3720, 375));
    Label9.add(1, label(Frame12, "Label9", 1, QString(), 840, 3120, 3735));
    Text16.add(12, text(Frame12, "Text16", 12, QStringLiteral("0"), 4680, 3120));
    Check4.add(1, check(Frame12, "Check4", 1, 840, 3360, 8535));
    Label53 = label(Frame12, "Label53", -1, QString(), 240, 4080, 1815, 330);
    schrift(Label53, 12, true);
    Label52 = label(Frame12, "Label52", -1, QString(), 240, 4440, 9135, 615);
    schrift(Label52, 8.25, true);

    // Page 5: single-switch modes.
    Label57 = label(Frame13, "Label57", -1, QString(), 240, 240, 9015, 495);
    // Text16(2) and (3) sit on the row of mode 7 as a pair separated by Label42.
    Text16.add(2, text(Frame13, "Text16", 2, QStringLiteral("10"), 7680, 840));
    Label42 = label(Frame13, "Label42", -1, QStringLiteral("/"), 8175, 840, 225, 255, Qt::AlignHCenter | Qt::AlignTop);
    Text16.add(3, text(Frame13, "Text16", 3, QStringLiteral("10"), 8400, 840));
    Label47 = label(Frame13, "Label47", -1, QString(), 840, 2280, 2955);
    Text16.add(4, text(Frame13, "Text16", 4, QStringLiteral("10"), 3840, 2280));
    Label48 = label(Frame13, "Label48", -1, QString(), 4440, 2280, 3315);
    Text16.add(5, text(Frame13, "Text16", 5, QStringLiteral("100"), 7800, 2280));
    Text16.add(6, text(Frame13, "Text16", 6, QStringLiteral("10"), 7920, 2760));
    Label39.add(0, label(Frame13, "Label39", 0, QString(), 840, 3600, 1755));
    Text17.add(0, text(Frame13, "Text17", 0, QStringLiteral("10"), 2640, 3600));
    Label40.add(0, label(Frame13, "Label40", 0, QString(), 3240, 3600, 2595));
    Text17.add(1, text(Frame13, "Text17", 1, QStringLiteral("3"), 5880, 3600));
    Label41 = label(Frame13, "Label41", -1, QString(), 6480, 3600, 1995);
    Text17.add(2, text(Frame13, "Text17", 2, QStringLiteral("10"), 8520, 3600));
    Label50.add(0, label(Frame13, "Label50", 0, QString(), 840, 4560, 4035));
    Text17.add(3, text(Frame13, "Text17", 3, QStringLiteral("10"), 4920, 4560));
    Label50.add(1, label(Frame13, "Label50", 1, QString(), 5520, 4560, 3075));
    Text17.add(4, text(Frame13, "Text17", 4, QStringLiteral("10"), 8640, 4560));

    // Page 6: Duo modes.
    Label59 = label(Frame15, "Label59", -1,
                    QString::fromUtf8("Erweiterungen: Empfängereingang 1 und 2  wirken auf die beiden Einzeikanäle "
                                      "A1 + A2 ( z.B.für  Hammer, Spinner, Ventile,..)"),
                    240, 240, 9015, 615);
    // Each Duo row gives the Label17 index, the Text16 index, and the left and top of the label.
    const struct {
        int label, box, left, top;
    } duo[] = {{2, 7, 840, 2400}, {3, 9, 5040, 2400}, {4, 8, 840, 2760}, {5, 10, 5040, 2760}};
    // Indexed by box - 7: box 7 starts at "10", 8 at "100", 9 at "20" and 10 at "200".
    const char* duoText[] = {"10", "100", "20", "200"}; // Text16(7) to Text16(10)
    for (const auto& d : duo) {
        // Left-column labels at 840 put their box at 4320, right-column ones at 5040 put it at
        // 8640; the label ends 60 before its box, giving widths 3420 and 3540.
        const int boxLeft = d.left == 840 ? 4320 : 8640;
        Label17.add(d.label, label(Frame15, "Label17", d.label, QString(), d.left, d.top, boxLeft - d.left - 60));
        Text16.add(d.box, text(Frame15, "Text16", d.box, QString::fromLatin1(duoText[d.box - 7]), boxLeft, d.top));
    }
    // Check1(1) and Check1(2) live on the Duo page; Check1(0) is in Frame3 on page 0.
    Check1.add(1, check(Frame15, "Check1", 1, 720, 3120, 4215));
    Check1.add(2, check(Frame15, "Check1", 2, 5040, 3120, 4215));
}

void Fahrtregler4_7::erzeugeSeite7()
{
    Frame16 = frame(this, "Frame16", -1, QStringLiteral(" Anzeige/Edit Waffenparameter "), 120, 3600, 9495, 4695);
    Label60.add(0, label(Frame16, "Label60", 0, QString::fromUtf8("Einstellungen H-Brücke:"), 240, 360, 4095));
    // Check11 gets its caption here rather than from the language table.
    Check11 = check(Frame16, "Check11", -1, 720, 600, 8535, 255, QStringLiteral("Endlagenschalter vertauschen"));
    Check10 = check(Frame16, "Check10", -1, 720, 960, 8535);
    Check7 = check(Frame16, "Check7", -1, 720, 1320, 6735);
    // Text12(0) is the box beside Check7 on the H-bridge settings row.
    Text12.add(0, text(Frame16, "Text12", 0, QStringLiteral("10"), 7560, 1320));
    Label35.add(0, label(Frame16, "Label35", 0, QString(), 720, 1800, 3915));
    Text13 = text(Frame16, "Text13", -1, QStringLiteral("0"), 4680, 1800);
    Label35.add(1, label(Frame16, "Label35", 1, QString(), 720, 2040, 3915));
    Text18.add(1, text(Frame16, "Text18", 1, QStringLiteral("50"), 4680, 2040));
    Label46.add(1, label(Frame16, "Label46", 1, QStringLiteral("%"), 5235, 2040, 255));
    Label46.add(0, label(Frame16, "Label46", 0, QString(), 720, 2400, 3915));
    Text18.add(0, text(Frame16, "Text18", 0, QStringLiteral("100"), 4680, 2400));
    Label46.add(2, label(Frame16, "Label46", 2, QStringLiteral("%"), 5235, 2400, 255));
    Label21.add(1, label(Frame16, "Label21", 1, QString(), 720, 2880, 3915));
    Text14 = text(Frame16, "Text14", -1, QStringLiteral("5"), 4680, 2880);
    Label38 = label(Frame16, "Label38", -1, QString(), 720, 3120, 3915);
    Text15 = text(Frame16, "Text15", -1, QStringLiteral("5"), 4680, 3120);
    // A 15-high plain horizontal line separating the H-bridge settings from the switch settings.
    Line1 = neu<QFrame>(Frame16, "Line1", -1, 120, 3480, 9240, 15);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    Label60.add(1, label(Frame16, "Label60", 1,
                         QStringLiteral("Einstellungen Schaltfunktion Single / Schaltfunktion Duo:"), 360, 3720, 8895));
    // Only index 1 of Check6 is created; Check6(0) does not exist.
    Check6.add(1, check(Frame16, "Check6", 1, 720, 4080, 8535));

    // The parallel-output warnings appear only with modes 3 to 5.
    for (QLabel* l : {Label52, Label53, Label54, Label55})
        l->setVisible(false);
}

void Fahrtregler4_7::verbindeHandler()
{
    // The page buttons ignore the clicked state and pass only their index.
    Command7.connect(&QPushButton::clicked, this, [this](int i, bool) { Command7_Click(i); });
    // toggled fires both for the option turning off and the one turning on; acting only on the one
    // turning on runs the mode logic once per change.
    Option11.connect(&QRadioButton::toggled, this, [this](int i, bool an) {
        if (an)
            Option11_Click(i);
    });
    Option1.connect(&QRadioButton::toggled, this, [this](int i, bool an) {
        if (an)
            Option1_Click(i);
    });
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    // Check3 reacts to every change, ticking and unticking alike.
    Check3.connect(&QCheckBox::toggled, this, [this](int i, bool) { Check3_Click(i); });
    Check6.connect(&QCheckBox::toggled, this, [this](int i, bool) { Check6_Click(i); });
    // The index is copied into a plain variable so the lambda can capture it, since structured
    // bindings cannot be captured before C++20; each box then reports its own index.
    for (const auto& [i, box] : Text16.items()) {
        const int index = i;
        plat::onLostFocus(box, [this, index] { Text16_LostFocus(index); });
    }
    // Upload, download, status, remote and help handlers are connected after the page and mode
    // handlers.
    verbindeUpload();
    verbindeDownload();
    verbindeStatus();
    verbindeRemote();
    verbindeHilfe();
}


// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

void Fahrtregler4_7::Form_Load()
{
    // The language goes first so every text set afterwards appears in the chosen language.
    SetSprache(Grund::Sprache);
    SucheCOMPorts();
    Kennlinienliste();

    // The curve pictures are set up after the curve list is filled.
    Kurven().BilderEinrichten();

    // Closed port: only connecting and the port search are possible.
    PortOffen = false;
    Command2->setEnabled(true);
    Command3->setEnabled(false);
    Command4->setEnabled(false);
    Command6->setEnabled(false);
    Command8->setEnabled(true);
    Command10->setEnabled(false);
    Command9->setEnabled(false);
    Combo1->setEnabled(true);
    // Defaults are loaded while the buttons are in the closed-port state; Check5 is disabled
    // afterwards, so it ends disabled whatever Standardwerte sets.
    Standardwerte();
    Check5->setEnabled(false);

    // Returns to page 0 in case the defaults changed the page.
    Command7_Click(0);

    Akkulisten(Combo3, Combo4);

    // Remote start values are set before Option10 is reset and the reduction lists are filled, and
    // all of this runs before SetzeAnzeige draws the display from the controls.
    Fern().Startwerte();
    plat::setOption(Option10(0), true);
    lese::Reduzierungslisten(Combo5(0), Combo5(1));

    SetzeAnzeige();
    AnzeigeRemoteSetzen();

    // The window opens centred on the screen.
    zentrieren();
}

// ---------------------------------------------------------------------------
// Pages and mode groups
// ---------------------------------------------------------------------------

void Fahrtregler4_7::Command7_Click(int Index)
{
    // Indices 0, 1 and 3 to 7 show the page of the same number; every other index, including 2 and
    // anything outside 0..7, shows page 2.
    const bool eigeneSeite = Index == 0 || Index == 1 || (Index >= 3 && Index <= 7);
    const int seite = eigeneSeite ? Index : 2;
    Seiten.zeige(seite);
}

// Option11 modes are spread over three frames: 0 to 6 and 17 on Frame12, 7 to 13 on Frame13, 14 to
// 16 on Frame15. Radio buttons are only mutually exclusive within their own parent, so the options
// of the other frames are cleared by hand. Clearing only turns options off, and the Option11
// handler acts only on options turning on.
void Fahrtregler4_7::CheckParametereinblendungen(short Laufindex)
{
    auto klaeren = [this](int von, int bis) {
        for (int i = von; i <= bis; ++i)
            plat::setOption(Option11(i), false);
    };
    auto schalten = [](std::initializer_list<QWidget*> ws, bool an) {
        for (QWidget* w : ws)
            w->setEnabled(an);
    };
    // What soft start and power limit use; parallel output stages have neither.
    const std::initializer_list<QWidget*> softstart = {Label35(0), Label35(1), Label46(0), Label46(1),
                                                      Label46(2), Text13,     Text18(0),  Text18(1)};
    const std::initializer_list<QWidget*> hBrueckenFelder = {
        Check7,    Check10,   Label35(0), Label35(1), Label21(1), Label38, Label46(0), Label46(1),
        Label46(2), Text12(0), Text13,     Text14,     Text15,     Text18(0), Text18(1)};
    const std::initializer_list<QWidget*> schaltFelder = {Text16(2), Text16(3), Text16(4), Text16(5),
                                                         Text16(6), Text17(0), Text17(1), Text17(2)};
    const std::initializer_list<QWidget*> warnungen = {Label52, Label53, Label54, Label55};

    // H-bridge modes: Laufindex 0 to 6 or 17.
    if (Laufindex < 7 || Laufindex == 17) {
        // Clears every mode of the Frame13 and Frame15 groups; the clicked mode is never in 7 to
        // 16 here.
        klaeren(7, 16);
        schalten(hBrueckenFelder, true);
        schalten({Text16(0), Text16(1)}, true);
        schalten(schaltFelder, false);
        schalten({Text16(11), Text16(12), Text16(13), Label9(1), Check4(1)}, true);
        // The order matters: softstart was just enabled as part of hBrueckenFelder and is disabled
        // again here. For mode 4, Text13 is enabled and then disabled, and the four warning labels
        // appear.
        if (Laufindex >= 3 && Laufindex <= 5) {
            for (QWidget* w : warnungen)
                w->setVisible(true);
            schalten(softstart, false);
        } else {
            for (QWidget* w : warnungen)
                w->setVisible(false);
            schalten(softstart, true);
            schalten({Label9(1), Check4(1)}, true);
        }
    } else {
        // Switch modes: clears all of Frame12, including mode 17.
        klaeren(0, 6);
        klaeren(17, 17);
        schalten({Label9(1), Check4(1)}, false);
        // Modes 7 to 13 clear the Duo group 14 to 16, and modes 14 to 16 clear 7 to 13. For mode
        // 15, options 0 to 13 and 17 end up cleared.
        if (Laufindex <= 13 || Laufindex >= 17)
            klaeren(14, 16);
        else
            klaeren(7, 13);
        // The H-bridge fields and the mode 5 time box are disabled, and the switch fields take
        // over.
        schalten(hBrueckenFelder, false);
        schalten({Text16(1)}, false);
        schalten(schaltFelder, true);
        for (QWidget* w : warnungen)
            w->setVisible(false);
    }
}

void Fahrtregler4_7::Option11_Click(int Index)
{
    CheckParametereinblendungen(short(Index));
}

void Fahrtregler4_7::Option1_Click(int Index)
{
    // Option1 holds indices 0 and 1, and each becomes the drive mode directly; the display
    // refreshes on every call.
    if (Index < 2)
        Steuerungsart = short(Index);
    SetzeAnzeige();
}

void Fahrtregler4_7::Check2_Click()
{
    // The tick state becomes the factory-state flag before the display refreshes.
    Auslieferzustand = Check2->isChecked();
    SetzeAnzeige();
}

void Fahrtregler4_7::Check3_Click(int Index)
{
    // Index 0 uses Combo5(0) with "50%"; any other index uses Combo5(1) with " 0%", leading space
    // included. An existing text is never overwritten.
    QComboBox* c = Combo5(Index == 0 ? 0 : 1);
    if (c->currentText().isEmpty())
        plat::setComboText(c, Index == 0 ? QStringLiteral("50%") : QStringLiteral(" 0%"));
}

void Fahrtregler4_7::Check6_Click(int)
{
    // The tick is read when the records are built.
}

void Fahrtregler4_7::Text16_LostFocus(int Index)
{
    // Modes 1 and 5 share one time limit: the two boxes stay equal.
    if (Index == 0)
        Text16(1)->setText(Text16(0)->text());
    else if (Index == 1)
        Text16(0)->setText(Text16(1)->text());
}

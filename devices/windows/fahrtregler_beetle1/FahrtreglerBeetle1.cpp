/*
 * Builds the Beetle 1 controller window and forwards its events. The constructor first creates the
 * fixed area and five pages of controls, then registers the frames of each page, sets the German
 * texts and connects the handlers. It then gives the port, status and download controls to
 * richteEin. Form_Load fills the lists, resets the parameter variables to factory-state values and
 * draws them with SetzeAnzeige. Remote, battery and curve work is forwarded to a Fernsteuerung, a
 * Spannungsueberwachung and a Kurvenseite. Each is created on its first use and kept in m_fern,
 * m_akku or m_kurven.
 */
#include "devices/windows/fahrtregler_beetle1/FahrtreglerBeetle1.h"
#include "devices/pages/Akkuseite.h"
#include "devices/chassis/Leseregeln.h"
#include "devices/pages/Fernsteuerung.h"

#include "app/core/Grund.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/chassis/Bilder.h"
#include "devices/windows/fahrtregler_beetle1/TexteBeetle1.h"
#include "platform/Clock.h"
#include "platform/Twips.h"

#include <QFrame>

using namespace ctl;

FahrtreglerBeetle1::FahrtreglerBeetle1(QWidget* parent)
    : Geraetefenster(TexteBeetle1(), parent)
{
    uebernehmeVariablen<ParameterBeetle1, Sollkurve>(this);
    // The size is given in the same units as the control positions below.
    fensterform(QStringLiteral("FahrtreglerBeetle1"), 12690, 9090);

    // All controls must exist before Seiten, the text table and the handlers refer to them.
    erzeugeFesterBereich();
    erzeugeMotorseite();
    erzeugeAkkuseite();
    erzeugeRemoteseite();
    erzeugeZusatzseite();
    erzeugeMonoblockseite();
    // Each frame belongs to a page number: page 0 shows Frame3, Frame4, Frame5 and Frame7
    // together, and pages 1 to 4 show one frame each. Command7_Click chooses among these numbers.
    Seiten.add({
        {Frame3, 0}, {Frame4, 0}, {Frame5, 0}, {Frame7, 0},
        {Frame6, 1}, {Frame9, 2}, {Frame11, 3}, {Frame12, 4},
    });

    // The design texts are the German column.
    sprache::setzeTexte(this, TexteBeetle1(), sprache::Deutsch);
    // These two captions are set after setzeTexte, so they replace whatever the table gave these
    // controls.
    Command7(1)->setText(QString::fromUtf8("Akku-Spannungsüberwachung"));
    Frame3->setTitle(QStringLiteral(" Funktion Motorsteuerung / Servoeinstellung "));
    // The motor page is shown first. The call is direct, so it does not depend on a connected
    // signal.
    Command7_Click(0);
    // Connecting only now keeps the default checks made during creation (Option1, Option11,
    // Check2) from firing handlers before Form_Load has set the variables.
    verbindeHandler();

    // The three port lists match the start state in Form_Load. While the port is closed, Combo1,
    // Command2 and Command8 are usable and Command3, Command6, Command10 and Command9 are not.
    // Command4 is switched off again on disconnect.
    Einrichtung e;
    e.statusLabel = Label7;
    e.kennungLabel = Label2;
    e.datumLabel = Label3;
    e.download = Command4;
    // Entries are appended; only an entry that starts afresh carries the
    // heading, and labels are never cut into pieces.
    e.status.kopf = StatusWindow::Gestalt::Kopf::NurBeimLoeschen;
    e.status.teilen = false;
    e.port.Combo1 = Combo1;
    e.port.getrenntAktiv = {Combo1, Command2, Command8};
    e.port.verbundenAktiv = {Command3, Command6, Command10, Command9};
    e.port.beimTrennenAus = {Command4};
    e.suche = Command8;
    e.verbinden = Command2;
    e.trennen = Command6;
    e.abbruch = Command1;
    richteEin(e, &Image3);
}

FahrtreglerBeetle1::~FahrtreglerBeetle1() = default;

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void FahrtreglerBeetle1::erzeugeFesterBereich()
{
    // The argument pattern is parent, name, array index, caption, left, top, width, height. An
    // index of -1 marks a single control, and a non-negative index makes it a member of the named
    // control array.
    Label1 = label(this, "Label1", -1, QString(), 120, 120, 12435, 615);

    Frame1 = frame(this, "Frame1", -1, QString(), 120, 840, 3015, 1575);
    Combo1 = combo(Frame1, "Combo1", -1, 240, 360, 1335);
    Command8 = command(Frame1, "Command8", -1, QString(), 1680, 360, 1215, 375);
    Label2 = label(Frame1, "Label2", -1, QString(), 120, 840, 2775, 255, Qt::AlignHCenter | Qt::AlignTop);
    Label3 = label(Frame1, "Label3", -1, QString(), 120, 1080, 2775, 255, Qt::AlignHCenter | Qt::AlignTop);

    // Only indices 0 and 2 of Image3 are filled. Index 1 stays empty.
    Image3.add(0, neu<plat::ClickImage>(this, "Image3", 0, 3360, 840, 900, 540));
    Image3.add(2, neu<plat::ClickImage>(this, "Image3", 2, 4560, 840, 900, 540));
    Image3(0)->setPicture(BildFlaggeDeutsch());
    Image3(2)->setPicture(BildFlaggeBritisch());

    Frame2 = frame(this, "Frame2", -1, QString(), 3240, 1440, 3495, 975);
    Check2 = check(Frame2, "Check2", -1, 120, 240, 3255);
    // Checked from the start, matching Auslieferzustand being true after Form_Load.
    Check2->setChecked(true);
    Label5 = label(Frame2, "Label5", -1, QString(), 360, 540, 3015);

    Frame8 = frame(this, "Frame8", -1, QString(), 6840, 840, 2775, 1575);
    Option5.add(0, option(Frame8, "Option5", 0, 120, 240, 1335));
    Option5.add(1, option(Frame8, "Option5", 1, 1515, 240, 1155));
    Option5(0)->setChecked(true);
    Image2 = neu<plat::ClickImage>(Frame8, "Image2", -1, 240, 600, 2160, 720);
    Image2->setPicture(BildEmpfaenger());

    Command2 = command(this, "Command2", -1, QString(), 9840, 840, 2715, 375);
    Command3 = command(this, "Command3", -1, QString(), 9840, 1440, 2715, 375);
    Command4 = command(this, "Command4", -1, QString(), 9840, 2040, 2715, 375);
    Command6 = command(this, "Command6", -1, QString(), 9840, 2640, 2715, 375);

    Label7 = statusanzeige(this, "Label7", 9840, 3240, 2715, 5295);

    Command1 = command(this, "Command1", -1, QString(), 9840, 8640, 2715, 375);

    // Page buttons: the motor page large on the left, the others in two rows.
    Command7.add(0, command(this, "Command7", 0, QString(), 120, 2520, 2895, 615));
    Command7.add(1, command(this, "Command7", 1, QString(), 3240, 2520, 3135, 255));
    Command7.add(2, command(this, "Command7", 2, QString(), 3240, 2880, 3135, 255));
    Command7.add(3, command(this, "Command7", 3, QString(), 6480, 2520, 3135, 255));
    // Only this page button gets a fixed caption here. Buttons 0 to 3 take theirs from the text
    // table, and button 1 is overwritten in the constructor.
    Command7.add(4, command(this, "Command7", 4, QStringLiteral("Motorenbeschaltung / Monoblock"), 6480, 2880,
                            3135, 255));
}

void FahrtreglerBeetle1::erzeugeMotorseite()
{
    const QString strich = QStringLiteral("/");

    // Drive function, pulsed brake, servo and cross mixer.
    Frame3 = frame(this, "Frame3", -1, QString(), 120, 3360, 9495, 2415);
    Option1.add(0, option(Frame3, "Option1", 0, 240, 240, 3855));
    Option1.add(1, option(Frame3, "Option1", 1, 240, 480, 3855));
    Check1 = check(Frame3, "Check1", -1, 240, 840, 3855);
    Check4 = check(Frame3, "Check4", -1, 240, 1080, 3855);
    Check9 = check(Frame3, "Check9", -1, 240, 1320, 3855);
    Label9 = label(Frame3, "Label9", -1, QString(), 240, 1740, 2235);
    Text3 = text(Frame3, "Text3", -1, QStringLiteral("0"), 2520, 1710);
    Label14 = label(Frame3, "Label14", -1, QString(), 240, 2040, 2235);
    Text4 = text(Frame3, "Text4", -1, QStringLiteral("3"), 2520, 2010);
    Label32 = label(Frame3, "Label32", -1, QStringLiteral("Servo-Verfahrweg:"), 3240, 1740, 1575);
    Combo7 = combo(Frame3, "Combo7", -1, 4860, 1680, 1695);
    Label35 = label(Frame3, "Label35", -1, QStringLiteral("Servo-Nullpunkt:"), 3240, 2040, 1575);
    Combo8 = combo(Frame3, "Combo8", -1, 4860, 2010, 855);
    Label40 = label(Frame3, "Label40", -1, QString(), 4320, 240, 2655, 1095);
    schrift(Label40, 8.25, true);
    // Stays hidden until a Monoblock mode above 0 is chosen (Option11_Click, SetzeAnzeige).
    Label40->setVisible(false);

    Text8 = text(Frame3, "Text8", -1, QStringLiteral("0"), 7200, 240, 480);
    Label16 = label(Frame3, "Label16", -1, strich, 7680, 240, 120, 255, Qt::AlignHCenter | Qt::AlignTop);
    Text9 = text(Frame3, "Text9", -1, QStringLiteral("75"), 7800, 240, 480);
    Label15 = label(Frame3, "Label15", -1, QStringLiteral("100/100"), 8520, 240, 675);
    Check8 = check(Frame3, "Check8", -1, 7200, 720, 915);
    Text10 = text(Frame3, "Text10", -1, QStringLiteral("-50"), 7200, 1320, 480);
    Label17 = label(Frame3, "Label17", -1, strich, 7680, 1320, 120, 255, Qt::AlignHCenter | Qt::AlignTop);
    Text6 = text(Frame3, "Text6", -1, QStringLiteral("50"), 7800, 1320, 480);
    // Text6 is display only; the other mixer boxes are enabled or disabled by SetzeAnzeige.
    Text6->setReadOnly(true);
    Image1 = neu<plat::ClickImage>(Frame3, "Image1", -1, 8400, 600, 960, 960);
    Image1->setPicture(BildKreuzmischer());
    Text7 = text(Frame3, "Text7", -1, QStringLiteral("4"), 8760, 1800, 255, 285);

    // Motor curves.
    Frame4 = frame(this, "Frame4", -1, QString(), 120, 5880, 5775, 3135);
    Label4 = label(Frame4, "Label4", -1, QString(), 240, 300, 495);
    Combo2 = combo(Frame4, "Combo2", -1, 720, 240, 3135);
    Label10 = label(Frame4, "Label10", -1, QString(), 120, 660, 360);
    Picture1 = neu<plat::PictureBox>(Frame4, "Picture1", -1, 480, 660, 2200, 1700);
    Label11 = label(Frame4, "Label11", -1, QString(), 3120, 660, 240);
    Picture2 = neu<plat::PictureBox>(Frame4, "Picture2", -1, 3360, 660, 2200, 1700);
    Check5 = check(Frame4, "Check5", -1, 2700, 1320, 615, 255, QStringLiteral(" =>"));
    Command5 = command(Frame4, "Command5", -1, QString(), 480, 2520, 2295, 375);
    Label6 = label(Frame4, "Label6", -1, QString(), 3360, 2520, 2295, 375);

    // Motor frequency.
    Frame5 = frame(this, "Frame5", -1, QString(), 6000, 5880, 3615, 1035);
    // Three rows 240 apart, at tops 240, 480 and 720.
    for (int i = 0; i < 3; ++i)
        Option3.add(i, option(Frame5, "Option3", i, 240, 240 + 240 * i, 3255));
    // The middle frequency option matches Motorfrequenz = 1 set in Form_Load.
    Option3(1)->setChecked(true);

    // Live receiver, motor and battery values.
    Frame7 = frame(this, "Frame7", -1, QString(), 6000, 7020, 3615, 1995);
    const int links = 1500, wert = 495, trenner = 120;
    // Lays out three right-aligned value labels, 495 wide, separated by 120-wide "/" labels. The
    // separators go through QLabel** because they are single members, not array entries. From
    // links = 1500 the values sit at 1500, 2115 and 2730 and the slashes at 1995 and 2610, so the
    // row ends at 3225.
    auto reihe = [&](int top, plat::ControlArray<QLabel>& werte, const char* name, int erster,
                     QLabel** strich1, const char* name1, QLabel** strich2, const char* name2) {
        int x = links;
        QLabel** striche[] = {strich1, strich2};
        const char* namen[] = {name1, name2};
        // The value labels get array indices erster, erster+1 and erster+2.
        for (int i = 0; i < 3; ++i) {
            werte.add(erster + i, label(Frame7, name, erster + i, QStringLiteral("0"), x, top, wert, 255,
                                        Qt::AlignRight | Qt::AlignTop));
            x += wert;
            if (i < 2) {
                *striche[i] = label(Frame7, namen[i], -1, strich, x, top, trenner, 255,
                                    Qt::AlignHCenter | Qt::AlignTop);
                x += trenner;
            }
        }
    };
    Label18.add(0, label(Frame7, "Label18", 0, QString(), 120, 240, 1380));
    // Label20 indices 0..2 fill this row. Indices 3..7 are added below on the row at top 720.
    reihe(240, Label20, "Label20", 0, &Label23, "Label23", &Label25, "Label25");
    Label19 = label(Frame7, "Label19", -1, QString(), 120, 480, 1380);
    // Label36 takes indices 0..2 here; index 3 is added on the Monoblock page.
    reihe(480, Label36, "Label36", 0, &Label24, "Label24", &Label31, "Label31");
    Label18.add(1, label(Frame7, "Label18", 1, QString(), 120, 720, 1380));
    // Five narrower labels, 400 wide, continue the Label20 array at lefts 1500, 1900, 2300, 2700
    // and 3100.
    for (int i = 3; i < 8; ++i)
        Label20.add(i, label(Frame7, "Label20", i, QStringLiteral("0"), links + 400 * (i - 3), 720, 400, 255,
                             Qt::AlignRight | Qt::AlignTop));
    Label8 = label(Frame7, "Label8", -1, QStringLiteral("Akku:"), 120, 1020, 1380);
    Label26 = label(Frame7, "Label26", -1, QStringLiteral("0.0"), links, 1020, 615, 255,
                    Qt::AlignRight | Qt::AlignTop);
    Label27 = label(Frame7, "Label27", -1, QString(), links + 660, 1020, 435);
    Command10 = command(Frame7, "Command10", -1, QString(), links, 1440, 1935, 375);
}

void FahrtreglerBeetle1::erzeugeAkkuseite()
{
    Frame6 = frame(this, "Frame6", -1, QString(), 120, 3360, 9495, 3615);
    Label12 = label(Frame6, "Label12", -1, QString(), 240, 300, 9015, 495);
    Option2.add(0, option(Frame6, "Option2", 0, 240, 960, 9015));
    Option2.add(1, option(Frame6, "Option2", 1, 240, 1260, 9015));
    Option2(0)->setChecked(true);

    Label13 = label(Frame6, "Label13", -1, QString(), 240, 1800, 2895, 495);
    Combo3 = combo(Frame6, "Combo3", -1, 3240, 1740, 1215);
    Combo4 = combo(Frame6, "Combo4", -1, 4560, 1740, 855);
    // Label21 gets indices 0 and 4 here and 3 and 2 in the loop below. Index 1 is never created.
    Label21.add(0, label(Frame6, "Label21", 0, QString(), 5640, 1800, 1335));
    Label22 = label(Frame6, "Label22", -1, QStringLiteral("0.0"), 6975, 1800, 615, 255,
                    Qt::AlignRight | Qt::AlignTop);
    Label28.add(0, label(Frame6, "Label28", 0, QStringLiteral("V"), 7680, 1800, 735));
    Label21.add(4, label(Frame6, "Label21", 4, QString(), 5640, 2100, 1335));
    Label29 = label(Frame6, "Label29", -1, QStringLiteral("0.0"), 6975, 2100, 615, 255,
                    Qt::AlignRight | Qt::AlignTop);
    Label28.add(1, label(Frame6, "Label28", 1, QStringLiteral("V"), 7680, 2100, 735));

    // Row 0 at top 2640 uses Label21(3) and Label28(2), and row 1 at top 3060 uses Label21(2) and
    // Label28(3). Text1, Check3 and Combo5 take the row index 0 or 1 itself.
    const struct {
        int index, top, grenzeLabel;
    } reihen[] = {{0, 2640, 3}, {1, 3060, 2}};
    for (const auto& r : reihen) {
        // Labels are set 30 lower and check boxes 15 lower than the text boxes of the same row, so
        // their text lines up.
        Label21.add(r.grenzeLabel, label(Frame6, "Label21", r.grenzeLabel, QString(), 240, r.top + 30, 1455));
        Text1.add(r.index, text(Frame6, "Text1", r.index, QString(), 1800, r.top, 615, 285));
        Label28.add(2 + r.index, label(Frame6, "Label28", 2 + r.index, QString(), 2475, r.top + 30, 615));
        Check3.add(r.index, check(Frame6, "Check3", r.index, 3120, r.top + 15, 3555));
        Combo5.add(r.index, combo(Frame6, "Combo5", r.index, 6780, r.top, 855));
    }
}

void FahrtreglerBeetle1::erzeugeRemoteseite()
{
    Frame9 = frame(this, "Frame9", -1, QString(), 120, 3360, 9495, 4695);
    Label30 = label(Frame9, "Label30", -1, QString(), 240, 240, 9015, 855);
    Option6.add(0, option(Frame9, "Option6", 0, 240, 1140, 9015));
    Option6.add(1, option(Frame9, "Option6", 1, 240, 1380, 9015));
    Option6(0)->setChecked(true);

    // The three channels are built alike. The pointer tables let one loop fill three separate
    // option arrays and three single text-box members.
    plat::ControlArray<QRadioButton>* richtungen[3] = {&Option7, &Option8, &Option9};
    const char* richtungsNamen[3] = {"Option7", "Option8", "Option9"};
    QLineEdit** prozent[3] = {&Text2, &Text5, &Text11};
    const char* prozentNamen[3] = {"Text2", "Text5", "Text11"};
    for (int k = 0; k < 3; ++k) {
        // Channel frames sit 720 apart, at tops 1740, 2460 and 3180. All three carry the name
        // "Frame10" with index k.
        QGroupBox* f = frame(Frame9, "Frame10", k, QString(), 240, 1740 + 720 * k, 8895, 615);
        Frame10.add(k, f);
        auto* s = neu<QScrollBar>(f, "HScroll1", k, 1080, 240, 3255, 255);
        s->setOrientation(Qt::Horizontal);
        // Each slider starts at Fernsteuerung::Neutralwert, inside its range of 61..129.
        s->setRange(61, 129);
        s->setValue(Fernsteuerung::Neutralwert);
        HScroll1.add(k, s);
        for (int i = 0; i < 3; ++i)
            richtungen[k]->add(i, option(f, richtungsNamen[k], i, 4560 + 1200 * i, 240, 1095));
        (*richtungen[k])(1)->setChecked(true);
        *prozent[k] = text(f, prozentNamen[k], -1, QStringLiteral("0"), 8160, 240, 615);
    }

    Label33 = label(Frame9, "Label33", -1, QString(), 240, 4020, 3495, 495);
    Combo6 = combo(Frame9, "Combo6", -1, 3840, 3960, 735);
    Label34 = label(Frame9, "Label34", -1, QString(), 4680, 4020, 495);
    Command9 = command(Frame9, "Command9", -1, QString(), 6480, 3960, 2655, 375);
}

void FahrtreglerBeetle1::erzeugeZusatzseite()
{
    Frame11 = frame(this, "Frame11", -1,
                    QString::fromUtf8(" Zusatzfunktionen der Empfängerkanäle 7 und 8 "), 120, 3360, 9495, 3495);
    const char* texte[4] = {
        "keine Zusatzfunktion",
        "Empfängerkanal 7 bewirkt Vertauschung der Fahrt- und Lenkrichtungen (Anwendung bei Fahrt des Bots "
        "auf dem Rücken)",
        "Empfängerkanal 8 ist Lenkungseingang bei Rückwärtsfahrt (Verwendung bei Gyroskop des Lenksignals auf "
        "Empfängerkanal 1 für Vorwärtsfahrt)",
        "Beide Funktionalitäten (Empf.-Kanal 7 für Fahrt-/Lenkrichtungstausch und Empf.-Kanal 8 für Lenkung "
        "bei Rückwärtsfahrt) gleichzeitig aktiv.",
    };
    // The first option is one line high; the three longer texts get the taller 435 height.
    const int oben[4] = {360, 720, 1260, 1800};
    const int hoehe[4] = {255, 435, 435, 435};
    for (int i = 0; i < 4; ++i) {
        // The option index is the value of FunktionZusatzkanal. SetzeAnzeige selects index 1..3
        // for the values 1..3 and index 0 for any other value.
        Option10.add(i, option(Frame11, "Option10", i, 240, oben[i], 9015, hoehe[i], QString::fromUtf8(texte[i])));
    }
    Option10(0)->setChecked(true);
    Label37 = label(Frame11, "Label37", -1,
                    QString::fromUtf8("Hinweis: Mit einer Zusatzfunktion werden die Empfängereingänge 7 und 8, "
                                      "die für die zusätzliche Waffen-Baugruppe vorgesehen sind, von der "
                                      "Grundbaugruppe verwendet. Sie stehen dann der Waffen-Baugruppe nicht "
                                      "mehr zur Verfügung."),
                    240, 2520, 9015, 615);
}

void FahrtreglerBeetle1::erzeugeMonoblockseite()
{
    Frame12 = frame(this, "Frame12", -1, QString(), 120, 3360, 9495, 3615);
    Label39 = label(Frame12, "Label39", -1, QString(), 240, 300, 9015, 855);
    // Label36(3) is the last entry of the array started on the live value row of the motor page.
    Label36.add(3, label(Frame12, "Label36", 3, QString(), 240, 1320, 975));
    schrift(Label36(3), 8.25, true);
    Label38 = label(Frame12, "Label38", -1, QString(), 1200, 1320, 8055, 675);
    for (int i = 0; i < 3; ++i)
        Option11.add(i, option(Frame12, "Option11", i, 240, 2280 + 360 * i, 9015));
    Option11(0)->setChecked(true);
}

void FahrtreglerBeetle1::verbindeHandler()
{
    Command7.connect(&QPushButton::clicked, this, [this](int i, bool) { Command7_Click(i); });
    // toggled fires for the option turning off as well as the one turning on. Filtering on an lets
    // the click handler run once, for the newly chosen index.
    Option1.connect(&QRadioButton::toggled, this, [this](int i, bool an) {
        if (an)
            Option1_Click(i);
    });
    Option11.connect(&QRadioButton::toggled, this, [this](int i, bool an) {
        if (an)
            Option11_Click(i);
    });
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Check8, &QCheckBox::toggled, this, [this] { Check8_Click(); });
    // Runs on both checking and unchecking, since Check3_Click only fills an empty reduction box.
    Check3.connect(&QCheckBox::toggled, this, [this](int i, bool) { Check3_Click(i); });
    plat::onLostFocus(Text10, [this] { Text10_LostFocus(); });
    plat::onLostFocus(Combo3, [this] { Combo3_LostFocus(); });
    plat::onLostFocus(Combo4, [this] { Combo4_LostFocus(); });
    // Fires on every edit of the cell count text, not only when the box loses focus.
    connect(Combo4, &QComboBox::editTextChanged, this, [this] { Combo4_Change(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    // Sliders, direction buttons, percent boxes and local/remote.
    Fern().verbinde(this);
}

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

void FahrtreglerBeetle1::Form_Load()
{
    // The language is set first, so the following list and picture setup work with the chosen
    // texts.
    SetSprache(Grund::Sprache);
    SucheCOMPorts();
    Kurven().Kennlinienliste();
    // Pending events are processed between building the curve list and setting up the curve
    // pictures.
    plat::DoEvents();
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

    // Factory-state defaults. SetzeAnzeige draws them at the end of loading, and with
    // Auslieferzustand true it also locks the editable fields.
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

    Check5->setEnabled(false);
    Command7_Click(0);

    // Akkulisten fills the battery type and cell count boxes.
    Akkulisten(Combo3, Combo4);

    plat::clearCombo(Combo7);
    // The leading digit of each entry is the ServoVerfahrweg code 0..4.
    plat::addItems(Combo7, {QStringLiteral("0 Standard"), QStringLiteral("1 Faktor 1.12"),
                            QStringLiteral("2 Faktor 1.25"), QStringLiteral("3 Faktor 1.37"),
                            QStringLiteral("4 Faktor 1.50")});
    plat::setComboText(Combo7, QStringLiteral("0 Standard"));

    // The servo offsets -10 .. +10, each with one trailing blank.
    QStringList nullpunkte;
    // 21 entries from -10 to +10. For example, -3 gives "-3 ", 0 gives " 0 " and 5 gives "+5 ".
    for (int n = -10; n <= 10; ++n)
        nullpunkte << (n < 0 ? QStringLiteral("%1 ").arg(n)
                             : n == 0 ? QStringLiteral(" 0 ") : QStringLiteral("+%1 ").arg(n));
    plat::clearCombo(Combo8);
    plat::addItems(Combo8, nullpunkte);
    plat::setComboText(Combo8, QStringLiteral(" 0 "));

    Fern().Startwerte();
    // Reduzierungslisten fills the two reduction boxes used by the battery page rows.
    lese::Reduzierungslisten(Combo5(0), Combo5(1));
    VoltProStufe = recordsBeetle1::VoltProStufe;

    SetzeAnzeige();
    AnzeigeRemoteSetzen();

    zentrieren();
}

// ---------------------------------------------------------------------------
// Pages and mode groups
// ---------------------------------------------------------------------------

void FahrtreglerBeetle1::Command7_Click(int Index)
{
    // Buttons 0, 1, 3 and 4 show the page of the same number. Index 2, or any other index, shows
    // page 2, the remote page.
    const bool eigeneSeite = Index == 0 || Index == 1 || Index == 3 || Index == 4;
    Seiten.zeige(eigeneSeite ? Index : 2);
}

void FahrtreglerBeetle1::Option1_Click(int Index)
{
    // Index 0 or 1 becomes the drive mode. In tank steering (Index 0) the stored value is then 0,
    // so SetzeAnzeige disables the receiver type options through its (Steuerungsart & 15) != 0
    // test.
    Steuerungsart = short(Index);
    SetzeAnzeige();
}

void FahrtreglerBeetle1::Option11_Click(int Index)
{
    // Monoblock modes 1 and 2 show the hint label; mode 0 hides it.
    Label40->setVisible(Index > 0);
}

void FahrtreglerBeetle1::Check2_Click()
{
    // Checked means factory state. SetzeAnzeige then locks the parameter controls but keeps their
    // values.
    Auslieferzustand = Check2->isChecked();
    SetzeAnzeige();
}

void FahrtreglerBeetle1::Check8_Click()
{
    // The check box is inverted: checked means the "Default" mixer, so the cross mixer counts as
    // active only while it is unchecked. SetzeAnzeige writes it back the same way.
    KreuzmischerAktiv = !Check8->isChecked();
    SetzeAnzeige();
}

void FahrtreglerBeetle1::Check3_Click(int Index)
{
    // Row 0 uses Combo5(0); any other index uses Combo5(1).
    QComboBox* c = Combo5(Index == 0 ? 0 : 1);
    // Only an empty box gets a start value: "50%" for row 0, " 0%" for row 1.
    if (c->currentText().isEmpty())
        plat::setComboText(c, Index == 0 ? QStringLiteral("50%") : QStringLiteral(" 0%"));
}

void FahrtreglerBeetle1::Text10_LostFocus()
{
    // A doubled minus sign ("--50") loses one before the box is corrected.
    const QString t = Text10->text();
    // Only one leading minus is removed, so "---5" becomes "--5". The curve page's handler then
    // checks the box.
    if (t.size() >= 2 && t.startsWith(QStringLiteral("--")))
        Text10->setText(t.mid(1));
    Kurven().Text10_LostFocus();
}

// ---------------------------------------------------------------------------
// Remote page
// ---------------------------------------------------------------------------

Fernsteuerung& FahrtreglerBeetle1::Fern()
{
    // Made on first use. The constructor's call through verbindeHandler creates it, after all
    // remote controls exist.
    if (!m_fern) {
        Fernsteuerung::Steuerung s;
        // Channel k ties slider k, its direction options, its percent box and the matching
        // RemoteWert and RemoteRichtung variables together.
        s.kanaele = {
            {HScroll1(0), &Option7, Text2, &RemoteWert1, &RemoteRichtung1},
            {HScroll1(1), &Option8, Text5, &RemoteWert2, &RemoteRichtung2},
            {HScroll1(2), &Option9, Text11, &RemoteWert3, &RemoteRichtung3},
        };
        s.betrieb = &Option6;
        s.gueltigkeit = Combo6;
        // All three channel frames and the percent boxes, the validity box and its labels are
        // collected into nurImRemotebetrieb.
        for (const auto& [i, f] : Frame10.items())
            s.nurImRemotebetrieb << f;
        s.nurImRemotebetrieb << Text2 << Text5 << Text11 << Label33 << Label34 << Combo6;
        s.senden = Command9;
        s.remoteBetrieb = &RemoteBetrieb;
        m_fern = std::make_unique<Fernsteuerung>(s);
    }
    return *m_fern;
}

void FahrtreglerBeetle1::AnzeigeRemoteSetzen() { Fern().AnzeigeRemoteSetzen(); }
// Each forwarder passes the index through unchanged. The three direction arrays become channels 0,
// 1 and 2.
void FahrtreglerBeetle1::Option6_Click(int Index) { Fern().betriebGewaehlt(Index); }
void FahrtreglerBeetle1::HScroll1_Change(int Index) { Fern().reglerGeaendert(Index); }
void FahrtreglerBeetle1::Option7_Click(int Index) { Fern().richtungGewaehlt(0, Index); }
void FahrtreglerBeetle1::Option8_Click(int Index) { Fern().richtungGewaehlt(1, Index); }
void FahrtreglerBeetle1::Option9_Click(int Index) { Fern().richtungGewaehlt(2, Index); }
void FahrtreglerBeetle1::Text2_LostFocus() { Fern().prozentVerlassen(0); }
void FahrtreglerBeetle1::Text5_LostFocus() { Fern().prozentVerlassen(1); }
void FahrtreglerBeetle1::Text11_LostFocus() { Fern().prozentVerlassen(2); }

// ---------------------------------------------------------------------------
// Battery page
// ---------------------------------------------------------------------------

Spannungsueberwachung& FahrtreglerBeetle1::Akku()
{
    if (!m_akku) {
        // Leaving the type box frees no monitor option in this window.
        Akkuanzeige a = Akkusteuerung(Combo3, Combo4, Text1(0), Text1(1), Label29, Label22, {},
                                          [this] { return Meldung(1); });
        // The monitor works on the window's own battery variables through its Akkudaten base. Its
        // messages come from Meldung(1).
        m_akku = std::make_unique<Spannungsueberwachung>(recordsBeetle1::AkkutabelleBeetle1(),
                                                         static_cast<Akkudaten&>(*this), a);
    }
    return *m_akku;
}

void FahrtreglerBeetle1::Combo3_LostFocus() { Akku().Combo3_LostFocus(); }
void FahrtreglerBeetle1::Combo4_Change() { Akku().SelektZellenzahl(); }
void FahrtreglerBeetle1::Combo4_LostFocus() { Akku().Combo4_LostFocus(); }

// ---------------------------------------------------------------------------
// Curves
// ---------------------------------------------------------------------------

Kurvenseite& FahrtreglerBeetle1::Kurven()
{
    if (!m_kurven) {
        // Made on first use, during Form_Load's Kennlinienliste call. It works on the window
        // itself, using recordsBeetle1::Prozentregel for percent values.
        m_kurven = Standardkurvenseite(*this, recordsBeetle1::Prozentregel);
    }
    return *m_kurven;
}

void FahrtreglerBeetle1::Command5_Click() { Kurven().Command5_Click(); }
void FahrtreglerBeetle1::BerechneKreuzmischer() { Kurven().BerechneKreuzmischer(); }

// Reached from the end of SetzeAnzeige, so every redraw of the parameters also redraws the curve.
void FahrtreglerBeetle1::SetzeKennlinie() { Kurven().SetzeKennlinie(); }

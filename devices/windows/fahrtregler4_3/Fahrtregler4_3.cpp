/*
 * Builds the parameter window of the 4_3 controller and connects its controls to the handlers. The
 * constructor creates the fixed area and four page frames, registers each frame with its page in
 * Seiten, applies the German texts and shows page 0. It connects the handlers only after that, so
 * the default selections made while the pages are created run no handler. Form_Load searches the
 * ports, loads the curves, resets the drive variables and fills the controls through SetzeAnzeige,
 * which uses Parametersteuerung to disable or enable the parameter controls as the factory state
 * demands.
 */
#include "devices/windows/fahrtregler4_3/Fahrtregler4_3.h"

#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/windows/fahrtregler4_3/Texte4_3.h"
#include "platform/Twips.h"

#include <QFrame>

using namespace ctl;

namespace {
// Places of the controls in twips, on the grid the device windows share.
constexpr int Fensterbreite = 12690;
constexpr int Fensterhoehe = 9090;
constexpr int SeitenOben = 3000; // the page frames start below the page buttons
constexpr int Seitenbreite = 9495;

} // namespace

Fahrtregler4_3::Fahrtregler4_3(QWidget* parent)
    : Geraetefenster(Texte4_3(), parent)
{
    uebernehmeVariablen<Parameter4_3, Sollkurve>(this);
    fensterform(QStringLiteral("Fahrtregler4_3"), Fensterbreite, Fensterhoehe);

    erzeugeFesterBereich();
    erzeugeSeite0();
    erzeugeSeite1();
    erzeugeSeite2();
    erzeugeSeite3();
    // The page builders above must run first, because these frames are taken here: Frame3, Frame4
    // and Frame5 on page 0, Frame6 on page 1, Frame7 on page 2 and Frame8 on page 3.
    Seiten.add({
        {Frame3, 0}, {Frame4, 0}, {Frame5, 0}, {Frame6, 1}, {Frame7, 2}, {Frame8, 3},
    });

    familie7::nurDeutsch(*this, Texte4_3());
    Label1->setText(familie7::beschreibung(QStringLiteral("4_3")));
    // Page 0 is shown before any handler is connected; Form_Load shows it again through
    // Command7_Click(0).
    Seiten.zeige(0);
    // Connected last, so the setChecked calls in the page builders on Option1(3), Option2(0) and
    // Option5(0) run no click handler.
    verbindeHandler();

    Einrichtung e = Standardeinrichtung(Label7, Label2, Label3, Combo1, Command1, Command2, Command3, Command4,
                                        Command6, Command8);
    // Set after Standardeinrichtung, so the status area takes the family status form with message
    // 0, whatever that call put there.
    e.status = familie7::statusform(Meldung(0), false);
    richteEin(e);
}

Fahrtregler4_3::~Fahrtregler4_3() = default;

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void Fahrtregler4_3::erzeugeFesterBereich()
{
    // After name, index and text come left, top, width and height in twips; Label1 spans nearly
    // the full 12690-twip width and is filled in the constructor.
    Label1 = label(this, "Label1", -1, QString(), 120, 120, 12255, 615);

    Command8 = familie7::portrahmen(*this, this, {120, 840, 3015, 1575}, 240, 1335, "Command8", 1680, 1215, 840, 240);

    familie7::werksrahmen(*this, this, {3240, 840, 3495, 1575}, 360);
    Label5 = label(Frame2, "Label5", -1, QString(), 360, 720, 3015, 435);

    familie7::knopfspalte(*this, this, 9840, 840, 600, 2655, {9840, 3240, 2655, 5295}, {9840, 8640, 2655, 375});

    // Four page buttons 2400 twips apart: button 3 starts at 120 + 7200 = 7320 and ends at 9615,
    // short of the button column at 9840.
    for (int i = 0; i <= 3; ++i)
        Command7.add(i, command(this, "Command7", i, QString(), 120 + 2400 * i, 2520, 2295, 375));
}

void Fahrtregler4_3::erzeugeSeite0()
{
    Frame3 = frame(this, "Frame3", -1, QString(), 120, SeitenOben, Seitenbreite, 2175);
    // Five drive modes, 240 twips apart from 300 down to 1260, with Check6 below them at 1680;
    // SetzeAnzeige maps a mode of 5 or more to option 0.
    for (int i = 0; i <= 4; ++i)
        Option1.add(i, option(Frame3, "Option1", i, 240, 300 + 240 * i, 3015));
    // Stays selected after Form_Load, because SetzeAnzeige returns in the factory state before it
    // sets any option.
    Option1(3)->setChecked(true);
    Check1 = check(Frame3, "Check1", -1, 3360, 300, 3735);
    Check4 = check(Frame3, "Check4", -1, 3360, 600, 3735);
    Check6 = check(Frame3, "Check6", -1, 240, 1680, 9015);

    // Motor curves: file curve ("Soll:") beside the device's ("Ist:").
    familie7::kurvenrahmen4(*this, this, 5280);

    // Starts at 5280, just below the page-0 frame, which ends at 3000 + 2175 = 5175.
    Frame5 = frame(this, "Frame5", -1, QString(), 6000, 5280, 3615, 2895);
    Option3 = option(Frame5, "Option3", -1, 240, 300, 3255);
    Option4 = option(Frame5, "Option4", -1, 240, 600, 3255);
    // Option3 means Motorfrequenz 0 in SetzeAnzeige and LeseAnzeige. This default stays in place
    // until the window shows values outside the factory state.
    Option3->setChecked(true);
    Label9 = label(Frame5, "Label9", -1, QString(), 240, 1020, 2535, 495);
    Text3 = text(Frame5, "Text3", -1, QStringLiteral("5"), 2880, 1020);
    Label14 = label(Frame5, "Label14", -1, QString(), 240, 1620, 2535, 495);
    Text4 = text(Frame5, "Text4", -1, QStringLiteral("5"), 2880, 1620);
}

void Fahrtregler4_3::erzeugeSeite1()
{
    Frame6 = frame(this, "Frame6", -1, QString(), 120, SeitenOben, Seitenbreite, 5175);
    Label12 = label(Frame6, "Label12", -1, QString(), 240, 300, 9015);
    // Six Out1 modes, 300 twips apart from 660. Modes 1 and 2 fall at 960 and 1260, the rows of
    // Text1(0) and Text1(1), which Option2_Click enables one at a time.
    for (int i = 0; i <= 5; ++i)
        Option2.add(i, option(Frame6, "Option2", i, 240, 660 + 300 * i, 6135));
    Option2(0)->setChecked(true);
    Text1.add(0, text(Frame6, "Text1", 0, QStringLiteral("30"), 6480, 960, 615));
    Text1.add(1, text(Frame6, "Text1", 1, QStringLiteral("5"), 6480, 1260, 615));
    Label19 = label(Frame6, "Label19", -1, QString(), 7200, 960, 2175, 555);

    Check3.add(0, check(Frame6, "Check3", 0, 240, 2640, 8055));
    // Text8 shares the row of Check3(0) at 2640.
    Text8 = text(Frame6, "Text8", -1, QStringLiteral("0"), 8400, 2640, 615);
    Check3.add(1, check(Frame6, "Check3", 1, 240, 2940, 8055));

    // Labelled boxes below the modes: soft start and pulsed brake.
    const struct {
        const char* labelName;
        int index;
        const char* boxName;
        const char* inhalt;
        int top;
    } zeilen[] = {
        {"Label13", 0, "Text2", "128", 3360},
        {"Label13", 1, "Text2", "2", 3660},
        {"Label21", -1, "Text11", "5", 4080},
        {"Label22", -1, "Text12", "5", 4380},
    };
    // Created in one loop for their shared geometry, then split up. Rows 0 and 1 become elements
    // of the Label13 and Text2 arrays, and rows 2 and 3 become the single Label21/Text11 and
    // Label22/Text12, matching their -1 index.
    QLabel* l[4];
    QLineEdit* t[4];
    for (int i = 0; i < 4; ++i) {
        const auto& z = zeilen[i];
        l[i] = label(Frame6, z.labelName, z.index, QString(), 240, z.top, 5535);
        t[i] = text(Frame6, z.boxName, z.index, QString::fromLatin1(z.inhalt), 5880, z.top, 615);
    }
    for (int i = 0; i <= 1; ++i) {
        Label13.add(i, l[i]);
        Text2.add(i, t[i]);
    }
    Label21 = l[2];
    Text11 = t[2];
    Label22 = l[3];
    Text12 = t[3];
}

void Fahrtregler4_3::erzeugeSeite2()
{
    Frame7 = frame(this, "Frame7", -1, QString(), 120, SeitenOben, Seitenbreite, 4215);
    Label15 = label(Frame7, "Label15", -1, QString(), 240, 300, 9015);
    // Option5_Click reads the option index as bits, so option 0 limits neither output and option 3
    // both.
    for (int i = 0; i <= 3; ++i)
        Option5.add(i, option(Frame7, "Option5", i, 240, 660 + 300 * i, 9015));
    Option5(0)->setChecked(true);
    // Check7's caption takes two lines.
    Check7 = check(Frame7, "Check7", -1, 240, 1980, 9135, 435);
    Check8 = check(Frame7, "Check8", -1, 240, 2460, 9135);
    Label16 = label(Frame7, "Label16", -1, QString(), 240, 2880, 5535);
    Text5 = text(Frame7, "Text5", -1, QStringLiteral("20"), 5880, 2880, 615);
    Label17 = label(Frame7, "Label17", -1, QString(), 240, 3180, 5535);
    Text6 = text(Frame7, "Text6", -1, QStringLiteral("20"), 5880, 3180, 615);
    Label18 = label(Frame7, "Label18", -1, QString(), 6600, 2880, 2775, 555);
}

void Fahrtregler4_3::erzeugeSeite3()
{
    Frame8 = frame(this, "Frame8", -1, QString(), 120, SeitenOben, Seitenbreite, 3615);
    Label20 = label(Frame8, "Label20", -1, QString(), 240, 300, 9015, 495);
    // Code 1 shares its row with the response delay, its caption takes two
    // lines.
    for (int i = 0; i <= 6; ++i)
        Option6.add(i, option(Frame8, "Option6", i, 240, 900 + 360 * i + (i >= 2 ? 120 : 0),
                              i == 1 ? 6615 : 9135, i == 1 ? 435 : 315));
    // From the loop above: option 0 sits at 900 and option 1 at 1260 with a height of 435,
    // reaching 1695. Options from 2 on therefore get 120 extra, so option 2 sits at 1740 and
    // option 6 at 3180.
    Option6(0)->setChecked(true);
    Label23 = label(Frame8, "Label23", -1, QString(), 6960, 1380, 1575);
    // Text7 sits at 1350, 30 twips above its label at 1380, in the row of Option6(1). That option
    // is narrowed to 6615 so that Label23 at 6960 fits beside it.
    Text7 = text(Frame8, "Text7", -1, QStringLiteral("20"), 8640, 1350, 615);
}

void Fahrtregler4_3::verbindeHandler()
{
    // Passes the index of the pressed button and ignores the clicked flag.
    Command7.connect(&QPushButton::clicked, this, [this](int i, bool) { Command7_Click(i); });
    const std::pair<plat::ControlArray<QRadioButton>*, void (Fahrtregler4_3::*)(int)> gruppen[] = {
        {&Option1, &Fahrtregler4_3::Option1_Click},
        {&Option2, &Fahrtregler4_3::Option2_Click},
        {&Option5, &Fahrtregler4_3::Option5_Click},
    };
    for (const auto& [gruppe, handler] : gruppen)
        gruppe->connect(&QRadioButton::toggled, this, [this, h = handler](int i, bool an) {
            if (an)
                (this->*h)(i);
        });
    // toggled also fires for setChecked from code, so the tick SetzeAnzeige sets runs
    // Check2_Click, while a tick already in place fires nothing.
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

// The controls SetzeAnzeige disables in the factory state and otherwise enables, all but Check6.
// They are every element of the four option groups plus the single boxes, labels and ticks of the
// four pages.
QList<QWidget*> Fahrtregler4_3::Parametersteuerung() const
{
    QList<QWidget*> l;
    for (const auto* gruppe : {&Option1, &Option2, &Option5, &Option6})
        for (const auto& [i, o] : gruppe->items())
            l << o;
    l << Option3 << Option4 << Check1 << Check4 << Check6 << Text3 << Text4 << Label9 << Label14;
    l << Text1(0) << Text1(1) << Label21 << Label22 << Text11 << Text12 << Text8 << Label13(0) << Label13(1)
      << Text2(0) << Text2(1) << Check3(0) << Check3(1);
    l << Check7 << Check8 << Label16 << Label17 << Text5 << Text6;
    l << Label23 << Text7;
    return l;
}

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

void Fahrtregler4_3::Form_Load()
{
    SucheCOMPorts();
    Kurven().Kennlinienliste();
    Kurven().BilderEinrichten();

    // Closed port: only connecting and the port search are possible.
    PortOffen = false;
    Anschluss().setzeZustand(false);

    // Defaults before any upload: mode 0, no reversal, factory state, 4 kHz and pulse duration 3;
    // the other variables keep their values.
    Steuerungsart = 0;
    LinksRechtsVertauscht = false;
    VorRueckVertauscht = false;
    Auslieferzustand = true;
    Motorfrequenz = 1; // 4 kHz
    StotterPulsdauer = 3;

    Check5->setEnabled(false);
    Check6->setEnabled(false);
    Command7_Click(0);
    // Auslieferzustand is true here, so SetzeAnzeige only ticks Check2 and disables the parameter
    // controls; the defaults reach the controls once the factory tick is cleared.
    SetzeAnzeige();
    zentrieren();
}

// ---------------------------------------------------------------------------
// Pages and handlers
// ---------------------------------------------------------------------------

void Fahrtregler4_3::Command7_Click(int Index)
{
    // Indices outside 0..3, such as 4 or -1, fall back to page 0.
    Seiten.zeige(Index >= 0 && Index <= 3 ? Index : 0);
}

void Fahrtregler4_3::Check2_Click()
{
    // Rereads the tick and refreshes the display. SetzeAnzeige then sets Check2 to the same state,
    // which fires no further toggled, so the nesting ends.
    Auslieferzustand = Check2->isChecked();
    SetzeAnzeige();
}

void Fahrtregler4_3::Option1_Click(int Index)
{
    familie7::modusGewaehlt(Steuerungsart, Check6, Index);
}

void Fahrtregler4_3::Option2_Click(int Index)
{
    // Only modes 1 and 2 have a time box: 1 enables Text1(0) and 2 enables Text1(1). Any other
    // mode leaves both boxes as they were.
    if (Index == 1 || Index == 2) {
        Text1(0)->setEnabled(Index == 1);
        Text1(1)->setEnabled(Index == 2);
    }
}

void Fahrtregler4_3::Option5_Click(int Index)
{
    // Bit 0 limits Out2, bit 1 Out3.
    Text5->setEnabled((Index & 1) != 0);
    // Index 0 disables both boxes, 1 enables only Text5, 2 only Text6, and 3 both.
    Text6->setEnabled((Index & 2) != 0);
}

// ---------------------------------------------------------------------------
// Motor curves
// ---------------------------------------------------------------------------


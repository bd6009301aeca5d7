/*
 * Builds the window of speed controllers 4_1 and 4_2 and keeps its variables and controls in step.
 * The constructor creates the fixed area and both pages on a twip grid, assigns the page frames,
 * connects the handlers and then hands the port and status controls to the shared device-window
 * setup. Form_Load runs afterwards: it picks the title by model variant, searches ports, puts the
 * window in the closed-port state, loads the defaults and draws the display for an assumed level
 * 3. Each small handler stores its control in a variable and redraws through SetzeAnzeige. Curve
 * and mixer arithmetic goes to Kurven().
 */
#include "devices/windows/fahrtregler4_1/Fahrtregler4_1.h"

#include "app/core/Grund.h"
#include "devices/chassis/Bilder.h"
#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Ketten.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/windows/fahrtregler4_1/Texte4_1.h"
#include "platform/Twips.h"

#include <QFrame>

using namespace ctl;

namespace {
// Places of the controls in twips, on the grid the device windows share.
constexpr int Fensterbreite = 12690;
constexpr int Fensterhoehe = 9090;
constexpr int SeitenOben = 3000; // the page frames start below the page buttons

} // namespace

Fahrtregler4_1::Fahrtregler4_1(QWidget* parent)
    : Geraetefenster(Texte4_1(), parent)
{
    uebernehmeVariablen<Parameter4_1, Sollkurve>(this);
    fensterform(QStringLiteral("Fahrtregler4_1"), Fensterbreite, Fensterhoehe);

    // verbindeHandler must run after the three builders, because it connects to controls they
    // create, Check8, Text10 and Label51 among them.
    erzeugeFesterBereich();
    erzeugeSeite0();
    erzeugeSeite1();
    // Page 0 groups three frames and page 1 only Frame6; Seiten.zeige switches between the two
    // groups.
    for (QGroupBox* f : {Frame3, Frame4, Frame5})
        Seiten.add(0, f);
    Seiten.add(1, Frame6);

    // The design texts, and the message table (this window has one language).
    familie7::nurDeutsch(*this, Texte4_1());

    Seiten.zeige(0);
    verbindeHandler();

    Einrichtung e = Standardeinrichtung(Label7, Label2, Label3, Combo1, Command1, Command2, Command3, Command4,
                                        Command6, Command8, {Command10});
    // The status window keeps a fixed head, taken from message 0 of the window's table.
    e.status.kopf = StatusWindow::Gestalt::Kopf::Fest;
    e.status.festerKopf = Meldung(0);
    richteEin(e);
}

Fahrtregler4_1::~Fahrtregler4_1() = default;

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void Fahrtregler4_1::erzeugeFesterBereich()
{
    // The numbers after the caption are left, top, width and height in twips.
    Label1 = label(this, "Label1", -1, QString(), 120, 120, 12255, 615);

    Command8 = familie7::portrahmen(*this, this, {120, 840, 3015, 1575}, 240, 1335, "Command8", 1680, 1215, 840, 240);

    Frame14 = frame(this, "Frame14", -1, QString(), 3240, 840, 735, 555);
    Label51 = label<plat::ClickLabel>(Frame14, "Label51", -1, QString(), 120, 180, 495, 330, Qt::AlignCenter);
    schrift(Label51, 12, false);
    // Label51 acts as a link: clicking it opens the manual through Label51_Click.
    Label51->setCursor(Qt::PointingHandCursor);

    familie7::werksrahmen(*this, this, {3240, 1440, 3495, 1035}, 240);
    Label5 = label(Frame2, "Label5", -1, QString(), 360, 510, 3015, 435);

    Frame8 = frame(this, "Frame8", -1, QString(), 6840, 840, 2775, 975);
    Option5.add(0, option(Frame8, "Option5", 0, 120, 360, 1335));
    Option5.add(1, option(Frame8, "Option5", 1, 1455, 360, 1215));
    // Option5(0) is the receiver default until SetzeAnzeige writes the stored flag.
    Option5(0)->setChecked(true);

    familie7::knopfspalte(*this, this, 9840, 840, 600, 2655, {9840, 3240, 2655, 5295}, {9840, 8640, 2655, 375});

    Command7.add(0, command(this, "Command7", 0, QString(), 120, 2520, 2895, 375));
    Command7.add(1, command(this, "Command7", 1, QString(), 3240, 2520, 2895, 375));

    // Live status: receivers 1 / 2 / 3 and motors left / right.
    Frame7 = frame(this, "Frame7", -1, QString(), 6000, 6960, 3615, 1455);
    Label18 = label(Frame7, "Label18", -1, QString(), 120, 300, 1455);
    Label19 = label(Frame7, "Label19", -1, QString(), 120, 600, 1455);
    const struct {
        int index, left, top;
    } werte[] = {{0, 1560, 300}, {1, 2115, 300}, {4, 2670, 300}, {2, 1560, 600}, {3, 2115, 600}};
    for (const auto& w : werte)
        Label20.add(w.index, label(Frame7, "Label20", w.index, QStringLiteral("0"), w.left, w.top, 435, 255,
                                   Qt::AlignRight | Qt::AlignTop));
    const struct {
        QLabel** strich;
        const char* name;
        int left, top;
    } striche[] = {{&Label23, "Label23", 1995, 300}, {&Label25, "Label25", 2550, 300}, {&Label24, "Label24", 1995, 600}};
    for (const auto& s : striche)
        *s.strich = label(Frame7, s.name, -1, QString(), s.left, s.top, 120, 255, Qt::AlignHCenter | Qt::AlignTop);
    Command10 = command(Frame7, "Command10", -1, QString(), 1320, 960, 2175, 315);
}

void Fahrtregler4_1::erzeugeSeite0()
{
    // Drive control: modes on the left, switches beside them, the mixer on
    // the right, the two long check boxes below.
    Frame3 = frame(this, "Frame3", -1, QString(), 120, SeitenOben, 9495, 2415);
    // The six mode buttons stand 240 twips apart: Option1(5) sits at top 240 + 1200 = 1440.
    for (int i = 0; i < 6; ++i)
        Option1.add(i, option(Frame3, "Option1", i, 240, 240 + 240 * i, 3015));
    // These initial ticks come before verbindeHandler, so they run no handler.
    Option1(0)->setChecked(true);
    Check1 = check(Frame3, "Check1", -1, 3360, 240, 3735);
    Check4 = check(Frame3, "Check4", -1, 3360, 540, 3735);
    Check9 = check(Frame3, "Check9", -1, 3360, 840, 3735);
    Check6 = check(Frame3, "Check6", -1, 240, 1800, 9015);
    Check10 = check(Frame3, "Check10", -1, 240, 2070, 6735);

    Text8 = text(Frame3, "Text8", -1, QStringLiteral("0"), 7200, 240, 480);
    Label16 = label(Frame3, "Label16", -1, QString(), 7680, 240, 120, 255, Qt::AlignHCenter | Qt::AlignTop);
    Text9 = text(Frame3, "Text9", -1, QStringLiteral("75"), 7800, 240, 480);
    Label15 = label(Frame3, "Label15", -1, QString(), 8640, 240, 735);
    Check8 = check(Frame3, "Check8", -1, 7200, 600, 915);
    // Ticked means the mixer is off, which matches KreuzmischerAktiv false in Standardwerte.
    Check8->setChecked(true);
    Text10 = text(Frame3, "Text10", -1, QStringLiteral("-50"), 7200, 1320, 480);
    Label17 = label(Frame3, "Label17", -1, QString(), 7680, 1320, 120, 255, Qt::AlignHCenter | Qt::AlignTop);
    // Text6 only displays KreuzAussenStand; fuelleMischerboxen overwrites it.
    Text6 = text(Frame3, "Text6", -1, QStringLiteral("50"), 7800, 1320, 360);
    Text6->setReadOnly(true);
    Image1 = neu<plat::ClickImage>(Frame3, "Image1", -1, 8160, 540, 1230, 1230);
    Image1->setPicture(BildKreuzmischer());
    Text7 = text(Frame3, "Text7", -1, QStringLiteral("4"), 9000, 1440, 255, 285);

    // Motor curves: file curve ("Soll:") beside the device's ("Ist:").
    familie7::kurvenrahmen4(*this, this, 5520);

    // Motor parameters.
    Frame5 = frame(this, "Frame5", -1, QString(), 6000, 5520, 3615, 1335);
    Option3 = option(Frame5, "Option3", -1, 240, 240, 3255);
    Option4 = option(Frame5, "Option4", -1, 240, 480, 3255);
    // Option4 matches the default Motorfrequenz 1.
    Option4->setChecked(true);
    Label9 = label(Frame5, "Label9", -1, QString(), 240, 780, 2235);
    Text3 = text(Frame5, "Text3", -1, QStringLiteral("5"), 2520, 780);
    Label14 = label(Frame5, "Label14", -1, QString(), 240, 1020, 2235);
    Text4 = text(Frame5, "Text4", -1, QStringLiteral("3"), 2520, 1020);
}

void Fahrtregler4_1::erzeugeSeite1()
{
    Frame6 = frame(this, "Frame6", -1, QString(), 120, SeitenOben, 9495, 3255);
    Option2.add(0, option(Frame6, "Option2", 0, 240, 360, 4815));
    Option2.add(1, option(Frame6, "Option2", 1, 240, 660, 4815));
    Option2(0)->setChecked(true);
    Text1 = text(Frame6, "Text1", -1, QStringLiteral("10"), 5160, 660);
    Check7 = check(Frame6, "Check7", -1, 240, 1020, 8295);
    Text5 = text(Frame6, "Text5", -1, QStringLiteral("10"), 8640, 1020);
    Check3 = check(Frame6, "Check3", -1, 240, 1380, 9015);
    Check11 = check(Frame6, "Check11", -1, 240, 1740, 9135);

    const struct {
        QLabel** beschriftung;
        const char* labelName;
        QLineEdit** box;
        const char* boxName;
        const char* inhalt;
        int top;
    } zeilen[] = {
        {&Label13, "Label13", &Text2, "Text2", "0", 2160},
        {&Label21, "Label21", &Text11, "Text11", "5", 2460},
        {&Label22, "Label22", &Text12, "Text12", "3", 2760},
    };
    // Each row places a label at left 240 and its box at 3840, at tops 2160, 2460 and 2760.
    for (const auto& z : zeilen) {
        *z.beschriftung = label(Frame6, z.labelName, -1, QString(), 240, z.top, 3495);
        *z.box = text(Frame6, z.boxName, -1, QString::fromLatin1(z.inhalt), 3840, z.top, 615);
    }
}

void Fahrtregler4_1::verbindeHandler()
{
    Command7.connect(&QPushButton::clicked, this, [this](int i, bool) { Command7_Click(i); });
    // Both the button turned off and the button turned on send toggled. Only the one turned on
    // runs Option1_Click, so each selection runs it once.
    Option1.connect(&QRadioButton::toggled, this, [this](int i, bool an) {
        if (an)
            Option1_Click(i);
    });
    // Check2 and Check8 react to toggled, so the setChecked calls in SetzeAnzeige also run their
    // handlers; that is the nesting SetzeAnzeige depends on.
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Check8, &QCheckBox::toggled, this, [this] { Check8_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    // Text10 is handled when it loses focus, not on every keystroke.
    plat::onLostFocus(Text10, [this] { Text10_LostFocus(); });
    connect(Label51, &plat::ClickLabel::clicked, this, [this] { Label51_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
}

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

void Fahrtregler4_1::Form_Load()
{
    // The variant is read once per load; 1 selects the 4_2 title and description, any other value
    // the 4_1 texts.
    Modell = Grund::ModellVariante;
    if (Modell == 1) {
        setWindowTitle(QString::fromUtf8(texte4_1::Titel4_2));
        Label1->setText(familie7::beschreibung(QStringLiteral("4_2")));
    } else {
        setWindowTitle(QString::fromUtf8(Texte4_1().titel[sprache::Deutsch]));
        Label1->setText(familie7::beschreibung(QStringLiteral("4_1")));
    }
    SucheCOMPorts();
    Kurven().Kennlinienliste();
    Kurven().BilderEinrichten();

    // Closed port: only connecting and the port search are possible.
    PortOffen = false;
    // Closed port: only connecting, the port search and the port list are enabled; upload,
    // download and status stay disabled.
    for (QWidget* w : std::initializer_list<QWidget*>{Command2, Command8, Combo1})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{Command3, Command4, Command6, Command10})
        w->setEnabled(false);

    // Standardwerte resets only the variables it lists; all the others keep their values.
    Standardwerte();
    Check5->setEnabled(false);
    Check6->setEnabled(false);
    Seiten.zeige(0);
    // Model 4_2 has no page buttons, so the window stays on page 0.
    Command7(0)->setVisible(Modell != 1);
    Command7(1)->setVisible(Modell != 1);

    // Level 3 is assumed until an upload reports the real level, so the mixer area is shown on
    // load.
    FirmwareStufe = 3;
    SetzeAnzeige();
    zentrieren();
}

void Fahrtregler4_1::Standardwerte()
{
    Steuerungsart = 0;
    LinksRechtsVertauscht = false;
    FailsafeBeide = false;
    VorRueckVertauscht = false;
    KreuzmischerAktiv = false;
    KreuzInnenMax = 0;
    Auslieferzustand = true;
    Motorfrequenz = 1; // 4 kHz
    StotterPulsdauer = 3;
    // 128 / 2.55 = 50.2, shown as "50"; 191 / 2.55 = 74.9, shown as "75".
    KreuzAussenStand = 128; // 50 %
    KreuzInnenStand = 128;
    KreuzAussenMax = 191; // 75 %
}

// ---------------------------------------------------------------------------
// Pages and the small handlers
// ---------------------------------------------------------------------------

void Fahrtregler4_1::Command7_Click(int Index)
{
    Seiten.zeige(Index == 0 ? 0 : 1);
}

void Fahrtregler4_1::Option1_Click(int Index)
{
    // The stored flag goes over to the new mode; a tick not yet read back is
    // replaced.
    Check6->setChecked((Steuerungsart & 0x80) != 0);
    // From level 4 the sixth button stores the linear code 8. Below level 4 it stores 5, which
    // disables the reverse flag and clears its tick.
    Steuerungsart = short(Index == 5 && FirmwareStufe >= 4 ? 8 : Index);
    if (Index == 0) {
        Check6->setEnabled(false);
    } else if (Index <= 4) {
        Check6->setEnabled(true);
        if (Check6->isChecked())
            Steuerungsart = short(Steuerungsart + 0x80);
    } else {
        Check6->setEnabled(false);
        Check6->setChecked(false);
    }
    SetzeAnzeige();
}

void Fahrtregler4_1::Check2_Click()
{
    // The handler runs on every toggle, including the setChecked calls of Fabrikanzeige and
    // Normalanzeige.
    Auslieferzustand = Check2->isChecked();
    SetzeAnzeige();
}

void Fahrtregler4_1::Check8_Click()
{
    // Stored inverted: a ticked Check8 means the mixer is off.
    KreuzmischerAktiv = !Check8->isChecked();
    SetzeAnzeige();
}

void Fahrtregler4_1::Label51_Click()
{
    ZeigeHandbuch(QStringLiteral("Fahrtregler4_1.pdf"));
}

// ---------------------------------------------------------------------------
// Motor curves and cross mixer
// ---------------------------------------------------------------------------

void Fahrtregler4_1::BerechneKreuzmischer() { Kurven().BerechneKreuzmischer(); }
void Fahrtregler4_1::Text10_LostFocus() { Kurven().Text10_LostFocus(); }

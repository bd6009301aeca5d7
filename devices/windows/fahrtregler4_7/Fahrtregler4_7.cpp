/*
 * Builds the speed controller 4_7's window from a static description (bauart), which drives the
 * creation of the fixed area, the numbered pages and the weapon-mode pages. The constructor then
 * repositions some controls, applies the German texts, shows page 0 and connects the handlers.
 * Form_Load fills in ports, curves and start values and shows them through SetzeAnzeige. Clicks on
 * the drive mode or the factory-state box redraw the whole display. A weapon-mode option only
 * re-enables the fields of its mode group through CheckParametereinblendungen.
 */
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"
#include "devices/exchange/Akkutabelle.h"
#include "devices/chassis/Leseregeln.h"

#include "app/core/Grund.h"
#include "devices/pages/Fernsteuerung.h"
#include "devices/chassis/Ketten.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/chassis/Bilder.h"
#include "devices/windows/fahrtregler4_7/Texte4_7.h"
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

const Ant3Bauart& Fahrtregler4_7::bauart()
{
    // Built once. The second field of the modi entries puts modes 0..6 and 17 under 4, modes 7..13
    // under 5 and modes 14..16 under 6, the same three groups CheckParametereinblendungen switches
    // between.
    static const Ant3Bauart b = [] {
        Ant3Bauart a;
        a.name = "Fahrtregler4_7";
        a.oben = 120;
        // Mode 17 stands last on the H-bridge page.
        a.modi = {
            {0, 4, 840, 8895},   {1, 4, 1080, 7935},  {2, 4, 1440, 8895},  {3, 4, 1680, 8895},
            {4, 4, 2160, 8895},  {5, 4, 2400, 8535},  {6, 4, 2880, 8535},  {17, 4, 3720, 8535},
            {7, 5, 840, 7215},   {8, 5, 1080, 8895},  {9, 5, 1440, 8895},  {10, 5, 1920, 8895},
            {11, 5, 2760, 7455}, {12, 5, 3240, 8895}, {13, 5, 4080, 8895}, {14, 6, 960, 8895},
            {15, 6, 1440, 8895}, {16, 6, 2040, 8895},
        };
        // Seven LED modes, Option2(0) to Option2(6), the range SetzeAnzeige enables.
        a.ledModi = 7;
        a.typZeile = 3240;
        a.servoZeit = true;
        a.kurvenindexZeichen = 1; // Text7 takes one character
        return a;
    }();
    return b;
}

Fahrtregler4_7::Fahrtregler4_7(QWidget* parent)
    : Geraetefenster(Texte4_7(), parent)
{
    // All four remote values start at Neutralwert before any control exists.
    RemoteWert1 = RemoteWert2 = RemoteWert3 = RemoteWert4 = Neutralwert;
    fensterform(QStringLiteral("Fahrtregler4_7"), 12690, 9090);

    // eigeneStellen must come after the builders, because it moves controls they create;
    // seitenEintragen registers pages already built.
    erzeugeFesterBereich(this, bauart());
    erzeugeSeite0(bauart());
    erzeugeStatus();
    erzeugeSeite1(bauart());
    erzeugeSeite2(bauart());
    erzeugeSeite3(bauart());
    erzeugeWaffenseiten(bauart());
    erzeugeSeite7(bauart());
    eigeneStellen();
    seitenEintragen(Seiten);

    // The design texts: the German column, except where the design still
    // names the older input of mode 8.
    sprache::setzeTexte(this, Texte4_7(), sprache::Deutsch);
    // Replaces the input number in mode 8's caption after the German texts have been set, so the
    // design's wording does not stand.
    Option11(8)->setText(Option11(8)->text().replace(QStringLiteral("Eingang 1"),
                                                     QStringLiteral("Eingang 3")));

    // Shows page 0 before any handler is connected.
    Command7_Click(0);
    verbindeHandler();

    richteEin(Standardeinrichtung(Label7, Label2, Label3, Combo1, Command1, Command2, Command3, Command4, Command6,
                                  Command8, {Command10, Command9}),
              &Image3);
}

Fahrtregler4_7::~Fahrtregler4_7() = default;

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void Fahrtregler4_7::erzeugeStatus()
{
    // Live status of receiver, motors, channel 3 and battery.
    const QString strich = QStringLiteral("/");
    // Each row puts its title at 120 and its values, 435 wide, from 960 with a 120-wide slash
    // between neighbours; the first row's values start at 960, 1515, 2070 and 2625, and its
    // slashes at 1395, 1950 and 2505.
    Frame7 = frame(this, "Frame7", -1, QString(), 6000, 7560, 3615, 1455);
    const int wert = 435, trenner = 120;
    auto reihe = [&](int top, QLabel*& titel, const char* titelName, plat::ControlArray<QLabel>& werte,
                     const char* werteName, int anzahl, const std::vector<std::pair<QLabel**, const char*>>& striche) {
        titel = label(Frame7, titelName, -1, QString(), 120, top, 855);
        int x = 960;
        for (int i = 0; i < anzahl; ++i) {
            werte.add(i, label(Frame7, werteName, i, QString(), x, top, wert, 255,
                               Qt::AlignRight | Qt::AlignTop));
            x += wert;
            if (i + 1 < anzahl) {
                // striche needs one entry per gap, anzahl - 1 of them, each naming the slash label
                // and the member that receives it.
                auto [ziel, name] = striche[i];
                *ziel = label(Frame7, name, -1, strich, x, top, trenner, 255, Qt::AlignHCenter | Qt::AlignTop);
                x += trenner;
            }
        }
    };
    reihe(240, Label18, "Label18", Label20, "Label20", 4,
          {{&Label23, "Label23"}, {&Label25, "Label25"}, {&Label43, "Label43"}});
    reihe(480, Label19, "Label19", Label45, "Label45", 3, {{&Label24, "Label24"}, {&Label44, "Label44"}});
    reihe(720, Label62, "Label62", Label61, "Label61", 2, {{&Label63, "Label63"}});
    // The channel-3 title gets its text here, while the other row titles are created empty.
    Label62->setText(QStringLiteral("Kanal3:"));
    Label26 = label(Frame7, "Label26", -1, QString(), 120, 1080, 615, 255, Qt::AlignRight | Qt::AlignTop);
    Label27 = label(Frame7, "Label27", -1, QString(), 780, 1080, 435);
    Command10 = command(Frame7, "Command10", -1, QString(), 1320, 1080, 2175, 255);
}

void Fahrtregler4_7::eigeneStellen()
{
    // Saving and restoring a parameter set have no function in this window
    // (their buttons exist, hidden);
    // the buttons below them, the status window and the page buttons of
    // pages 1 to 6 stand lower or further right than in the design.
    Command11 = command(this, "Command11", -1, QStringLiteral("Sichern"), 9840, 2640, 1215, 255);
    Command12 = command(this, "Command12", -1, QStringLiteral("Wiederherstellen"), 11160, 2640, 1335, 255);
    sichtbar({Command11, Command12}, false); // no action: not shown
    // Positions in twips applied after creation, which replace where the bauart-driven builders
    // put these controls; Frame6 and Frame12 share one origin.
    const struct {
        QWidget* c;
        int left, top, width, height;
    } stellen[] = {
        {Image3(2), 4440, 840, 900, 615},      {Command6, 9840, 3000, 2655, 375},
        {Label7, 9840, 3600, 2655, 4935},      {Command1, 9840, 8640, 2655, 375},
        {Command7(1), 6720, 3240, 2895, 255},  {Command7(2), 6720, 2520, 2895, 255},
        {Command7(3), 6720, 2880, 2895, 255},  {Command7(4), 3480, 2520, 3015, 255},
        {Command7(5), 3480, 2880, 3015, 255},  {Command7(6), 3480, 3240, 3015, 255},
        {Frame4, 120, 6120, 5775, 2895},       {Label4, 240, 360, 495, 255},
        {Label11, 3120, 600, 240, 255},        {Check5, 2880, 1320, 480, 255},
        {Frame5, 6000, 5760, 3615, 1815},      {Frame6, 120, 3600, 9495, 4695},
        {Frame12, 120, 3600, 9495, 5175},      {Label53, 240, 4080, 1815, 330},
        {Label52, 240, 4440, 9135, 615},
    };
    for (const auto& s : stellen)
        plat::placeTw(s.c, s.left, s.top, s.width, s.height);

    // The design's selections before the first loading.
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{Option5(0), Check2, Option3(1), Option2(0),
                                                                      Option6(0), Option10(0)})
        b->setChecked(true);
}

void Fahrtregler4_7::verbindeHandler()
{
    verbindeEntwurf(this);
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
    SetSprache(Grund::Sprache);
    SucheCOMPorts();
    Kennlinienliste();

    Kurven().BilderEinrichten();

    // The port is marked closed before the start values are loaded and shown.
    PortOffen = false;
    Ladewerte(128);
    ladeSteuerelemente(bauart().startknoepfe);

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
    // Indexes 0, 1 and 3..7 show the page of the same number; 2 and any other value, such as 8 or
    // -1, show page 2.
    const bool eigeneSeite = Index == 0 || Index == 1 || (Index >= 3 && Index <= 7);
    const int seite = eigeneSeite ? Index : 2;
    Seiten.zeige(seite);
}

void Fahrtregler4_7::CheckParametereinblendungen(short Laufindex)
{
    // Unticks the options outside the chosen group, so no option of another group stays selected.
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

    // Modes 0..6 and 17 form the H-bridge group, which enables its fields and disables the switch
    // fields. Within it, modes 3 to 5 show the four warnings and disable the soft-start fields;
    // mode 2, for example, hides them.
    if (Laufindex < 7 || Laufindex == 17) {
        klaeren(7, 16);
        schalten(hBrueckenFelder, true);
        schalten({Text16(0), Text16(1)}, true);
        schalten(schaltFelder, false);
        schalten({Text16(11), Text16(12), Text16(13), Label9(1), Check4(1)}, true);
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
        klaeren(0, 6);
        klaeren(17, 17);
        schalten({Label9(1), Check4(1)}, false);
        // Modes 7..13 clear 14..16 and modes 14..16 clear 7..13; the >= 17 test can only meet
        // values above 17 here, such as 18, which clears 14..16.
        if (Laufindex <= 13 || Laufindex >= 17)
            klaeren(14, 16);
        else
            klaeren(7, 13);
        schalten(hBrueckenFelder, false);
        // Text16(0) keeps whatever state it had, and only Text16(1) is disabled in these groups.
        schalten({Text16(1)}, false);
        schalten(schaltFelder, true);
        for (QWidget* w : warnungen)
            w->setVisible(false);
    }
}

void Fahrtregler4_7::Option11_Click(int Index)
{
    // Changes only the enabling of the mode groups; Waffenmodus itself is not written here.
    CheckParametereinblendungen(short(Index));
}

void Fahrtregler4_7::Option1_Click(int Index)
{
    // Indexes 2 and above leave Steuerungsart unchanged but still redraw the display.
    if (Index < 2)
        Steuerungsart = short(Index);
    SetzeAnzeige();
}

void Fahrtregler4_7::Check2_Click()
{
    // Redraws with the new state: ticking greys the page, and unticking writes every variable
    // again.
    Auslieferzustand = Check2->isChecked();
    SetzeAnzeige();
}

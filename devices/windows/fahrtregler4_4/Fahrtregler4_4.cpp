/*
 * Builds the speed controller 4_4 window and keeps its controls in step with each other. The
 * constructor creates every page's frames and controls in place, records which frames make up
 * which page, sets the German texts and shows page 0. Only after that does it connect the
 * handlers, which need the controls to exist. Form_Load hands Standardwerte to the shared loader
 * and then writes the variables into the controls. The handlers switch pages, enable the fields of
 * the chosen weapon-mode group, and update variables from the drive options and check boxes before
 * redrawing the display.
 */
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"
#include "devices/pages/Akkuseite.h"
#include "devices/chassis/Leseregeln.h"

#include "app/core/Grund.h"
#include "devices/designs/family44/Statusgruppe44.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/chassis/Bilder.h"
#include "devices/pages/Fernsteuerung.h"
#include "devices/chassis/Ketten.h"
#include "devices/windows/fahrtregler4_4/Texte4_4.h"
#include "platform/Clock.h"
#include "platform/Twips.h"

#include <QFrame>
#include <initializer_list>

using namespace ctl;

Fahrtregler4_4::Fahrtregler4_4(QWidget* parent)
    : Geraetefenster(Texte4_4(), parent)
{
    uebernehmeVariablen<Parameter4_4, Sollkurve>(this);
    fensterform(QStringLiteral("Fahrtregler4_4"), 12690, 9180);

    // All builders run before Seiten.add below, which reads the frame pointers they set.
    erzeugeFesterBereich(this);
    erzeugeSeite0();
    erzeugeSeite1();
    erzeugeSeite2();
    erzeugeSeite3();
    erzeugeWaffenseiten();

    // Which frames make up which page.
    Seiten.add({
        {Frame3, 0}, {Frame4, 0}, {Frame5, 0}, {Frame7, 0}, {Frame6, 1},
        {Frame9, 2}, {Frame11, 3}, {Frame12, 4}, {Frame13, 5},
    });

    // The design texts are the German column.
    sprache::setzeTexte(this, Texte4_4(), sprache::Deutsch);
    // This calls the method directly and shows page 0 before any handler is connected.
    Command7_Click(0);
    // The handlers are connected only now, because the Text16 loop in verbindeHandler reaches only
    // the boxes that erzeugeWaffenseiten has already added.
    verbindeHandler();
    verbindeKetten();

    Einrichtung e = Standardeinrichtung(Label7, Label2, Label3, Combo1, Command1, Command2, Command3, Command4,
                                        Command6, Command8, {Command10, Command9});
    e.verbinden = nullptr; // wired by verbindeEinmal
    verbindeEinmal(this);
    richteEin(e, &Image3);
}

Fahrtregler4_4::~Fahrtregler4_4() = default;

Spannungsueberwachung& Fahrtregler4_4::Akku()
{
    // Meldung(1) is passed inside a lambda rather than as a value, so it is evaluated when the
    // lambda is called, not at this line.
    return akkusteuerung(*this, [this] { return Meldung(1); });
}

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void Fahrtregler4_4::erzeugeSeite0()
{
    // Drive control and cross mixer.
    Frame3 = frame(this, "Frame3", -1, QString(), 120, 3300, 9495, 2055);
    Option1.add(0, option(Frame3, "Option1", 0, 240, 300, 4215));
    Option1.add(1, option(Frame3, "Option1", 1, 240, 570, 4215));
    Check1 = check(Frame3, "Check1", -1, 240, 930, 4215);
    Check4 = check(Frame3, "Check4", -1, 240, 1230, 4215);
    Check9 = check(Frame3, "Check9", -1, 240, 1530, 4215);
    Label54 = label(Frame3, "Label54", -1, QString(), 4560, 270, 1815, 330);
    schrift(Label54, 12, true);
    Label55 = label(Frame3, "Label55", -1, QString(), 4560, 630, 2535, 1335);
    schrift(Label55, 8.25, true);

    Text8 = text(Frame3, "Text8", -1, QStringLiteral("0"), 7200, 300, 480);
    Label16 = basis44::trenner(Frame3, "Label16", 7680, 300);
    Text9 = text(Frame3, "Text9", -1, QStringLiteral("75"), 7800, 300, 480);
    Label15 = label(Frame3, "Label15", -1, QStringLiteral("100/100"), 8460, 330, 855);
    Check8 = check(Frame3, "Check8", -1, 7200, 780, 1035);
    Image1 = neu<plat::ClickImage>(Frame3, "Image1", -1, 8340, 660, 1020, 1020);
    Image1->setPicture(BildKreuzmischer());
    Text10 = text(Frame3, "Text10", -1, QStringLiteral("-50"), 7200, 1320, 480);
    Label17 = basis44::trenner(Frame3, "Label17", 7680, 1320);
    Text6 = text(Frame3, "Text6", -1, QStringLiteral("50"), 7800, 1320, 420);
    // Text6 accepts no typing, so only code changes it. Text10 beside it stays editable, and its
    // lost-focus handler goes to the curve page.
    Text6->setReadOnly(true);
    Text7 = text(Frame3, "Text7", -1, QStringLiteral("4"), 8700, 1710, 300, 285);

    // Motor curves.
    Frame4 = frame(this, "Frame4", -1, QString(), 120, 5400, 5775, 3660);
    erzeugeKurvenrahmen(Frame4);

    // Motor parameters.
    Frame5 = frame(this, "Frame5", -1, QString(), 6000, 5400, 3615, 1815);
    // Each option sits 270 below the last: its top is 300 + 270 * i, giving 300, 570 and 840.
    for (int i = 0; i < 3; ++i)
        Option3.add(i, option(Frame5, "Option3", i, 240, 300 + 270 * i, 3255));
    // The middle option is the default, which is 1 kHz by the header's list.
    Option3(1)->setChecked(true);
    Label9 = label(Frame5, "Label9", -1, QString(), 240, 1170, 2535);
    Text3 = text(Frame5, "Text3", -1, QStringLiteral("5"), 2880, 1140);
    Label14 = label(Frame5, "Label14", -1, QString(), 240, 1470, 2535);
    Text4 = text(Frame5, "Text4", -1, QStringLiteral("5"), 2880, 1440);

    // Live status of receiver, motors and battery.
    Frame7 = frame(this, "Frame7", -1, QString(), 6000, 7260, 3615, 1800);
    erzeugeStatusgruppe(Frame7);
}

void Fahrtregler4_4::erzeugeSeite1()
{
    // The explanation stays in its design text in every language.
    erzeugeAkkuseite(this, "Der Fahrtregler misst die Akkuspannung und meldet eine Unterspannung über "
                           "die externe LED; wahlweise wird die Leistung der Antriebsmotoren reduziert. "
                           "Es sind zwei Warngrenzen je Zelle vorzugeben: Bei Warngrenze 1 blinkt die "
                           "LED langsam, bei Warngrenze 2 schnell.", 5, 300);
}

void Fahrtregler4_4::erzeugeSeite2()
{
    // Channels 3 and 4 below the two every window of the generation has.
    erzeugeRemoteseite(this, nullptr,
                       {{&Option9, "Option9", &Text11, "Text11"}, {&Option12, "Option12", &Text19, "Text19"}});
}

void Fahrtregler4_4::erzeugeSeite3()
{
    Frame11 = frame(this, "Frame11", -1, QString(), 120, 3300, 9495, 3855);
    // The explanation stays in its design text in every language.
    Label32 = label(Frame11, "Label32", -1,
                    QString::fromUtf8("Der Fahrtregler hat einen vierten Empfängerkanal, mit dem sich der Bot "
                                      "wahlweise bequemer steuern lässt."),
                    240, 360, 9015, 495);
    for (int i = 0; i < 3; ++i)
        Option10.add(i, option(Frame11, "Option10", i, 240, 1080 + 360 * i, 9015));
    // Form_Load sets this same default again through plat::setOption.
    Option10(0)->setChecked(true);
    Label56 = label(Frame11, "Label56", -1, QString(), 240, 2400, 9015, 855);
}

void Fahrtregler4_4::erzeugeWaffenseiten()
{
    Frame12 = frame(this, "Frame12", -1, QString(), 120, 3300, 9495, 5760);
    // Both frames have the same position and size; Seiten tells them apart as pages 4 and 5.
    Frame13 = frame(this, "Frame13", -1, QString(), 120, 3300, 9495, 5760);

    // Every mode option with its help "?" beside it; the captions of modes 11
    // and 12 take two lines.
    modusknoepfe({{0, Frame12, 840, 8895},  {1, Frame12, 1140, 7935}, {2, Frame12, 1440, 8895},
                  {3, Frame12, 1740, 8895}, {4, Frame12, 2040, 7935}, {5, Frame13, 1140, 7095},
                  {6, Frame13, 1440, 8895}, {7, Frame13, 1740, 8895}, {8, Frame13, 2040, 8895},
                  {9, Frame13, 2700, 7815}, {10, Frame13, 3000, 8895}, {11, Frame13, 3600, 8895, 435},
                  {12, Frame13, 4740, 8895, 435}, {13, Frame13, 5220, 8895}},
                 Option11, "Option11", Label49, "Label49");

    // Page 4: H-bridge modes and fields.
    Label37 = label(Frame12, "Label37", -1, QString(), 240, 300, 9015, 495);
    Text16.add(0, text(Frame12, "Text16", 0, QStringLiteral("5"), 8400, 1110));
    Text16.add(1, text(Frame12, "Text16", 1, QStringLiteral("10"), 8400, 2010));
    Check7 = check(Frame12, "Check7", -1, 360, 2460, 7935);
    Text12 = text(Frame12, "Text12", -1, QStringLiteral("10"), 8400, 2430);
    Check10 = check(Frame12, "Check10", -1, 360, 2760, 8895);
    // Each entry either fills a single pointer (ziel) or adds to a control array at index (feld).
    // Label38 uses ziel, so its index -1 makes it no array element.
    const struct {
        QLabel** ziel;
        plat::ControlArray<QLabel>* feld;
        const char* name;
        int index, top;
    } beschriftungen[] = {
        {nullptr, &Label35, "Label35", 0, 3120}, {nullptr, &Label35, "Label35", 1, 3420},
        {nullptr, &Label46, "Label46", 0, 3720}, {nullptr, &Label21, "Label21", 1, 4020},
        {&Label38, nullptr, "Label38", -1, 4320},
    };
    for (const auto& b : beschriftungen) {
        // The label is created the same way in both cases; the branch below only decides where it
        // is stored.
        QLabel* l = label(Frame12, b.name, b.index, QString(), 720, b.top, 3915);
        if (b.ziel)
            *b.ziel = l;
        else
            b.feld->add(b.index, l);
    }
    Text13 = text(Frame12, "Text13", -1, QStringLiteral("0"), 4680, 3090);
    Text18.add(1, text(Frame12, "Text18", 1, QStringLiteral("50"), 4680, 3390));
    // Label46(2) and Label46(1) are the "%" signs beside Text18(1) and Text18(0), matched by top:
    // 3420 beside 3390 and 3720 beside 3690. Label46(0) comes from the table above.
    Label46.add(2, label(Frame12, "Label46", 2, QStringLiteral("%"), 5235, 3420, 255));
    Text18.add(0, text(Frame12, "Text18", 0, QStringLiteral("100"), 4680, 3690));
    Label46.add(1, label(Frame12, "Label46", 1, QStringLiteral("%"), 5235, 3720, 255));
    Text14 = text(Frame12, "Text14", -1, QStringLiteral("5"), 4680, 3990);
    Text15 = text(Frame12, "Text15", -1, QStringLiteral("5"), 4680, 4290);
    Label53 = label(Frame12, "Label53", -1, QString(), 240, 4680, 1815, 330);
    schrift(Label53, 12, true);
    Label52 = label(Frame12, "Label52", -1, QString(), 240, 5010, 9135, 615);
    schrift(Label52, 8.25, true);

    // Page 5: switch modes and their times.
    Label57 = label(Frame13, "Label57", -1, QString(), 240, 300, 9015, 495);
    Check6 = check(Frame13, "Check6", -1, 360, 840, 8895);
    Text16.add(2, text(Frame13, "Text16", 2, QStringLiteral("10"), 7560, 1110));
    Label42 = basis44::trenner(Frame13, "Label42", 8055, 1140, 225);
    Text16.add(3, text(Frame13, "Text16", 3, QStringLiteral("10"), 8280, 1110));
    Label47 = label(Frame13, "Label47", -1, QString(), 720, 2370, 3015);
    Text16.add(4, text(Frame13, "Text16", 4, QStringLiteral("10"), 3780, 2340));
    Label48 = label(Frame13, "Label48", -1, QString(), 4440, 2370, 3255);
    Text16.add(5, text(Frame13, "Text16", 5, QStringLiteral("100"), 7740, 2340));
    Text16.add(6, text(Frame13, "Text16", 6, QStringLiteral("10"), 8280, 2670));
    erzeugeSchaltzeiten(Frame13, 3300, 4080);

    // The parallel-output warnings appear only with modes 3 and 4.
    for (QLabel* l : {Label52, Label53, Label54, Label55})
        l->setVisible(false);
}

void Fahrtregler4_4::verbindeHandler()
{
    Command7.connect(&QPushButton::clicked, this, [this](int i, bool) { Command7_Click(i); });
    // A radio button switch emits toggled twice, once off for the old button and once on for the
    // new one. Filtering on an runs Option11_Click once per choice, and buttons cleared with
    // setOption trigger nothing.
    Option11.connect(&QRadioButton::toggled, this, [this](int i, bool an) {
        if (an)
            Option11_Click(i);
    });
    Option1.connect(&QRadioButton::toggled, this, [this](int i, bool an) {
        if (an)
            Option1_Click(i);
    });
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Check8, &QCheckBox::toggled, this, [this] { Check8_Click(); });
    Check3.connect(&QCheckBox::toggled, this, [this](int i, bool) { Check3_Click(i); });
    // A C++17 lambda cannot capture a structured binding, so i is copied into index first.
    for (const auto& [i, box] : Text16.items()) {
        const int index = i;
        plat::onLostFocus(box, [this, index] { Text16_LostFocus(index); });
    }
    plat::onLostFocus(Text10, [this] { Text10_LostFocus(); });
    // Combo3 and Combo4 belong to the battery page; Akku() makes its procedures on the first focus
    // loss if they do not yet exist.
    plat::onLostFocus(Combo3, [this] { Akku().Combo3_LostFocus(); });
    plat::onLostFocus(Combo4, [this] { Akku().Combo4_LostFocus(); });
}

void Fahrtregler4_4::verbindeKetten()
{
    basis44::verbindeKettenknoepfe(this);
}

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

void Fahrtregler4_4::Standardwerte()
{
    PortOffen = false;
    // The window's own values are set after standardwerte44, so they win over anything it gives
    // the same variables.
    standardwerte44();
    FunktionZusatzkanal = 0;
    KreuzmischerAktiv = false;
    KreuzInnenStand = -128;
    KreuzAussenStand = 128;
    KreuzInnenMax = 0;
    KreuzAussenMax = 191;
    RemoteWert4 = records4_4::Neutralwert;
}

void Fahrtregler4_4::Form_Load()
{
    basis44::ladeFenster(*this, [this] { Standardwerte(); });
    // This runs after the loader, so receiver channel 4 always starts on its first option.
    plat::setOption(Option10(0), true);
    lese::Reduzierungslisten(Combo5(0), Combo5(1));
    VoltProStufe = records4_4::VoltProStufe;

    // VoltProStufe and the reduction lists are filled before SetzeAnzeige writes the variables
    // into the controls.
    SetzeAnzeige();
    AnzeigeRemoteSetzen();
    zentrieren();
}

// ---------------------------------------------------------------------------
// Pages, mode groups and small handlers
// ---------------------------------------------------------------------------

void Fahrtregler4_4::Command7_Click(int Index)
{
    // The indices match the pages in Seiten.add. Index 2, and any index outside 0..5 such as 7,
    // shows page 2.
    const bool eigeneSeite = Index == 0 || Index == 1 || (Index >= 3 && Index <= 5);
    Seiten.zeige(eigeneSeite ? Index : 2);
}

void Fahrtregler4_4::CheckParametereinblendungen(short Laufindex)
{
    // Modes 0..4 sit in Frame12 and modes 5..13 in Frame13. Qt keeps radio buttons exclusive only
    // among siblings, so the loop below clears the other frame's buttons. Example: Laufindex 7
    // gives hBruecke false, clears 0..4, disables the H-bridge fields and enables Text16(2..6) and
    // Text17(0..2).
    const bool hBruecke = Laufindex < 5;
    // The other group's buttons are cleared; the chosen group is left alone.
    for (int i = hBruecke ? 5 : 0; i <= (hBruecke ? 13 : 4); ++i)
        plat::setOption(Option11(i), false);

    aktiv({Check7, Check10, Label35(0), Label35(1), Label21(1), Label38, Label46(0), Label46(1), Label46(2),
           Text12, Text13, Text14, Text15, Text18(0), Text18(1), Text16(1)},
          hBruecke);
    // Text16(0) appears in neither aktiv list; it is only ever enabled, never disabled, here.
    if (hBruecke)
        Text16(0)->setEnabled(true);
    aktiv({Text16(2), Text16(3), Text16(4), Text16(5), Text16(6), Text17(0), Text17(1), Text17(2)}, !hBruecke);

    // Output stages in parallel (modes 3 and 4): no soft start, no power
    // limit, and the warnings on both pages.
    const bool parallel = Laufindex == 3 || Laufindex == 4;
    for (QLabel* l : {Label52, Label53, Label54, Label55})
        l->setVisible(parallel);
    // Modes 3 and 4 are both below 5, so parallel always implies hBruecke. For switch modes these
    // fields were already disabled by the first aktiv call.
    if (hBruecke)
        aktiv({Label35(0), Label35(1), Label46(0), Label46(1), Label46(2), Text13, Text18(0), Text18(1)},
              !parallel);
}

void Fahrtregler4_4::Option11_Click(int Index)
{
    // Index runs 0..13 over Option11, so the short cast keeps its value.
    CheckParametereinblendungen(short(Index));
}

void Fahrtregler4_4::Option1_Click(int Index)
{
    // Only the two known drive options change Steuerungsart; any other index just redraws the
    // display.
    if (Index == 0 || Index == 1)
        Steuerungsart = short(Index);
    SetzeAnzeige();
}

void Fahrtregler4_4::Check2_Click()
{
    // The factory-state flag chooses which display SetzeAnzeige writes, so it is set before the
    // redraw.
    Auslieferzustand = Check2->isChecked();
    SetzeAnzeige();
}

void Fahrtregler4_4::Check8_Click()
{
    // A checked Check8 means the mixer is off. This handler ignores Option1, but LeseAnzeige later
    // sets KreuzmischerAktiv from Option1(1) and Check8 together.
    KreuzmischerAktiv = !Check8->isChecked();
    SetzeAnzeige();
}

void Fahrtregler4_4::Text16_LostFocus(int Index)
{
    // Example: leaving Text16(0) with 7 writes 7 into Text16(1). Leaving Text16(4) writes
    // Text16(1) into Text16(0) and leaves Text16(4) as typed.
    if (Index == 0)
        Text16(1)->setText(Text16(0)->text());
    else
        Text16(0)->setText(Text16(1)->text());
}

void Fahrtregler4_4::Text10_LostFocus()
{
    // The correction itself is done by the shared curve page, which Kurven() creates on first use.
    Kurven().Text10_LostFocus();
}

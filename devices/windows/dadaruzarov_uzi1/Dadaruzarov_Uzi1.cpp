/*
 * Builds and runs the window of the two-output switch. The constructor takes over the variable
 * sets and creates the fixed band and every page. It assigns the frames to pages, sets the texts,
 * shows page 0, wires the handlers and then runs the common setup. The battery page goes through
 * Akku() and the curves through a Kurvenseite created on first use. Form_Load loads the defaults
 * before SetzeAnzeige shows them. CheckParametereinblendungen keeps the mode options of the three
 * mode pages down to one selected group.
 */
#include "devices/windows/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"
#include "devices/pages/Akkuseite.h"
#include "devices/chassis/Leseregeln.h"

#include "app/core/Grund.h"
#include "devices/chassis/Bilder.h"
#include "devices/pages/Fernsteuerung.h"
#include "devices/chassis/Ketten.h"
#include "devices/designs/family44/Statusgruppe44.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/windows/dadaruzarov_uzi1/TexteUzi1.h"
#include "platform/Twips.h"

#include <QFrame>
#include <initializer_list>

using namespace ctl;

namespace {

// A caption with its number box at the right-hand edge of its row.
struct Feldzeile {
    QLabel* beschriftung;
    QLineEdit* box;
};

} // namespace

Dadaruzarov_Uzi1::Dadaruzarov_Uzi1(QWidget* parent)
    : Geraetefenster(TexteUzi1(), parent)
{
    uebernehmeVariablen<ParameterUzi1, Sollkurve>(this);
    fensterform(QStringLiteral("Dadaruzarov_Uzi1"), 12690, 9180);

    erzeugeFesterBereich(this);
    // The pages must exist before Seiten.add below pairs their frames with page numbers.
    erzeugeSeite0();
    erzeugeSeite1();
    erzeugeSeite2();
    erzeugeModusseiten();

    // Page 0 is made of four frames shown together; the mode pages 3, 4 and 5 share one area, and
    // Command7_Click picks which is visible.
    Seiten.add({
        {Frame5, 0}, {Frame4, 0}, {Frame11, 0}, {Frame7, 0}, {Frame6, 1},
        {Frame9, 2}, {Frame3, 3},  {Frame12, 4}, {Frame13, 5},
    });

    // Run after every control exists, so each named control gets its text; the title set next
    // comes later and is the one that stays.
    sprache::setzeTexte(this, TexteUzi1(), sprache::Deutsch);
    // The design title.
    setWindowTitle(QStringLiteral("Powerswitch Duo1"));
    // The window opens on page 0.
    Command7_Click(0);
    verbindeHandler();

    Einrichtung e = Standardeinrichtung(Label7, Label2, Label3, Combo1, Command1, Command2, Command3, Command4,
                                        Command6, Command8, {Command10, Command9});
    e.portPolitik.abbruchSchluessel = QStringLiteral("DADARUZAROV_Uzi1");
    e.verbinden = nullptr; // wired by verbindeEinmal
    verbindeEinmal(this);
    richteEin(e, &Image3);
}

Dadaruzarov_Uzi1::~Dadaruzarov_Uzi1() = default;

Spannungsueberwachung& Dadaruzarov_Uzi1::Akku()
{
    // akkusteuerung is handed a callback that yields message 1 when it is asked for.
    return akkusteuerung(*this, [this] { return Meldung(1); });
}

void Dadaruzarov_Uzi1::UeberfuehreAkkudaten()
{
    Akku().UeberfuehreAkkudaten();
    // The device's cell count shows at once; the cell box's change hook
    // takes it into Zellenzahl.
    plat::setComboText(Combo4, QString::number(Zellenzahl) + QStringLiteral("S"));
}

// Wired to Combo4's edit-text change in verbindeHandler.
void Dadaruzarov_Uzi1::Combo4_Change()
{
    Akku().SelektZellenzahl();
}

Kurvenseite& Dadaruzarov_Uzi1::Kurven()
{
    // Created on first use. Kreuzwerte{} leaves every mixer pointer null because this window has
    // no cross mixer. The static_cast hands over the window's own Sollkurve base.
    if (!m_kurven) {
        m_kurven = std::make_unique<Kurvenseite>(*this, static_cast<Sollkurve&>(*this), kurvensteuerung(),
                                                 Kurvenseite::Kreuzwerte{});
    }
    return *m_kurven;
}

void Dadaruzarov_Uzi1::Command5_Click() { Kurven().Command5_Click(); }
void Dadaruzarov_Uzi1::SetzeKennlinie() { Kurven().SetzeKennlinie(); }

// ---------------------------------------------------------------------------
// Controls
// ---------------------------------------------------------------------------

void Dadaruzarov_Uzi1::erzeugeSeite0()
{
    // Outputs and H-bridge parameters across the top of the page.
    Frame5 = frame(this, "Frame5", -1, QString(), 120, 3300, 9495, 2115);
    // The three frequency options sit 270 twips apart (tops 300, 570, 840). SetzeAnzeige later
    // selects Motorfrequenz & 15, or option 1 when that is 3 or more.
    for (int i = 0; i < 3; ++i)
        Option3.add(i, option(Frame5, "Option3", i, 240, 300 + 270 * i, 3255));
    Option3(0)->setChecked(true);
    Check9 = check(Frame5, "Check9", -1, 240, 1140, 4455);
    Check10 = check(Frame5, "Check10", -1, 240, 1440, 4455);
    Check7 = check(Frame5, "Check7", -1, 240, 1740, 8055, 315);
    Text12 = text(Frame5, "Text12", -1, QStringLiteral("10"), 8400, 1740);

    // Captions at x 4800 with boxes at 8400, about 300 twips per row. Label46 gets elements 0, 2
    // and 3 only.
    Label46.add(0, label(Frame5, "Label46", 0, QString(), 4800, 300, 3495));
    Text18.add(0, text(Frame5, "Text18", 0, QStringLiteral("100"), 8400, 270));
    Label46.add(2, label(Frame5, "Label46", 2, QStringLiteral("%"), 8955, 300, 255));
    Label35.add(0, label(Frame5, "Label35", 0, QString(), 4800, 570, 3495));
    Text13.add(0, text(Frame5, "Text13", 0, QStringLiteral("0"), 8400, 570));
    Label35.add(1, label(Frame5, "Label35", 1, QStringLiteral("Softstart : Leistungsanteil"), 4800, 870, 3495));
    Text13.add(1, text(Frame5, "Text13", 1, QStringLiteral("50"), 8400, 840));
    Label46.add(3, label(Frame5, "Label46", 3, QStringLiteral("%"), 8955, 870, 255));
    Label21.add(1, label(Frame5, "Label21", 1, QString(), 4800, 1170, 3495));
    Text14 = text(Frame5, "Text14", -1, QStringLiteral("5"), 8400, 1140);
    Label38 = label(Frame5, "Label38", -1, QString(), 4800, 1470, 3495);
    Text15 = text(Frame5, "Text15", -1, QStringLiteral("5"), 8400, 1440);

    // Motor curves, bottom left.
    Frame4 = frame(this, "Frame4", -1, QString(), 120, 5460, 5775, 3600);
    erzeugeKurvenrahmen(Frame4);

    // Switch outputs, right above the live status.
    Frame11 = frame(this, "Frame11", -1, QString(), 6000, 5460, 3615, 975);
    Check6 = check(Frame11, "Check6", -1, 120, 270, 3375, 615);

    Frame7 = frame(this, "Frame7", -1, QString(), 6000, 6480, 3615, 2580);
    erzeugeStatusgruppe(Frame7);
}

void Dadaruzarov_Uzi1::erzeugeSeite1()
{
    // The explanation stays in its design text in every language.
    erzeugeAkkuseite(this, "Der Schalter misst die Akkuspannung und meldet eine Unterspannung über die "
                           "externe LED; wahlweise wird die Leistung der Ausgänge reduziert. Es sind "
                           "zwei Warngrenzen je Zelle vorzugeben: Bei Warngrenze 1 blinkt die LED "
                           "langsam, bei Warngrenze 2 schnell.", 4, 0);
}

void Dadaruzarov_Uzi1::erzeugeSeite2()
{
    erzeugeRemoteseite(this, "Die beiden Ausgänge über die Parametrier-Schnittstelle ansteuern. Die "
                             "Empfängereingänge werden bei jedem Werteempfang kurzzeitig für die "
                             "vorgegebene Zeit deaktiviert und übernehmen die vorgegebenen Werte.");
}

void Dadaruzarov_Uzi1::erzeugeModusseiten()
{
    // All three mode pages share one position and size; Seiten shows one at a time.
    Frame3 = frame(this, "Frame3", -1, QString(), 120, 3300, 9495, 5760);
    Frame12 = frame(this, "Frame12", -1, QString(), 120, 3300, 9495, 5760);
    Frame13 = frame(this, "Frame13", -1, QString(), 120, 3300, 9495, 5760);

    // Every mode option with its help "?" beside it; a mode with a time box
    // on its row leaves room for it.
    modusknoepfe({{0, Frame12, 900, 8895},   {1, Frame12, 1200, 7935},  {2, Frame12, 1500, 8895},
                  {3, Frame12, 1800, 8895},  {4, Frame12, 2100, 8895},  {5, Frame12, 2400, 7935},
                  {6, Frame12, 2700, 7935},  {7, Frame13, 900, 7095},   {8, Frame13, 1200, 8895},
                  {9, Frame13, 1500, 8895},  {10, Frame13, 1800, 8895}, {11, Frame13, 2460, 7935},
                  {12, Frame13, 2820, 8895}, {13, Frame13, 3630, 8895}, {14, Frame3, 900, 8895},
                  {15, Frame3, 1500, 8895},  {16, Frame3, 2100, 8895}},
                 Option11, "Option11", Label49, "Label49");
    // Moves the two-line modes 12 to 16 to height 495: 12 at 2820, 13 at 3630, and 14, 15 and 16
    // at 900 + 600 * (m - 14), i.e. 900, 1500 and 2100.
    for (int m : {12, 13, 14, 15, 16})
        plat::placeTw(Option11(m), 360, m == 12 ? 2820 : m == 13 ? 3630 : 900 + 600 * (m - 14), 8895, 495);

    // Page 4: input 1 as H-bridge.
    Label37 = label(Frame12, "Label37", -1, QString(), 240, 300, 9015, 495);
    // The page-4 boxes are Text16 0, 1, 11 and 12. CheckParametereinblendungen enables them
    // together for the H-bridge modes.
    Text16.add(0, text(Frame12, "Text16", 0, QStringLiteral("5"), 8400, 1170));
    Text16.add(1, text(Frame12, "Text16", 1, QStringLiteral("10"), 8400, 2370));
    Text16.add(11, text(Frame12, "Text16", 11, QStringLiteral("0"), 8400, 2670));
    Label9 = label(Frame12, "Label9", -1, QString(), 720, 3120, 7575);
    Text16.add(12, text(Frame12, "Text16", 12, QStringLiteral("0"), 8400, 3090));
    Check4 = check(Frame12, "Check4", -1, 720, 3420, 8535);

    // Page 5: input 1 as single switches.
    Label57 = label(Frame13, "Label57", -1, QString(), 240, 300, 9015, 495);
    Text16.add(2, text(Frame13, "Text16", 2, QStringLiteral("10"), 7560, 870));
    Label42 = basis44::trenner(Frame13, "Label42", 8055, 900, 225);
    Text16.add(3, text(Frame13, "Text16", 3, QStringLiteral("10"), 8280, 870));
    Label47 = label(Frame13, "Label47", -1, QString::fromUtf8("Zeitdauer Ausgang 1 bei Auslösung 1:"), 720, 2130, 3015);
    Text16.add(4, text(Frame13, "Text16", 4, QStringLiteral("10"), 3780, 2100));
    Label48 = label(Frame13, "Label48", -1, QString::fromUtf8("Zeitdauer Ausgang 1 bei Auslösung 2:"), 4440, 2130, 3255);
    Text16.add(5, text(Frame13, "Text16", 5, QStringLiteral("100"), 7740, 2100));
    Text16.add(6, text(Frame13, "Text16", 6, QStringLiteral("10"), 8400, 2430));
    // The sequence times under the two lines of Option11(12), the short/long
    // times under those of Option11(13).
    erzeugeSchaltzeiten(Frame13, 3330, 4140);

    // Page 3: inputs 1 and 2 together.
    Label15 = label(Frame3, "Label15", -1, QString(), 240, 300, 9015, 495);
    // Each row pairs Label17(label) with Text16(box) and its default. The caption sits 30 twips
    // below the box top to line up, e.g. Label17(2) at 2850 beside Text16(7) at 2820.
    const struct {
        int label, box, top;
        const char* inhalt;
    } duo[] = {{2, 7, 2820, "10"}, {4, 8, 3120, "100"}, {3, 9, 3420, "20"}, {5, 10, 3720, "200"}};
    for (const auto& d : duo) {
        Label17.add(d.label, label(Frame3, "Label17", d.label, QString(), 720, d.top + 30, 5055));
        Text16.add(d.box, text(Frame3, "Text16", d.box, QString::fromLatin1(d.inhalt), 5880, d.top));
    }
    // The two reverse locks; SetzeAnzeige sets them from bits 1 and 2 of ReverseSperre.
    Check1.add(0, check(Frame3, "Check1", 0, 720, 4200, 8535));
    Check1.add(1, check(Frame3, "Check1", 1, 720, 4500, 8535));
}

void Dadaruzarov_Uzi1::verbindeHandler()
{
    Command7.connect(&QPushButton::clicked, this, [this](int i, bool) { Command7_Click(i); });
    // toggled fires for the option turned off as well as the one turned on; only the one turned on
    // runs Option11_Click.
    Option11.connect(&QRadioButton::toggled, this, [this](int i, bool an) {
        if (an)
            Option11_Click(i);
    });
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    Check3.connect(&QCheckBox::toggled, this, [this](int i, bool) { Check3_Click(i); });
    for (const auto& [i, box] : Text16.items()) {
        // Copied per box, so each lambda carries its own element index.
        const int index = i;
        plat::onLostFocus(box, [this, index] { Text16_LostFocus(index); });
    }
    plat::onLostFocus(Combo3, [this] { Akku().Combo3_LostFocus(); });
    plat::onLostFocus(Combo4, [this] { Akku().Combo4_LostFocus(); });
    connect(Combo4, &QComboBox::editTextChanged, this, [this] { Combo4_Change(); });

    basis44::verbindeKettenknoepfe(this);
}

// ---------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------

void Dadaruzarov_Uzi1::Standardwerte()
{
    PortOffen = false;
    standardwerte44();
}

void Dadaruzarov_Uzi1::Form_Load()
{
    // ladeFenster is given Standardwerte as the way to fill the defaults.
    basis44::ladeFenster(*this, [this] { Standardwerte(); });
    lese::Reduzierungslisten(Combo5(0), Combo5(1));
    VoltProStufe = recordsUzi1::VoltProStufe;

    // Run after the load, so the controls show the loaded values.
    SetzeAnzeige();
    AnzeigeRemoteSetzen();
    zentrieren();
}

// ---------------------------------------------------------------------------
// Pages, mode groups and small handlers
// ---------------------------------------------------------------------------

void Dadaruzarov_Uzi1::Command7_Click(int Index)
{
    // Pages 0, 1, 3, 4 and 5 answer to their own index; 2 and any other index, e.g. 6, show page
    // 2.
    const bool eigeneSeite = Index == 0 || Index == 1 || (Index >= 3 && Index <= 5);
    Seiten.zeige(eigeneSeite ? Index : 2);
}

void Dadaruzarov_Uzi1::CheckParametereinblendungen(short Laufindex)
{
    const auto loesche = [this](int von, int bis) {
        for (int i = von; i <= bis; ++i)
            plat::setOption(Option11(i), false);
    };
    // The options lie on three frames, so selecting one does not clear the others; the chosen
    // group's range is cleared by hand.
    const bool hBruecke = Laufindex >= 0 && Laufindex <= 6;
    if (hBruecke) {
        loesche(7, 16);
        aktiv({Text16(0), Text16(1), Text16(11), Text16(12), Label9, Check4}, true);
    } else {
        loesche(0, 6);
        aktiv({Label9, Check4}, false);
        // Example: Laufindex 9 clears 0..6 and 14..16; Laufindex 15 clears 0..6 and 7..13. Either
        // way only the chosen group keeps a selection.
        if (Laufindex <= 13)
            loesche(14, 16);
        else
            loesche(7, 13);
        aktiv({Text16(1), Text16(11), Text16(12)}, false);
    }
    // Text16(0) keeps its state when another group is chosen.
    for (int i = 2; i <= 10; ++i)
        Text16(i)->setEnabled(!hBruecke);
    for (int i = 0; i <= 2; ++i)
        Text17(i)->setEnabled(!hBruecke);
    for (const auto& [i, l] : Label17.items())
        l->setEnabled(!hBruecke);
    aktiv({Check1(0), Check1(1)}, !hBruecke);
}

void Dadaruzarov_Uzi1::Option11_Click(int Index)
{
    CheckParametereinblendungen(short(Index));
}

void Dadaruzarov_Uzi1::Check2_Click()
{
    // Re-running SetzeAnzeige locks or frees the parameters to match the factory state.
    Auslieferzustand = Check2->isChecked();
    SetzeAnzeige();
}

void Dadaruzarov_Uzi1::Text16_LostFocus(int Index)
{
    // Typing in either time-limit box copies its text to the other.
    if (Index == 0)
        Text16(1)->setText(Text16(0)->text());
    else if (Index == 1)
        Text16(0)->setText(Text16(1)->text());
}

/*
 * The 4_5 speed controller window builds on Fahrtregler45Basis, which it gives a static model
 * description, and adds a manual link, two ramp boxes, a turn-on-the-spot check, two LED
 * brake-state checks and a fifth LED mode. Its display hooks gate these controls by FirmwareStufe,
 * so below the ramp level they stay disabled and are cleared. The monoblock panel is gated in two
 * steps, visibility and access, by edition, model variant and password. The read-back hooks clamp
 * the ramps and fold the checkbox flags into LedModus.
 */
#include "devices/windows/fahrtregler4_5/Fahrtregler4_5.h"

#include "app/core/Grund.h"
#include "app/core/System.h"
#include "devices/chassis/Leseregeln.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/windows/fahrtregler4_5/Texte4_5.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <tuple>

using namespace ctl;

namespace {

bool mitEigenemMischer(const Parameter45& p)
{
    // The device's default mixer goes out only while the device is known
    // to hold own values, so "Default" really takes them back.
    return p.KreuzmischerAktiv || p.GeraetMischerEigen;
}

const Modell45& modell4_5()
{
    // A function-local static, so the reference passed to the base constructor stays valid for the
    // program's lifetime.
    static const Modell45 m{
        "Fahrtregler4_5",
        &Texte4_5(),
        &records4_5::Saetze(),
        records4_5::Firmwarekennung,
        {records4_5::Stufengrenzen.begin(), records4_5::Stufengrenzen.end()},
        0, // no level before the first upload
        &records4_5::Akkutabelle4_5(),
        records4_5::VoltProStufe,
        true,
        mitEigenemMischer,
        615,                     // Label1
        255,                     // Check1
        {3120, 480, 4455, 255},  // Check4
        {6000, 5400, 3615, 1695}, // Frame5
        2760,                    // Text3, Text4
        {6000, 7200, 3615, 1245}, // Frame7
        510,
        840,
        5205, // Frame6
        0,
        3375, // Frame11
        420,
    };
    return m;
}

// LED modes with which the brake state of a motor may also show on the LED.
bool bremsanzeigeMoeglich(int m)
{
    // Only modes 0, 1 and 4 pass; for example, mode 2 or 3 disables and clears both Check10 boxes.
    return m == 0 || m == 1 || m == 4;
}

bool panzer(short steuerungsart)
{
    // Only the low four bits count: a value of 0x20 gives 0 and counts as tank drive, while 0x21
    // does not.
    return (steuerungsart & 15) == 0;
}

template <class T>
void freigeben(const plat::ControlArray<T>& gruppe, bool an)
{
    for (const auto& [i, c] : gruppe.items())
        c->setEnabled(an);
}

} // namespace

Fahrtregler4_5::Fahrtregler4_5(QWidget* parent) : Fahrtregler45Basis(modell4_5(), parent)
{
    uebernehmeVariablen<Parameter45, Sollkurve>(this);
    // The manual: a "?" in 12 pt.
    Frame14 = frame(this, "Frame14", -1, QStringLiteral(" DOC "), 5760, 960, 735, 555);
    // Label51 is the "?" inside Frame14, and its clicked signal is wired to the manual at the end
    // of the constructor.
    Label51 = label<plat::ClickLabel>(Frame14, "Label51", -1, QStringLiteral("?"), 120, 180, 495, 330,
                                      Qt::AlignCenter);
    Label51->setCursor(Qt::PointingHandCursor);
    schrift(Label51, 12, false);

    Check7 = check(Frame3, "Check7", -1, 3120, 1155, 4455, 255);
    // The ramp row under the pulsed-brake rows, down to the frame's bottom.
    Label39 = label(Frame5, "Label39", -1, QString(), 240, 1395, 2475, 300);
    // Text12(0) holds the start ramp and Text12(1) the brake ramp, as leseZusatz reads them, with
    // the "/" label between the two.
    Text12.add(0, text(Frame5, "Text12", 0, QStringLiteral("0"), 2760, 1395, 360, 240));
    Label40 = label(Frame5, "Label40", -1, QStringLiteral("/"), 3120, 1395, 90, 240, Qt::AlignHCenter | Qt::AlignTop);
    Text12.add(1, text(Frame5, "Text12", 1, QStringLiteral("0"), 3210, 1395, 360, 240));

    // Mode 4 continues the 270-twip rows of Frame6: 960 + 270 * 4 = 2040. The two Check10 rows sit
    // at 2400 and 2670.
    Option2.add(4, option(Frame6, "Option2", 4, 240, 960 + 270 * 4, 9015));
    for (int i = 0; i < 2; ++i)
        Check10.add(i, check(Frame6, "Check10", i, 600, 2400 + 270 * i, 8655));
    Label56 = label(Frame11, "Label56", -1, QString(), 240, 2520, 9015, 615);

    einrichten();
    // Set after einrichten(), so these texts are the last ones written during construction.
    Option2(4)->setText(QString::fromUtf8(texte4_5::LedKanal3));
    Check7->setToolTip(QString::fromUtf8(texte4_5::TippDrehen));

    // toggled fires for the button turning off as well, so the an check makes Option2_Click run
    // once, for the newly chosen mode.
    Option2.connect(&QRadioButton::toggled, this, [this](int i, bool an) {
        if (an)
            Option2_Click(i);
    });
    connect(Label51, &plat::ClickLabel::clicked, this, [this] { Label51_Click(); });
}

Fahrtregler4_5::~Fahrtregler4_5() = default;

void Fahrtregler4_5::nachSprache()
{
    // The title and description change only for German in the Tavren edition; otherwise the window
    // keeps its texts.
    if (Grund::Sprache != sprache::Deutsch || Grund::Edition != QLatin1String("Tavren"))
        return;
    setWindowTitle(texte4_5::TitelTavren(Grund::ModellVariante));
    Label1->setText(texte4_5::BeschreibungTavren(Grund::ModellVariante));
}

void Fahrtregler4_5::Label51_Click() { ZeigeHandbuch(QStringLiteral("Fahrtregler4_5.pdf")); }

// ---------------------------------------------------------------------------
// Access to the monoblock panel
// ---------------------------------------------------------------------------

bool Fahrtregler4_5::MonoblockSichtbar()
{
    return Grund::Edition == QLatin1String("ZUL") ||
           (Grund::Edition == QLatin1String("Tavren") && Grund::ModellVariante == 1);
}

bool Fahrtregler4_5::MonoblockOffen()
{
    // Unlike MonoblockSichtbar, the Tavren variant 1 also needs PasswortOK here, so the panel can
    // show while it stays locked.
    return Grund::Edition == QLatin1String("ZUL") ||
           (Grund::Edition == QLatin1String("Tavren") && Grund::ModellVariante == 1 && Grund::PasswortOK);
}

// ---------------------------------------------------------------------------
// Display
// ---------------------------------------------------------------------------

void Fahrtregler4_5::werksanzeigeZusatz()
{
    Command7(4)->setVisible(MonoblockSichtbar());
    // Factory state: both ramps show 0 and are disabled, and the brake-state checks are cleared.
    for (const auto& [i, t] : Text12.items()) {
        t->setEnabled(false);
        t->setText(QStringLiteral("0"));
    }
    Check7->setEnabled(false);
    for (const auto& [i, c] : Check10.items()) {
        c->setEnabled(false);
        c->setChecked(false);
    }
    Check7->setChecked(false);
    Label39->setEnabled(false);
    Label40->setEnabled(false);
}

void Fahrtregler4_5::monoblockanzeige()
{
    // The panel by firmware level and access.
    if (FirmwareStufe < records4_5::StufeMonoblock) {
        // Below the monoblock level, the function returns before the access check, so no lock
        // message appears.
        Command7(4)->setEnabled(false);
        plat::setOption(Option11(0), true);
        Label38->setVisible(false);
        return;
    }
    const bool offen = MonoblockOffen();
    zeigeMonoblock(offen);
    if (!offen)
        ZeigeMeldung(QString::fromUtf8(texte4_5::MonoblockGesperrt));
}

void Fahrtregler4_5::stufensteuerung(int m)
{
    const bool stufe4 = FirmwareStufe >= records4_5::StufeDrehenAufDerStelle;
    freigeben(Text12, stufe4);
    Label39->setEnabled(stufe4);
    Label40->setEnabled(stufe4);
    // Turning on the spot is offered only at level 4 and not for tank drive.
    Check7->setEnabled(stufe4 && !panzer(Steuerungsart));
    freigeben(Check10, stufe4 && bremsanzeigeMoeglich(m));
}

void Fahrtregler4_5::stufenanzeige(int m)
{
    // Ramps, turning on the spot and the LED brake state come with level 4.
    stufensteuerung(m);
    // stufensteuerung only disables these boxes; they are unchecked here so that a disabled box
    // cannot keep a stale tick.
    if (FirmwareStufe < records4_5::StufeDrehenAufDerStelle || !bremsanzeigeMoeglich(m))
        for (const auto& [i, c] : Check10.items())
            c->setChecked(false);
}

void Fahrtregler4_5::akkuanzeige(int m)
{
    // An LED mode without an option (5 to 7) selects none; the page still
    // shows the device's other battery values. Modes 1..3 need a type.
    Option2(0)->setEnabled(true);
    schreibeAkkuseite(m);
    // Bits 0x10 and 0x20 of LedModus drive the two boxes. For example, LedModus 0x11 with m = 1
    // checks Check10(0) only, and the same value with m = 2 checks neither.
    Check10(0)->setChecked((LedModus & 0x10) && bremsanzeigeMoeglich(m));
    Check10(1)->setChecked((LedModus & 0x20) && bremsanzeigeMoeglich(m));
    // LED modes 1..3 stay disabled while Combo3 holds only blanks.
    const bool mitTyp = !Combo3->currentText().trimmed().isEmpty();
    for (int i = 1; i <= 3; ++i)
        Option2(i)->setEnabled(mitTyp);
}

void Fahrtregler4_5::schalterZusatz()
{
    Check7->setChecked(DrehenAufDerStelle);
    // Stored values above 254 (for example 255) are shown and kept as 0.
    if (Anfahrrampe > 254)
        Anfahrrampe = 0;
    Text12(0)->setText(QString::number(Anfahrrampe));
    if (Bremsrampe > 254)
        Bremsrampe = 0;
    Text12(1)->setText(QString::number(Bremsrampe));
}

void Fahrtregler4_5::fahrmodusZusatz()
{
    // The LED mode is the low three bits: 0x14 & 7 gives mode 4.
    stufensteuerung(LedModus & 7);
}

void Fahrtregler4_5::Option2_Click(int Index)
{
    const bool moeglich = bremsanzeigeMoeglich(Index);
    for (const auto& [i, c] : Check10.items()) {
        if (!moeglich)
            c->setChecked(false);
        c->setEnabled(moeglich);
    }
}

// ---------------------------------------------------------------------------
// Read-back
// ---------------------------------------------------------------------------

bool Fahrtregler4_5::monoblockLesbar() const
{
    // Below the monoblock level the panel is not offered.
    return FirmwareStufe >= records4_5::StufeMonoblock;
}

bool Fahrtregler4_5::leseZusatz(lese::Leser& leser)
{
    using lese::Grenze;
    using lese::Grenzen;
    // Reading Check7 cannot fail, so it is taken before the ramps, whose reading can abort.
    DrehenAufDerStelle = Check7->isChecked();
    // Ramps: empty is 0, above 100 is 100; both boxes show what they store.
    const Grenzen rampe = Grenzen::leerWird(0, Grenze::ueber(100, 100));
    for (const auto& [i, ziel, feld] : {std::tuple{0, &Anfahrrampe, lese::Feld{'P', 7, "Anfahrrampe"}},
                                       std::tuple{1, &Bremsrampe, lese::Feld{'P', 9, "Bremsrampe"}}}) {
        // An unreadable ramp box makes the whole read-back fail at once; later fields are left
        // untouched.
        if (!lesbar(Text12(i)))
            return false;
        leser.begrenzt(Text12(i), *ziel, rampe, feld);
    }
    // Writing back makes each box show the clamped value that was stored.
    lese::schreibe(Text12(0), Anfahrrampe);
    lese::schreibe(Text12(1), Bremsrampe);
    return true;
}

short Fahrtregler4_5::leseLedModus()
{
    // The four checkboxes map to the flag bits 0x40, 0x80, 0x10 and 0x20; for example, Check3(1)
    // together with Check10(1) gives 0xA0.
    return lese::optionMitFlags(Option2, LedModus, 0xF0,
                                {{Check3(0), 0x40}, {Check3(1), 0x80}, {Check10(0), 0x10}, {Check10(1), 0x20}});
}

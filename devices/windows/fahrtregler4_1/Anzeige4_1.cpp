// The variables into the controls (SetzeAnzeige) and back (LeseAnzeige).
//
// SetzeAnzeige decides from the factory-state flag and the firmware level
// which controls are shown and enabled. Selecting a drive mode, ticking
// Check2 or Check8 runs that control's handler, which calls SetzeAnzeige
// again before the outer pass goes on; a control whose value does not change
// runs nothing, so the nesting ends.
#include "devices/windows/fahrtregler4_1/Fahrtregler4_1.h"
#include "devices/chassis/Steuerelemente.h"

#include "devices/chassis/Leseregeln.h"
#include "devices/windows/fahrtregler4_1/Texte4_1.h"
#include "platform/Numbers.h"

using namespace ctl;

using lese::Grenze;
using lese::Grenzen;

namespace {

// Formats a value with no decimal places for the mixer boxes; fuelleMischerboxen passes every
// value through it.
QString ganz(double v)
{
    return plat::formatNumber(v, 0);
}

} // namespace

QList<QWidget*> Fahrtregler4_1::Mischerbereich() const
{
    // Fabrikanzeige and Normalanzeige show, hide and enable these nine widgets as one group;
    // Check8 is not in the list, so each caller sets it on its own.
    return {Text6, Text7, Text8, Text9, Text10, Label15, Label16, Label17, Image1};
}

void Fahrtregler4_1::fuelleMischerboxen()
{
    // The stored mixer values run from 0 to 255 and are shown as percent by dividing by 2.55:
    // KreuzAussenStand 128 gives 50.2, shown as "50", and KreuzAussenMax 191 gives 74.9, shown as
    // "75". KreuzKurve in Text7 is shown unscaled.
    Text6->setText(ganz(KreuzAussenStand / 2.55));
    Text8->setText(ganz(KreuzInnenMax / 2.55));
    Text9->setText(ganz(KreuzAussenMax / 2.55));
    Text7->setText(ganz(KreuzKurve));
    // The inner standing value is shown negated: KreuzInnenStand 128 appears as "-50".
    Text10->setText(QStringLiteral("-") + ganz(KreuzInnenStand / 2.55));
}

void Fahrtregler4_1::SetzeAnzeige()
{
    // Captions of levels 1 and 2; the others leave them as they stand.
    if (FirmwareStufe == 1 || FirmwareStufe == 2) {
        const bool eins = FirmwareStufe == 1;
        Check6->setText(QString::fromUtf8(eins ? texte4_1::Check6Stufe1 : texte4_1::Check6Stufe2));
        Option1(4)->setText(QString::fromUtf8(eins ? texte4_1::Option14Stufe1 : texte4_1::Option14Stufe2));
    }
    // The factory-state flag decides everything else: in the factory state the parameter controls
    // are locked, otherwise the stored variables are written into them.
    if (Auslieferzustand)
        Fabrikanzeige();
    else
        Normalanzeige();
}

void Fahrtregler4_1::Fabrikanzeige()
{
    // If Check2 was unticked, this tick runs Check2_Click, which sets Auslieferzustand and calls
    // SetzeAnzeige once more before this pass goes on.
    Check2->setChecked(true);
    for (const auto& [i, o] : Option1.items())
        o->setEnabled(false);
    aktiv({Option3, Option4, Check1, Check4, Check6, Check7, Text3, Text4, Text5, Label9, Label14, Check9,
           Option2(0), Option2(1), Text1, Label21, Label22, Text11, Text12, Label13, Text2, Check3, Check11},
          false);
    const QList<QWidget*> mischer = Mischerbereich();
    // From level 3 the mixer area is shown with its values, but every box stays disabled. From
    // level 4 the receiver option shows the stored flag while both buttons stay locked.
    if (FirmwareStufe >= 3) {
        Frame8->setVisible(true);
        Frame8->setEnabled(true);
        aktiv({Option5(0), Option5(1)}, false);
        sichtbar({Check9, Option1(5), Check8, Check10}, true);
        sichtbar(mischer, true);
        for (QWidget* w : mischer)
            w->setEnabled(false);
        aktiv({Check8, Check10}, false);
        fuelleMischerboxen();
        if (FirmwareStufe >= 4)
            plat::setOption(Option5(EmpfaengerFutaba ? 1 : 0), true);
    } else {
        Frame8->setVisible(false);
        // Below level 3 the receiver choice falls back to Option5(0) and Frame8 is hidden.
        plat::setOption(Option5(0), true);
        aktiv({Option5(0), Option5(1)}, false);
        sichtbar({Check9, Option1(5), Check8}, false);
        sichtbar(mischer, false);
    }
}

void Fahrtregler4_1::Normalanzeige()
{
    // 1, 2
    Frame8->setVisible(true);
    Frame8->setEnabled(true);
    Check10->setVisible(true);
    Check9->setEnabled(true);
    // If Check2 was ticked, unticking it runs Check2_Click, which stores false and nests one more
    // SetzeAnzeige.
    Check2->setChecked(false);
    for (int i = 0; i <= 4; ++i)
        Option1(i)->setEnabled(true);
    aktiv({Option3, Option4, Check1, Check4, Text3, Text4, Label9, Label14}, true);

    // 3: channel-3 steering when reversing (linear mode, level 4 on).
    if (FirmwareStufe >= 4) {
        // Bit 8 of Steuerungsart is the linear mode. Only in that mode can Check10 be ticked, and
        // while it is ticked the page 1 button Command7(1) is disabled.
        if (Steuerungsart & 8) {
            Check10->setEnabled(true);
            Check10->setChecked(FunktionZusatzkanal != 0);
            Command7(1)->setEnabled(!Check10->isChecked());
        } else {
            Check10->setEnabled(false);
            Check10->setChecked(false);
            Command7(1)->setEnabled(true);
        }
        sichtbar({Label25, Label20(4)}, true);
    } else {
        Check10->setEnabled(false);
        Command7(1)->setEnabled(true);
        sichtbar({Label25, Label20(4)}, false);
    }

    // 4 to 6
    aktiv({Option2(0), Option2(1), Text1, Label13, Text2, Check3, Check7, Text5}, true);
    // The receiver buttons are enabled here only from level 4. Step 12 can set them again when
    // Option1(5) is not selected.
    aktiv({Option5(0), Option5(1)}, FirmwareStufe >= 4);
    if (FirmwareStufe == 5)
        Check11->setEnabled(true);

    // 7
    plat::setOption(Motorfrequenz == 0 ? Option3 : Option4, true);

    // 8: drive mode. A code without an option button selects none and is
    // kept as it is.
    const int m = Steuerungsart & 0x7F;
    // Up to level 3 the mode is the low seven bits, and a code of 6 or more selects Option1(0).
    // For example, 0x83 gives m = 3, which selects Option1(3) and ticks Check6 because bit 0x80 is
    // set.
    if (FirmwareStufe <= 3) {
        plat::setOption(Option1(m < 6 ? m : 0), true);
        if (m >= 1 && m <= 4) {
            Check6->setEnabled(true);
            Check6->setChecked((Steuerungsart & 0x80) != 0);
        } else {
            Check6->setEnabled(false);
        }
    } else {
        // From level 4 the low three bits pick the option. If they are zero, bit 8 picks
        // Option1(5). For example, Steuerungsart 8 gives modus 0 with bit 8 set, so Option1(5) is
        // selected; 0x85 gives modus 5.
        const int modus = Steuerungsart & 7;
        if (modus != 0)
            lese::zeigeOption(Option1, modus);
        else
            plat::setOption(Option1((Steuerungsart & 8) ? 5 : 0), true);
        // From level 4, modes 1 to 7 allow the reverse flag. The linear code 8 gives m = 8, which
        // disables Check6 and clears its tick.
        if (m >= 1 && m <= 7) {
            Check6->setEnabled(true);
            Check6->setChecked((Steuerungsart & 0x80) != 0);
        } else {
            Check6->setEnabled(false);
            Check6->setChecked(false);
        }
    }

    // 9 to 11
    Check1->setChecked(LinksRechtsVertauscht);
    Check4->setChecked(VorRueckVertauscht);
    plat::setOption(Option5(EmpfaengerFutaba ? 1 : 0), true);
    Check9->setChecked(FailsafeBeide);
    aktiv({Label9, Label14, Text3, Text4}, true);
    Text3->setText(QString::number(StotterPulse));
    Text4->setText(QString::number(StotterPulsdauer));

    // Only the value 1 in the low two bits selects Option2(1); 0, 2 and 3 all select Option2(0).
    // Bits 0x20, 0x40 and 0x80 tick Check11, Check7 and Check3, the same bits LeseAnzeige writes
    // back.
    plat::setOption(Option2((Waffenmodus & 3) == 1 ? 1 : 0), true);
    Check11->setChecked((Waffenmodus & 0x20) != 0);
    Check3->setChecked((Waffenmodus & 0x80) != 0);
    Check7->setChecked((Waffenmodus & 0x40) != 0);
    Text1->setText(QString::number(ZeitlimitHBruecke));
    Text5->setText(QString::number(BremsVerzoegerung));
    aktiv({Label21, Label22, Text11, Text12}, true);
    Text11->setText(QString::number(WaffeStotterPulse));
    Text12->setText(QString::number(WaffeStotterPulsdauer));
    Text2->setText(QString::number(SoftstartPulse));

    // 12: the cross mixer, from level 3.
    const QList<QWidget*> mischer = Mischerbereich();
    if (FirmwareStufe >= 3) {
        Frame8->setVisible(true);
        Option1(5)->setVisible(true);
        Option1(5)->setEnabled(true);
        sichtbar(mischer, true);
        Check8->setVisible(true);
        fuelleMischerboxen();
        // Check8 is the inverse of KreuzmischerAktiv: a tick means the mixer is off. A change runs
        // Check8_Click, which stores the flag and nests SetzeAnzeige.
        Check8->setChecked(!KreuzmischerAktiv);
        // With Option1(5) selected, the mixer boxes can be edited only while Check8 is unticked.
        if (Option1(5)->isChecked()) {
            Check8->setEnabled(true);
            for (QWidget* w : mischer)
                w->setEnabled(!Check8->isChecked());
        } else {
            Frame8->setVisible(true);
            // With another mode selected, Frame8 and both receiver buttons are enabled only when
            // the low four bits of Steuerungsart are nonzero. This overrides the level test of
            // step 4 to 6.
            const bool lenkend = (Steuerungsart & 0x0F) != 0;
            aktiv({Frame8, Option5(0), Option5(1)}, lenkend);
            for (QWidget* w : mischer)
                w->setEnabled(false);
            Check8->setEnabled(false);
        }
    } else {
        sichtbar({Frame8, Option1(5), Check8}, false);
        sichtbar(mischer, false);
    }

    // 13
    SetzeKennlinie();
}

// ---------------------------------------------------------------------------
// Read-back
// ---------------------------------------------------------------------------

bool Fahrtregler4_1::LeseAnzeige()
{
    // The reader notes refused entries in Lesefehler; the boxes it checks are read one after
    // another.
    lese::Leser leser(Lesefehler, rec::Prozentregel::Exakt);

    // 1 to 9: drive motors.
    Auslieferzustand = Check2->isChecked();
    Motorfrequenz = Option3->isChecked() ? 0 : 1;
    // If no mode button is selected, Steuerungsart keeps its old value.
    if (const std::optional<int> modus = lese::gewaehlt(Option1))
        Steuerungsart = short(*modus);
    // From level 4 the sixth button is stored as the linear code 8, the same code Option1_Click
    // writes and Normalanzeige reads.
    if (FirmwareStufe >= 4 && Steuerungsart == 5)
        Steuerungsart = 8;
    // The reverse flag is added only to modes 1 to 4: mode 3 with Check6 ticked becomes 0x83,
    // which is 131.
    if (Steuerungsart >= 1 && Steuerungsart <= 4 && Check6->isChecked())
        Steuerungsart = short(Steuerungsart + 0x80);
    LinksRechtsVertauscht = Check1->isChecked();
    VorRueckVertauscht = Check4->isChecked();
    FunktionZusatzkanal = Check10->isChecked() ? 1 : 0;
    EmpfaengerFutaba = Option5(1)->isChecked();
    FailsafeBeide = Check9->isChecked();

    // 10: pulsed brake of the drive motors; no correction, the record
    // refuses what one byte cannot carry.
    leser.ohneKorrektur(Text3, StotterPulse, {'P', 5, "StotterPulse"});
    leser.ohneKorrektur(Text4, StotterPulsdauer, {'P', 6, "StotterPulsdauer"});

    // 11 to 13: weapon mode and its flags; the time limit is tested as typed.
    leser.begrenzt(Text1, ZeitlimitHBruecke, Grenzen::leerWird(1, Grenze::ab(121, 120), Grenze::unter(1, 1)),
                   {'W', 3, "ZeitlimitHBruecke"});
    // The flag bits 0x40, 0x20 and 0x80 come from Check7, Check11 and Check3, the mirror of step 9
    // to 11 of the display.
    Waffenmodus = lese::optionMitFlags(Option2, Waffenmodus, 0xE0, {{Check7, 0x40}, {Check11, 0x20}, {Check3, 0x80}});

    // 14: soft start, two bytes (0..65535).
    const lese::Eingabe softstart = lese::lies(Text2);
    if (!softstart.leer) {
        // Rounds half to even, so 12.5 gives 12 and 13.5 gives 14. Text, or a rounded value
        // outside 0 to 65535, is refused and SoftstartPulse is left unchanged; an empty box
        // changes nothing.
        const double x = softstart.zahl ? plat::roundHalfEven(softstart.x) : std::nan("");
        if (softstart.zahl && x >= 0 && x <= 65535)
            SoftstartPulse = int(x);
        else
            leser.verweigere({'W', 6, "SoftstartPulse", 0, 65535}, softstart.zahl ? softstart.x : std::nan(""));
    }

    // 15: pulsed brake of the weapon output.
    leser.ohneKorrektur(Text11, WaffeStotterPulse, {'W', 4, "WaffeStotterPulse"});
    leser.ohneKorrektur(Text12, WaffeStotterPulsdauer, {'W', 5, "WaffeStotterPulsdauer"});

    // 16: brake delay 1..255; beyond it 10. A number that rounds out of the
    // range (255.6, 0.3) is refused.
    leser.begrenzt(Text5, BremsVerzoegerung, Grenzen::leerBleibt(Grenze::ab(256, 10), Grenze::bis(0, 10)),
                   {'P', 7, "BremsVerzoegerung", 1, 255});

    // 17: the window's own cross-mixer values.
    KreuzmischerAktiv = Option1(5)->isChecked() && !Check8->isChecked();
    if (KreuzmischerAktiv)
        BerechneKreuzmischer();
    return true;
}

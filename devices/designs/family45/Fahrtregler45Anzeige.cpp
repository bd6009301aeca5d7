// The parameter display of the 4_5 / 4_6 window and the handlers that couple
// its controls: drive mode, factory state, default mixer, power reduction,
// monoblock warning; and the battery page's procedures.
#include "devices/designs/family45/Fahrtregler45Basis.h"

#include "devices/chassis/Leseregeln.h"
#include "platform/Controls.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

namespace {

void freigeben(std::initializer_list<QWidget*> ws, bool an)
{
    for (QWidget* w : ws)
        w->setEnabled(an);
}

template <class T>
void freigeben(const plat::ControlArray<T>& gruppe, bool an)
{
    for (const auto& [i, c] : gruppe.items())
        c->setEnabled(an);
}

void zeigen(std::initializer_list<QWidget*> ws)
{
    for (QWidget* w : ws)
        w->setVisible(true);
}

// A percent byte as whole percent.
QString prozentText(short wert)
{
    return QString::number(lese::prozentZahl(wert));
}

// The option a drive-mode code selects: low three bits 1..5 that option,
// low bits 0 with 0x08 the linear mode, anything else tank steering.
int fahrmodusOption(short steuerungsart)
{
    const int b = steuerungsart & 7;
    if (b >= 1 && b <= 5)
        return b;
    if (b == 0 && (steuerungsart & 0x08))
        return 5;
    return 0;
}

bool panzer(short steuerungsart)
{
    return (steuerungsart & 15) == 0;
}

int zusatzkanalOption(short funktion)
{
    return funktion >= 2 ? 2 : funktion == 1 ? 1 : 0;
}

} // namespace

// ---------------------------------------------------------------------------
// The display
// ---------------------------------------------------------------------------

void Fahrtregler45Basis::SetzeAnzeige()
{
    if (Auslieferzustand)
        Werksanzeige();
    else
        Werteanzeige();
}

void Fahrtregler45Basis::Werksanzeige()
{
    Check2->setChecked(true);
    freigeben(Option1, false);
    freigeben(Option3, false);
    freigeben({Check1, Check4, Check6, Text3, Text4, Label9, Label14, Check9, Combo3, Label12, Label13}, false);
    for (int i = 0; i <= 3; ++i)
        Option2(i)->setEnabled(false);
    freigeben(Check3, false);

    Frame8->setVisible(true);
    Frame8->setEnabled(true);
    freigeben(Option5, false);
    zeigen({Check9, Option1(5)});

    // The mixer shows its values, greyed.
    zeigen({Text6, Text7, Text8, Text9, Text10, Label15, Label16, Label17, Image1, Check8});
    zeigeMischerwerte();
    freigeben({Text6, Text7, Text8, Text9, Text10, Label15, Label16, Label17, Image1, Check8}, false);

    for (const auto& [i, o] : Option10.items()) {
        o->setVisible(true);
        o->setEnabled(false);
    }

    Command7(4)->setEnabled(false);
    Label38->setVisible(false);
    plat::setOption(Option11(0), true);
    freigeben(Option11, false);

    lese::zeigeOption(Option5, EmpfaengerFutaba ? 1 : 0);

    werksanzeigeZusatz();
}

void Fahrtregler45Basis::zeigeMischerwerte()
{
    Text6->setText(prozentText(KreuzAussenStand));
    Text8->setText(prozentText(KreuzInnenMax));
    Text9->setText(prozentText(KreuzAussenMax));
    Text10->setText(QStringLiteral("-") + prozentText(KreuzInnenStand));
    Text7->setText(QString::number(KreuzKurve));
}

void Fahrtregler45Basis::Werteanzeige()
{
    const int m = LedModus & 7;

    // 1, 2: what every value display offers.
    Frame8->setVisible(true);
    Frame8->setEnabled(true);
    for (const auto& [i, o] : Option10.items()) {
        o->setVisible(true);
        o->setEnabled(true);
    }
    Check9->setEnabled(true);
    Check2->setChecked(false);
    for (int i = 0; i <= 4; ++i)
        Option1(i)->setEnabled(true);
    freigeben(Option3, true);
    freigeben({Check1, Check4, Text3, Text4, Label9, Label14}, true);
    lese::zeigeOption(Option10, zusatzkanalOption(FunktionZusatzkanal));
    zeigen({Label25, Label20(4)});

    // 3: the monoblock panel; 4: what the device adds.
    monoblockanzeige();
    stufenanzeige(m);

    // 5, 6: the battery page.
    freigeben({Combo3, Label12, Label13}, true);
    freigeben(Check3, true);
    akkuanzeige(m);

    // 7, 8: receiver type, PWM frequency, drive mode.
    freigeben(Option5, true);
    lese::zeigeOption(Option5, EmpfaengerFutaba ? 1 : 0);
    lese::zeigeOption(Option3, Motorfrequenz == 0 ? 0 : Motorfrequenz == 1 ? 1 : 2);
    lese::zeigeOption(Option1, fahrmodusOption(Steuerungsart));

    // 9: accelerating the outer wheel only with the cross-stick modes.
    const int modus = Steuerungsart & 15;
    if (modus >= 1 && modus <= 7) {
        Check6->setEnabled(true);
        Check6->setChecked(AussenradBeschleunigen);
    } else {
        Check6->setEnabled(false);
        Check6->setChecked(false);
    }

    // 10, 11: switches, pulsed brake.
    lese::zeigeOption(Option10, zusatzkanalOption(FunktionZusatzkanal));
    Check1->setChecked(LinksRechtsVertauscht);
    Check4->setChecked(VorRueckVertauscht);
    plat::setOption(Option5(EmpfaengerFutaba ? 1 : 0), true);
    Check9->setChecked(FailsafeBeide);
    freigeben({Label9, Label14, Text3, Text4}, true);
    Text3->setText(QString::number(StotterPulse));
    Text4->setText(QString::number(StotterPulsdauer));
    schalterZusatz();

    // 13: the cross mixer's values.
    Frame8->setVisible(true);
    Option1(5)->setVisible(true);
    Option1(5)->setEnabled(true);
    zeigen({Text6, Text7, Text8, Text9, Text10, Label15, Label16, Label17, Image1, Check8});
    zeigeMischerwerte();
    Check8->setChecked(!KreuzmischerAktiv);

    // 14: what the mixer offers, read back from the controls just written.
    const std::initializer_list<QWidget*> mischer = {Text6, Text7, Text8, Text9, Text10,
                                                     Label15, Label16, Label17, Image1};
    if (Option1(5)->isChecked()) {
        Check8->setEnabled(true);
        freigeben(mischer, !Check8->isChecked());
    } else {
        const bool mitEmpfaengerwahl = !panzer(Steuerungsart);
        Frame8->setVisible(true);
        Frame8->setEnabled(mitEmpfaengerwahl);
        freigeben(Option5, mitEmpfaengerwahl);
        freigeben(mischer, false);
        Check8->setEnabled(false);
    }

    SetzeKennlinie();
}

void Fahrtregler45Basis::zeigeMonoblock(bool offen)
{
    Command7(4)->setEnabled(offen);
    freigeben(Option11, offen);
    const bool parallel = Monoblockmodus == 1 || Monoblockmodus == 2;
    plat::setOption(Option11(parallel ? Monoblockmodus : 0), true);
    Label38->setVisible(parallel);
}

void Fahrtregler45Basis::akkuanzeige(int m)
{
    // Every LED option with or without a battery type. A mode without an
    // option selects none; the page still shows the device's type, cells,
    // limits and reductions, so they go back as they came.
    freigeben(Option2, true);
    schreibeAkkuseite(m);
}

void Fahrtregler45Basis::schreibeAkkuseite(int m)
{
    lese::zeigeOption(Option2, m);
    Check3(0)->setChecked(LedModus & 0x40);
    Check3(1)->setChecked(LedModus & 0x80);
    plat::setComboText(Combo5(0), lese::reduzierungText(Leistungsreduzierung1));
    plat::setComboText(Combo5(1), lese::reduzierungText(Leistungsreduzierung2));
    plat::setComboText(Combo3, Modell().akkutabelle->name(Akkutyp));
    plat::setComboText(Combo4, QStringLiteral("%1S").arg(Zellenzahl));
    Text1(0)->setText(plat::formatNumber(double(Warngrenze1), 1));
    Text1(1)->setText(plat::formatNumber(double(Warngrenze2), 1));
}

// ---------------------------------------------------------------------------
// Handlers of the display's controls
// ---------------------------------------------------------------------------

void Fahrtregler45Basis::Option1_Click(int Index)
{
    Check6->setChecked(Steuerungsart & 0x80);
    Steuerungsart = short(Index == 5 ? 8 : Index);
    if (Index == 0) {
        Check6->setEnabled(false);
    } else if (Index == 5) {
        Check6->setEnabled(false);
        Check6->setChecked(false);
    } else {
        Check6->setEnabled(true);
        if (Check6->isChecked())
            Steuerungsart = short(Steuerungsart + 0x80);
    }
    fahrmodusZusatz();
    SetzeAnzeige();
}

void Fahrtregler45Basis::Check2_Click()
{
    Auslieferzustand = Check2->isChecked();
    SetzeAnzeige();
}

void Fahrtregler45Basis::Check8_Click()
{
    KreuzmischerAktiv = !Check8->isChecked();
    SetzeAnzeige();
}

void Fahrtregler45Basis::Option11_Click(int Index)
{
    Label38->setVisible(Index > 0);
}

void Fahrtregler45Basis::Check3_Click(int Index)
{
    QComboBox* c = Combo5(Index == 0 ? 0 : 1);
    if (c->currentText().isEmpty())
        plat::setComboText(c, Index == 0 ? QStringLiteral("50%") : QStringLiteral(" 0%"));
}

void Fahrtregler45Basis::Text10_LostFocus()
{
    QString t = Text10->text();
    if (t.size() > 1 && t.startsWith(QStringLiteral("--"))) {
        t.remove(0, 1);
        Text10->setText(t);
    }
    // Text that is no number stays in the box; the read-back reports it.
    double x = 0;
    if (!plat::parseNumber(t, x))
        return;
    const int v = kreuzmischer::InnenStandProzent(t);
    Text10->setText(kreuzmischer::Text(-v));
    Text6->setText(kreuzmischer::Text(v));
}

// ---------------------------------------------------------------------------
// Battery page
// ---------------------------------------------------------------------------

Spannungsueberwachung& Fahrtregler45Basis::Akku()
{
    // No LED option follows the type box here: the display alone decides.
    if (!m_akku)
        m_akku = std::make_unique<Spannungsueberwachung>(
            *Modell().akkutabelle, *this,
            Akkuanzeige{Combo3, Combo4, Text1(0), Text1(1), Label29, Label22, {}, [this] { return Meldung(1); }});
    return *m_akku;
}

void Fahrtregler45Basis::UeberfuehreAkkudaten()
{
    Akku().UeberfuehreAkkudaten();
    plat::setComboText(Combo4, QStringLiteral("%1S").arg(Zellenzahl));
}

void Fahrtregler45Basis::SelektAkkuspannungen()
{
    // The count comes from the cell box's text alone; the shared procedure
    // takes it from there when no count is held.
    Zellenzahl = 0;
    Akku().SelektAkkuspannungen();
}

void Fahrtregler45Basis::SelektZellenzahl()
{
    Akku().SelektZellenzahl();
}

void Fahrtregler45Basis::Combo3_LostFocus()
{
    SelektAkkuspannungen();
}

void Fahrtregler45Basis::Combo4_LostFocus()
{
    SelektZellenzahl();
}

/*
 * Builds and runs the Ant 2 window. The constructor creates every control at fixed coordinates,
 * applies the German texts, connects the handlers and hands the port, status and button controls
 * to richteEin. SetzeAnzeige copies the variables to the controls, gated first by Auslieferzustand
 * and then by FirmwareStufe, since the receiver choice, mode 5 and the mixer boxes appear only
 * from level 3; LeseAnzeige copies them back. Each click handler changes one variable and redraws
 * through SetzeAnzeige, and Form_Load resets the variables to the factory state before the first
 * redraw.
 */
#include "devices/windows/fahrtregler_ant2/FahrtreglerAnt2.h"

#include "devices/chassis/Bilder.h"
#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Leseregeln.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/windows/fahrtregler_ant2/TexteAnt2.h"
#include "platform/Twips.h"

using namespace ctl;

namespace {

// Option1 holds Modi buttons, indices 0..5; ModusMischer is the last one, so loops bounded by it
// reach only modes 0..4.
constexpr int Modi = 6;          // Option1(0..5)
constexpr int ModusMischer = 5;  // linear cross-stick steering with the cross mixer

} // namespace

FahrtreglerAnt2::FahrtreglerAnt2(QWidget* parent) : Geraetefenster(TexteAnt2(), parent)
{
    uebernehmeVariablen<ParameterAnt2, Sollkurve>(this);
    fensterform(QStringLiteral("FahrtreglerAnt2"), 12075, 7830);

    erzeugeSteuerelemente();
    // Runs after erzeugeSteuerelemente because the text table addresses controls by name and array
    // index, so they must exist by then.
    familie7::nurDeutsch(*this, TexteAnt2());
    // Connecting dereferences the control pointers, which stay null until erzeugeSteuerelemente
    // has run.
    verbindeHandler();

    Einrichtung e = Standardeinrichtung(Label7, Label2, Label3, Combo1, Command1, Command2, Command3, Command4,
                                        Command6, Command7, {Command10});
    // The heading, the step's name, three blanks, the bytes.
    e.status = familie7::statusform(Meldung(0), true);
    e.portPolitik.ohneNummer = PortPanel::Politik::OhneNummer::TextLeer;
    richteEin(e);
}

FahrtreglerAnt2::~FahrtreglerAnt2() = default;

void FahrtreglerAnt2::erzeugeSteuerelemente()
{
    Label1 = label(this, "Label1", -1, QString(), 240, 120, 11655, 855);

    Command7 = familie7::portrahmen(*this, this, {240, 960, 2895, 1575}, 120, 1335, "Command7", 1560, 1215, 900, 300);

    familie7::werksrahmen(*this, this, {3360, 960, 2895, 735}, 330);

    Frame6 = frame(this, "Frame6", -1, QString(), 3360, 1800, 2895, 735);
    Check7 = check(Frame6, "Check7", -1, 120, 330, 2655);

    Frame7 = frame(this, "Frame7", -1, QString(), 6360, 960, 2775, 1575);
    Option2.add(0, option(Frame7, "Option2", 0, 120, 300, 1335));
    Option2.add(1, option(Frame7, "Option2", 1, 1500, 300, 1215));
    Option2(0)->setChecked(true);
    Image2 = neu<plat::ClickImage>(Frame7, "Image2", -1, 240, 600, 2295, 885);
    Image2->setPicture(BildEmpfaenger());

    Frame3 = frame(this, "Frame3", -1, QString(), 240, 2640, 8895, 2055);
    // Each mode button sits 255 below the previous one, so Option1(5) ends up at 300 + 5 * 255 =
    // 1575.
    for (int i = 0; i < Modi; ++i)
        Option1.add(i, option(Frame3, "Option1", i, 120, 300 + 255 * i, 3015));
    Option1(0)->setChecked(true);
    Check6 = check(Frame3, "Check6", -1, 3240, 240, 4095, 495);
    Check1 = check(Frame3, "Check1", -1, 3240, 780, 3015);
    Check4 = check(Frame3, "Check4", -1, 3240, 1035, 3015);
    Text8 = text(Frame3, "Text8", -1, QStringLiteral("0"), 3240, 1380, 495);
    Label16 = label(Frame3, "Label16", -1, QString(), 3780, 1380, 135, 255, Qt::AlignHCenter | Qt::AlignTop);
    Text9 = text(Frame3, "Text9", -1, QStringLiteral("75"), 3960, 1380, 495);
    Label15 = label(Frame3, "Label15", -1, QString(), 4560, 1410, 735);
    Check8 = check(Frame3, "Check8", -1, 5400, 1380, 1095);
    Text10 = text(Frame3, "Text10", -1, QStringLiteral("-50"), 3240, 1680, 495);
    Label17 = label(Frame3, "Label17", -1, QString(), 3780, 1680, 135, 255, Qt::AlignHCenter | Qt::AlignTop);
    Text6 = text(Frame3, "Text6", -1, QStringLiteral("50"), 3960, 1680, 495);
    // Text6 shows the outer-wheel value, which follows the inner one and is not typed in by hand.
    Text6->setReadOnly(true);
    Text7 = text(Frame3, "Text7", -1, QStringLiteral("4"), 4560, 1680, 300);
    // One character only: KreuzKurve is shown as a single digit, 4 by default.
    Text7->setMaxLength(1);
    Image1 = neu<plat::ClickImage>(Frame3, "Image1", -1, 7440, 480, 1230, 1230);
    Image1->setPicture(BildKreuzmischer());

    // Assigns only the inherited Kurvenrahmen part of this window, filling its curve-frame control
    // pointers with the controls antweight::kurvenrahmen creates.
    static_cast<antweight::Kurvenrahmen&>(*this) = antweight::kurvenrahmen(this, 4800);

    Frame5 = frame(this, "Frame5", -1, QString(), 6360, 4800, 2775, 1575);
    Option3 = option(Frame5, "Option3", -1, 120, 240, 2535);
    Option4 = option(Frame5, "Option4", -1, 120, 480, 2535);
    Option3->setChecked(true);
    Check3 = check(Frame5, "Check3", -1, 120, 720, 2595);
    Label8 = label(Frame5, "Label8", -1, QString(), 120, 1020, 1935, 495);
    Text1 = text(Frame5, "Text1", -1, QStringLiteral("3"), 2100, 1080, 495);

    Frame8 = frame(this, "Frame8", -1, QString(), 6360, 6480, 2775, 1215);
    Label18 = label(Frame8, "Label18", -1, QString(), 240, 360, 1095);
    // The Label20 elements interleave with the slash labels: elements 0 and 1 form the receiver
    // row at 360, elements 2 and 3 the motor row at 600.
    Label20.add(0, label(Frame8, "Label20", 0, QString(), 1440, 360, 375, 255, Qt::AlignRight | Qt::AlignTop));
    Label23 = label(Frame8, "Label23", -1, QString(), 1920, 360, 135);
    Label20.add(1, label(Frame8, "Label20", 1, QString(), 2160, 360, 375, 255, Qt::AlignRight | Qt::AlignTop));
    Label19 = label(Frame8, "Label19", -1, QString(), 240, 600, 1095);
    Label20.add(2, label(Frame8, "Label20", 2, QString(), 1440, 600, 375, 255, Qt::AlignRight | Qt::AlignTop));
    Label24 = label(Frame8, "Label24", -1, QString(), 1920, 600, 135);
    Label20.add(3, label(Frame8, "Label20", 3, QString(), 2160, 600, 375, 255, Qt::AlignRight | Qt::AlignTop));
    Command10 = command(Frame8, "Command10", -1, QString(), 240, 840, 2415, 255);

    familie7::knopfspalte(*this, this, 9360, 960, 600, 2535, {9360, 3480, 2535, 3615}, {9240, 7320, 2655, 375});
}

void FahrtreglerAnt2::verbindeHandler()
{
    // QRadioButton::toggled also fires for the button losing its check, so only the newly checked
    // index reaches Option1_Click, once per change.
    Option1.connect(&QRadioButton::toggled, this, [this](int i, bool an) {
        if (an)
            Option1_Click(i);
    });
    // The toggled value is ignored and each handler reads the check state itself; since toggled
    // fires only on a change, the setChecked calls in SetzeAnzeige reach these handlers only when
    // they flip a box.
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Check3, &QCheckBox::toggled, this, [this] { Check3_Click(); });
    connect(Check7, &QCheckBox::toggled, this, [this] { Check7_Click(); });
    connect(Check8, &QCheckBox::toggled, this, [this] { Check8_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
}

antweight::Motorsteuerung FahrtreglerAnt2::motorsteuerung() { return antweight::motorsteuerung(*this); }

QList<QWidget*> FahrtreglerAnt2::parametersteuerung() const
{
    QList<QWidget*> l;
    // Only modes 0..4; Option1(ModusMischer) and Check6 are enabled separately in SetzeAnzeige, by
    // firmware level and mode.
    for (int i = 0; i < ModusMischer; ++i)
        l << Option1(i);
    return l << Option3 << Option4 << Check1 << Check3 << Check4 << Text1 << Check7;
}

QList<QWidget*> FahrtreglerAnt2::mischersteuerung() const
{
    // Shown, hidden and enabled as one group in SetzeAnzeige; Check8 is handled on its own there.
    return {Text6, Text7, Text8, Text9, Text10, Label15, Label16, Label17, Image1};
}

void FahrtreglerAnt2::Option1_Click(int Index)
{
    familie7::modusGewaehlt(Steuerungsart, Check6, Index);
    // Runs after modusGewaehlt, so Steuerungsart ends up holding the plain index 5 and Check6 is
    // left cleared and locked.
    if (Index == ModusMischer) {
        // The mixer mode carries no steering flag.
        Check6->setEnabled(false);
        Check6->setChecked(false);
        Steuerungsart = short(Index);
    }
    SetzeAnzeige();
}

void FahrtreglerAnt2::Check2_Click()
{
    Auslieferzustand = Check2->checkState() == Qt::Checked;
    SetzeAnzeige();
}

void FahrtreglerAnt2::Check3_Click() { antweight::zeigeDauer(motorsteuerung(), StromerhoehungDauer); }

void FahrtreglerAnt2::Check7_Click()
{
    EndlagenVertauscht = Check7->checkState() == Qt::Checked;
    SetzeAnzeige();
}

void FahrtreglerAnt2::Check8_Click()
{
    // Inverted: a ticked Check8 ("Default") means the device's own defaults, so the own mixer
    // counts as active only while it is unticked.
    KreuzmischerAktiv = Check8->checkState() == Qt::Unchecked;
    SetzeAnzeige();
}

// The mixer boxes show the stored values in percent.
void FahrtreglerAnt2::zeigeMischer()
{
    // The inner-wheel stand is shown with a leading minus (the box starts at -50); KreuzKurve goes
    // to Text7 as it is, not as a percentage.
    Text10->setText(QStringLiteral("-") + QString::number(lese::prozentZahl(KreuzInnenStand)));
    Text6->setText(QString::number(lese::prozentZahl(KreuzAussenStand)));
    Text8->setText(QString::number(lese::prozentZahl(KreuzInnenMax)));
    Text9->setText(QString::number(lese::prozentZahl(KreuzAussenMax)));
    Text7->setText(QString::number(KreuzKurve));
}

void FahrtreglerAnt2::SetzeAnzeige()
{
    const antweight::Motorsteuerung s = motorsteuerung();
    antweight::stufenBeschriftung(*this, FirmwareStufe, s);
    // Level 3 and above adds the receiver choice, mode 5, Check8 and the mixer boxes.
    const bool drei = FirmwareStufe >= 3;
    const QList<QWidget*> mischer = mischersteuerung();

    // Factory state locks every parameter. If Check7 was ticked, unticking it here fires
    // Check7_Click, which clears EndlagenVertauscht and redraws once more.
    if (Auslieferzustand) {
        Frame7->setVisible(true);
        aktiv({Frame7, Option2(0), Option2(1)}, false);
        Check2->setChecked(true);
        Check7->setChecked(false);
        aktiv(parametersteuerung(), false);
        if (drei) {
            Option1(ModusMischer)->setVisible(true);
            Option1(ModusMischer)->setEnabled(false);
            zeigeMischer();
            sichtbar(mischer, true);
            aktiv(mischer, false);
            Check8->setVisible(true);
            Check8->setEnabled(false);
        } else {
            // Below level 3 the receiver frame, mode 5, Check8 and the mixer boxes are all hidden.
            sichtbar(QList<QWidget*>{Frame7, Option1(ModusMischer), Check8} + mischer, false);
        }
        return;
    }

    Frame7->setVisible(true);
    // The receiver choice can be changed only from level 3 on; below that the frame is shown but
    // locked.
    aktiv({Frame7, Option2(0), Option2(1)}, drei);
    Check2->setChecked(false);
    aktiv(parametersteuerung(), true);
    antweight::zeigeMotorwerte(*this, s, Modi);
    // Bit 7 is masked off, so a stored 0x83 counts as mode 3 and shows its flag in Check6, while 0
    // or 5 leaves Check6 locked.
    const int m = Steuerungsart & 0x7F;
    if (m >= 1 && m <= 4)
        familie7::zeigeFlagge(Steuerungsart, Check6);
    else
        Check6->setEnabled(false);
    plat::setOption(Option2(EmpfaengerFutaba ? 1 : 0), true);
    Check7->setChecked(EndlagenVertauscht);
    if (drei) {
        Option1(ModusMischer)->setVisible(true);
        Option1(ModusMischer)->setEnabled(true);
        zeigeMischer();
        sichtbar(mischer, true);
        Check8->setVisible(true);
        // Check8 ("Default") shows the inverse of KreuzmischerAktiv.
        Check8->setChecked(!KreuzmischerAktiv);
        // The mixer boxes can be edited only with mode 5 selected and Default unticked; for
        // example, mode 5 with KreuzmischerAktiv false ticks Check8 and locks the boxes.
        if (Option1(ModusMischer)->isChecked()) {
            Check8->setEnabled(true);
            aktiv(mischer, !Check8->isChecked());
        } else {
            aktiv(mischer, false);
            Check8->setEnabled(false);
        }
    } else {
        sichtbar(QList<QWidget*>{Option1(ModusMischer), Check8} + mischer, false);
    }
    SetzeKennlinie();
}

bool FahrtreglerAnt2::LeseAnzeige()
{
    // Only the motor values can make the read fail; the receiver, limit-switch and mixer state are
    // read either way.
    const bool gut = antweight::leseMotorwerte(*this, motorsteuerung());
    EmpfaengerFutaba = Option2(1)->isChecked();
    EndlagenVertauscht = Check7->checkState() == Qt::Checked;
    // Mode 5 without Default marks the own mixer active and computes the wheel tables; any other
    // choice clears the flag but leaves the stored Kreuz values as they were.
    if (Option1(ModusMischer)->isChecked() && Check8->checkState() == Qt::Unchecked) {
        KreuzmischerAktiv = true;
        BerechneKreuzmischer();
    } else {
        KreuzmischerAktiv = false;
    }
    return gut;
}

void FahrtreglerAnt2::BerechneKreuzmischer() { Kurven().BerechneKreuzmischer(); }

void FahrtreglerAnt2::Form_Load()
{
    // Ports, the curve list and the curve pictures are set up first, because the closing
    // SetzeAnzeige draws the curve through SetzeKennlinie.
    SucheCOMPorts();
    Kurven().Kennlinienliste();
    Kurven().BilderEinrichten();

    PortOffen = false;
    // No port is open yet, so port selection and curve handling are enabled, while upload,
    // download, Command6 and the live query stay locked.
    aktiv({Combo1, Command2, Command7, Command5}, true);
    aktiv({Command3, Command4, Command6, Command10}, false);

    // Factory state with the motor defaults; the Kreuz values and EmpfaengerFutaba are left
    // untouched.
    Auslieferzustand = true;
    Motorfrequenz = 1;
    Steuerungsart = 0;
    LinksRechtsVertauscht = VorRueckVertauscht = false;
    Stromerhoehung = false;
    EndlagenVertauscht = false;
    StromerhoehungDauer = 0;

    Check5->setEnabled(false);
    Check6->setEnabled(false);
    SetzeAnzeige();
}

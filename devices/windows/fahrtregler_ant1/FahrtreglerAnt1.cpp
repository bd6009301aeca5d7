/*
 * Builds the window of the first-generation controller and wires its controls to the handlers.
 * SetzeAnzeige writes the parameter variables into the controls, and LeseAnzeige reads them back
 * through the shared motor-value rules. The upload reads only the P record. The download reads the
 * controls back, checks the records, then sends P and the motor curve. Form_Load resets both the
 * controls and the variables to the factory state before the first display.
 */
#include "devices/windows/fahrtregler_ant1/FahrtreglerAnt1.h"

#include "app/core/Grund.h"
#include "devices/chassis/Ketten.h"
#include "devices/chassis/Leseregeln.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/designs/first_generation/AntweightBasis.h"
#include "devices/windows/fahrtregler_ant1/TexteAnt1.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"

using namespace ctl;

FahrtreglerAnt1::FahrtreglerAnt1(QWidget* parent) : Geraetefenster(TexteAnt1(), parent)
{
    uebernehmeVariablen<ParameterAnt1, Sollkurve>(this);
    fensterform(QStringLiteral("FahrtreglerAnt1"), 9495, 8175);

    // The controls must exist first: the text step and the wiring below use the widget members,
    // which are set only here.
    erzeugeSteuerelemente();
    familie7::nurDeutsch(*this, TexteAnt1());
    verbindeHandler();

    Einrichtung e =
        Standardeinrichtung(Label7, Label2, Label3, Combo1, Command1, Command2, Command3, Command4, Command6, Command7);
    // The heading, the step's name, three blanks, the bytes.
    e.status = familie7::statusform(Meldung(0), true);
    e.portPolitik.ohneNummer = PortPanel::Politik::OhneNummer::TextLeer;
    richteEin(e);
}

FahrtreglerAnt1::~FahrtreglerAnt1() = default;

void FahrtreglerAnt1::erzeugeSteuerelemente()
{
    Label1 = label(this, "Label1", -1, QString(), 240, 60, 9015, 855);

    Command7 = familie7::portrahmen(*this, this, {240, 960, 3015, 1455}, 120, 1335, "Command7", 1560, 1335, 840, 240);

    familie7::werksrahmen(*this, this, {3360, 960, 2895, 1455}, 300, 495);
    Label5 = label(Frame2, "Label5", -1, QString(), 360, 840, 2415, 495);

    Frame3 = frame(this, "Frame3", -1, QString(), 240, 2520, 3735, 2595);
    // There are five mode buttons, 240 apart: button i sits at 240 + 240·i, so button 4 is at
    // 1200.
    for (int i = 0; i <= 4; ++i)
        Option1.add(i, option(Frame3, "Option1", i, 120, 240 + 240 * i, 3495));
    // One mode button is checked from the start, so the group never shows none selected.
    Option1(0)->setChecked(true);
    Check6 = check(Frame3, "Check6", -1, 120, 1470, 3495, 555);
    Check1 = check(Frame3, "Check1", -1, 120, 2040, 3495);
    Check4 = check(Frame3, "Check4", -1, 120, 2280, 3495);

    Frame5 = frame(this, "Frame5", -1, QString(), 4080, 2520, 2175, 2595);
    Option3 = option(Frame5, "Option3", -1, 120, 300, 1935);
    Option4 = option(Frame5, "Option4", -1, 120, 600, 1935);
    Option3->setChecked(true);
    Check3 = check(Frame5, "Check3", -1, 120, 1020, 1935, 375);
    Label8 = label(Frame5, "Label8", -1, QString(), 120, 1440, 1935, 495);
    Text1 = text(Frame5, "Text1", -1, QStringLiteral("3"), 120, 1980, 615);

    // Fills this window's Kurvenrahmen base with the curve frame's controls, placed at 5160.
    static_cast<antweight::Kurvenrahmen&>(*this) = antweight::kurvenrahmen(this, 5160);

    familie7::knopfspalte(*this, this, 6480, 960, 480, 2775, {6480, 3360, 2775, 3975}, {6480, 7680, 2775, 375});
}

void FahrtreglerAnt1::verbindeHandler()
{
    // Toggled also fires for the button being switched off. Only the one turned on runs the
    // handler, so the mode is set once per change.
    for (int i = 0; i <= 4; ++i)
        connect(Option1(i), &QRadioButton::toggled, this, [this, i](bool an) {
            if (an)
                Option1_Click(i);
        });
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Check3, &QCheckBox::toggled, this, [this] { Check3_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

// Check2 and Check6 are left out, so the factory switch does not grey itself. The enabling of the
// flag box is handled apart from this list.
QList<QWidget*> FahrtreglerAnt1::parametersteuerung() const
{
    QList<QWidget*> l;
    for (int i = 0; i <= 4; ++i)
        l << Option1(i);
    return l << Option3 << Option4 << Check1 << Check3 << Check4 << Text1;
}

void FahrtreglerAnt1::Option1_Click(int Index) { familie7::modusGewaehlt(Steuerungsart, Check6, Index); }

void FahrtreglerAnt1::Check2_Click()
{
    // Only a full tick counts as factory state; a partially checked box reads as false.
    Auslieferzustand = Check2->checkState() == Qt::Checked;
    SetzeAnzeige();
}

void FahrtreglerAnt1::Check3_Click() { antweight::zeigeDauer(motorsteuerung(), StromerhoehungDauer); }

void FahrtreglerAnt1::SetzeAnzeige()
{
    const antweight::Motorsteuerung s = motorsteuerung();
    antweight::stufenBeschriftung(*this, FirmwareStufe, s);
    const QList<QWidget*> steuerung = parametersteuerung();
    // In factory state every parameter control is greyed and the function returns. The motor
    // values, the flag box and the curve then keep whatever they showed before.
    if (Auslieferzustand) {
        Check2->setChecked(true);
        for (QWidget* w : steuerung)
            w->setEnabled(false);
        return;
    }
    Check2->setChecked(false);
    for (QWidget* w : steuerung)
        w->setEnabled(true);
    // The steering flag box is enabled by the mode as it stood before the
    // mode buttons were set, and ticked by the flag as the variable stands
    // after them: a mode without a button selects Option1(0), whose click
    // handler sets the mode to 0 (flag gone), yet the box stays usable.
    const short modus = short(Steuerungsart & 0x7F);
    antweight::zeigeMotorwerte(*this, s, 5);
    // Example: Steuerungsart 0x87 with no button for mode 7. Option1(0) gets selected and resets
    // the mode to 0, so zeigeFlagge receives 7 | 0 = 7.
    familie7::zeigeFlagge(short(modus | (Steuerungsart & 0x80)), Check6);
    SetzeKennlinie();
}

bool FahrtreglerAnt1::LeseAnzeige() { return antweight::leseMotorwerte(*this, motorsteuerung()); }

antweight::Motorsteuerung FahrtreglerAnt1::motorsteuerung() { return antweight::motorsteuerung(*this); }


const kette::Upload& FahrtreglerAnt1::Uploadkette()
{
    // The chain is built on the first click and reused by every later upload.
    if (!m_upload) {
        auto u = std::make_unique<kette::Upload>(
            familie7::upload(recordsAnt1::Firmwarekennung, {recordsAnt1::StufeZweiAb}));
        // P is the only record read; its reply is parsed straight into the window's variables.
        u->saetze.push_back(
            familie7::satz('P', Meldung(10), [this](const QByteArray& p) { recordsAnt1::parse(*this, p); }));
        m_upload = std::move(u);
    }
    return *m_upload;
}

void FahrtreglerAnt1::Command3_Click()
{
    // The curve read last is drawn at the next display, not at once.
    familie7::hochladen(*this, Uploadkette());
}

const kette::Download& FahrtreglerAnt1::Downloadkette()
{
    // Built once. The curve step is added after P, so it runs only after the P step.
    if (!m_download) {
        auto d = kette::Stoppdownload([this] { return LeseAnzeige(); },
                                      [this] { return recordsAnt1::Saetze().pruefeAlle(*this); });
        kette::Downloadschritt p;
        p.buchstabe = 'P';
        p.label = kette::Text::M(11);
        p.baue = [this] { return recordsAnt1::baue(*this); };
        d->schritte.push_back(p);
        d->schritte.push_back(familie7::kurvensenden(*this, *this, Check5, 16));
        m_download = std::move(d);
    }
    return *m_download;
}

void FahrtreglerAnt1::Command4_Click() { kette::fuehreAus(*this, Downloadkette()); }

void FahrtreglerAnt1::Form_Load()
{
    SucheCOMPorts();
    Kurven().Kennlinienliste();
    Kurven().BilderEinrichten();

    // The port starts closed. Upload, download and Command6 stay greyed, while port choice and the
    // curve-file button are usable.
    PortOffen = false;
    Combo1->setEnabled(true);
    Command2->setEnabled(true);
    Command7->setEnabled(true);
    Command5->setEnabled(true);
    Command3->setEnabled(false);
    Command4->setEnabled(false);
    Command6->setEnabled(false);

    // These defaults are the factory state. Since Auslieferzustand is true, the SetzeAnzeige call
    // below greys every parameter control and returns early.
    Auslieferzustand = true;
    Motorfrequenz = 1;
    Steuerungsart = 0;
    LinksRechtsVertauscht = VorRueckVertauscht = false;
    Stromerhoehung = false;
    StromerhoehungDauer = 0;

    // Check5 and Check6 are not in the parameter list, so they are greyed here explicitly.
    Check5->setEnabled(false);
    Check6->setEnabled(false);
    SetzeAnzeige();
}

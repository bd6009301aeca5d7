#pragma once
// What the antweight speed controller windows share: the motor variables
// (factory state, drive mode with its steering flag, swaps, frequency and the
// current boost), the motor record's common bytes, the captions that follow
// the firmware level, and the read-back and display of those controls.
#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/exchange/Record.h"
#include "devices/exchange/Satztabelle.h"
#include "devices/chassis/Sprachtabelle.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>

struct AntweightParameter : Geraetezustand {
    AntweightParameter() { FirmwareStufe = 0; } // 0 until the first date was read

    bool Auslieferzustand = true;
    short Motorfrequenz = 1;           // 0 = 1 kHz, 1 = 4 kHz (a received byte is kept as it is)
    short Steuerungsart = 0;           // drive mode, plus 0x80 for the steering flag in modes 1..4
    bool LinksRechtsVertauscht = false;
    bool VorRueckVertauscht = false;
    bool Stromerhoehung = false;       // current boost when starting
    short StromerhoehungDauer = 0;     // 1..255; 0 = no boost
};

namespace antweight {

// Message table entries of the captions that follow the firmware level.
constexpr int Check6Stufe1 = 30;
constexpr int Option1Stufe1 = 31;
constexpr int Check6Stufe2 = 32;
constexpr int Option1Stufe2 = 33;

// The German captions both antweight windows show alike (port frame, drive
// modes, motor parameters, curve frame, main buttons) and their common
// messages; each window adds its own.
std::vector<sprache::Eintrag> gemeinsameBeschriftungen();
std::vector<sprache::Meldungseintrag> gemeinsameMeldungen();
// A window's table: its title, the common entries, then its own.
sprache::Sprachtabelle tabelle(const char* titel, std::vector<sprache::Eintrag> eigene,
                               std::vector<sprache::Meldungseintrag> eigeneMeldungen);

// The boost byte as received: 0 is no boost, any other value its duration.
void Stromerhoehung(bool& an, short& dauer, int byte);

// The motor record's d1: 0xFF (values follow); a received 0x00 is the factory state.
template <class P>
rec::Field<P> marke()
{
    return rec::fixed<P>(QStringLiteral("Auslieferzustand"), 0xFF,
                         [](P& p, int v) { p.Auslieferzustand = v == 0x00; });
}

// d5: the boost duration (0: none).
template <class P>
rec::Field<P> stromerhoehung()
{
    return rec::Field<P>{QStringLiteral("StromerhoehungDauer"),
                         [](const P& p) { return double(p.StromerhoehungDauer); },
                         [](P& p, int v) { Stromerhoehung(p.Stromerhoehung, p.StromerhoehungDauer, v); }};
}

// In the factory state the motor record is 00 FF FF FF FF FF FF.
template <class P>
rec::FixedForm<P> werksform()
{
    return rec::FixedForm<P>{[](const P& p) { return p.Auslieferzustand; },
                             rec::bytes({0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})};
}

// The motor controls both windows have under the same names: the drive-mode
// frame Frame3 with the mode buttons Option1, the steering flag Check6 and
// the swaps Check1 and Check4; the motor frame Frame5 with the frequency
// buttons Option3 and Option4, the boost box Check3 and its duration Text1
// (Label8). A window derives from it, so the names stay its public members.
struct Motorbedienung {
    QGroupBox* Frame3 = nullptr;
    plat::ControlArray<QRadioButton> Option1;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QCheckBox* Check3 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* Text1 = nullptr;
};

// The controls of the shared motor variables.
struct Motorsteuerung {
    QCheckBox* Check2 = nullptr;                           // factory state
    plat::ControlArray<QRadioButton>* Option1 = nullptr;   // drive modes
    QCheckBox* Check6 = nullptr;                           // steering flag
    QCheckBox* Check1 = nullptr;                           // left/right swapped
    QCheckBox* Check4 = nullptr;                           // forward/backward swapped
    QRadioButton* Option3 = nullptr;                       // 1 kHz
    QRadioButton* Option4 = nullptr;                       // 4 kHz
    QCheckBox* Check3 = nullptr;                           // current boost
    QLineEdit* Text1 = nullptr;                            // boost duration
};

// The shared motor controls of window W, by their names there.
template <class W>
Motorsteuerung motorsteuerung(W& w)
{
    Motorsteuerung s;
    s.Check2 = w.Check2;
    s.Option1 = &w.Option1;
    s.Check6 = w.Check6;
    s.Check1 = w.Check1;
    s.Check4 = w.Check4;
    s.Option3 = w.Option3;
    s.Option4 = w.Option4;
    s.Check3 = w.Check3;
    s.Text1 = w.Text1;
    return s;
}

// The curve frame Frame4 " Motorkennlinien " of both antweight windows, made
// at (240, top) with the same controls at the same places.
using Kurvenrahmen = familie7::Kurvenrahmen;
Kurvenrahmen kurvenrahmen(QWidget* fenster, int top);

// The captions of Check6 and Option1(4) at levels 1 and 2; other levels
// leave them as they are.
void stufenBeschriftung(const Geraetefenster& f, short FirmwareStufe, const Motorsteuerung& s);

// Controls to the shared variables. False when the boost box is ticked and
// its duration is not a number 0..255 as typed (the duration is then 0); a
// fraction in range is rounded halves to even.
bool leseMotorwerte(AntweightParameter& p, const Motorsteuerung& s);

// The shared variables to the controls of a configured device: frequency,
// the drive mode (a mode without a button selects Option1(0), whose click
// rewrites the mode), the swaps and the boost. modi: the number of mode buttons.
void zeigeMotorwerte(const AntweightParameter& p, const Motorsteuerung& s, int modi);

// The boost box clicked: ticked shows the duration in an enabled box,
// cleared empties and disables it.
void zeigeDauer(const Motorsteuerung& s, short StromerhoehungDauer);

} // namespace antweight

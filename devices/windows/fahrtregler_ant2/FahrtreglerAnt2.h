#pragma once
// The window of the antweight speed controller Ant 2: port frame, factory
// state, weapon channel, receiver type, drive modes with the cross mixer,
// the motor curves, motor parameters, the live receiver and motor values,
// the main buttons and the status window, all on one page.
//
// Every control is a public member under its own name; elements of a control
// array are reached as Name(index), e.g. Option1(5).
#include "devices/designs/first_generation/AntweightBasis.h"
#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/pages/Kurvenseite.h"
#include "devices/windows/fahrtregler_ant2/RecordsAnt2.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace kette {
struct Upload;
struct Download;
struct Statusabfrage;
}

class FahrtreglerAnt2 : public Geraetefenster,
                        public ParameterAnt2,
                        public Sollkurve,
                        public antweight::Kurvenrahmen,
                        public antweight::Motorbedienung,
                        public Mischerboxen,
                        public familie7::Festbereich,
                        public familie7::Kurvenbedienung<FahrtreglerAnt2, familie7::Mischer::Doppelt> {
    Q_OBJECT
public:
    explicit FahrtreglerAnt2(QWidget* parent = nullptr);
    ~FahrtreglerAnt2() override;

    void Form_Load() override;
    Geraetezustand& Zustand() override { return *this; }

    void Option1_Click(int Index);
    void Check2_Click();
    void Check3_Click();
    void Check7_Click();
    void Check8_Click();

    // Variables to controls, by factory state and firmware level.
    void SetzeAnzeige() override;
    // Controls to variables; false when the boost duration is not a number
    // 0..255 as typed. In mode 5 without "Default" the mixer is computed.
    bool LeseAnzeige();

    // Kurven(), Command5_Click(), SetzeKennlinie(): familie7::Kurvenbedienung.
    // Reads and clamps the mixer boxes and computes the wheel tables from
    // the curve in use (the file curve when Check5 is ticked).
    void BerechneKreuzmischer();

    // "Daten lesen (Upload)": identity, date, P, G at level 3, then the curve.
    void Command3_Click();
    // "Daten übertragen (Download)": P, G at level 3, the file curve when
    // Check5 is ticked, the wheel tables at level 3 with the own mixer.
    void Command4_Click();
    // "Aktualisieren": one live status query.
    void Command10_Click();
    kette::Statusabfrage Statuskette();
    const kette::Upload& Uploadkette();
    const kette::Download& Downloadkette();

    // Label1, Frame1, Combo1, Label2, Label3, Frame2, Check2, Command1..4, Command6, Label7: familie7::Festbereich.
    QPushButton* Command7 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QCheckBox* Check7 = nullptr;
    QGroupBox* Frame7 = nullptr;
    plat::ControlArray<QRadioButton> Option2; // 0..1
    plat::ClickImage* Image2 = nullptr;

    // Frame3: Option1 0..5, Check6, Check1, Check4 (antweight::Motorbedienung)
    // and the mixer boxes Text8, Label16, Text9, Label15, Check8, Text10,
    // Label17, Text6, Text7, Image1 (Mischerboxen).

    // The curve frame: Frame4, Label4, Combo2, Label10, Picture1, Check5, Label11,
    // Picture2, Command5, Label6 (antweight::Kurvenrahmen).

    // Frame5: Option3, Option4, Check3, Label8, Text1 (antweight::Motorbedienung).

    QGroupBox* Frame8 = nullptr;
    QLabel* Label18 = nullptr;
    plat::ControlArray<QLabel> Label20; // 0..3
    QLabel* Label23 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label24 = nullptr;
    QPushButton* Command10 = nullptr;

private:
    void erzeugeSteuerelemente();
    void verbindeHandler();
    antweight::Motorsteuerung motorsteuerung();
    QList<QWidget*> parametersteuerung() const;
    QList<QWidget*> mischersteuerung() const;
    void zeigeMischer();

    std::unique_ptr<kette::Upload> m_upload;
    std::unique_ptr<kette::Download> m_download;
};

#pragma once
// The window of the antweight speed controller Ant 1: port frame, factory
// state, drive mode, motor parameters with the current boost, the motor
// curves, the main buttons and the status window, all on one page.
//
// Every control is a public member under its own name; elements of a control
// array are reached as Name(index), e.g. Option1(3).
#include "devices/designs/first_generation/AntweightBasis.h"
#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/pages/Kurvenseite.h"
#include "devices/windows/fahrtregler_ant1/RecordsAnt1.h"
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
}

class FahrtreglerAnt1 : public Geraetefenster,
                        public ParameterAnt1,
                        public Sollkurve,
                        public antweight::Kurvenrahmen,
                        public antweight::Motorbedienung,
                        public familie7::Festbereich,
                        public familie7::Kurvenbedienung<FahrtreglerAnt1> {
    Q_OBJECT
public:
    explicit FahrtreglerAnt1(QWidget* parent = nullptr);
    ~FahrtreglerAnt1() override;

    void Form_Load() override;
    Geraetezustand& Zustand() override { return *this; }

    void Option1_Click(int Index);
    void Check2_Click();
    void Check3_Click();

    // Variables to controls; the captions of Check6 and Option1(4) follow the
    // firmware level.
    void SetzeAnzeige() override;
    // Controls to variables; false when the boost duration is not a number
    // 0..255 as typed (the download then sends nothing).
    bool LeseAnzeige();

    // Kurven(), Command5_Click(), SetzeKennlinie(): familie7::Kurvenbedienung.

    // "Daten lesen (Upload)": identity, date, P, then the curve.
    void Command3_Click();
    // "Daten übertragen (Download)": P, then the curve when Check5 is ticked.
    void Command4_Click();
    const kette::Upload& Uploadkette();
    const kette::Download& Downloadkette();

    // Label1, Frame1, Combo1, Label2, Label3, Frame2, Check2, Command1..4, Command6, Label7: familie7::Festbereich.
    QPushButton* Command7 = nullptr;
    QLabel* Label5 = nullptr;

    // Frame3 (Option1 0..4, Check6, Check1, Check4) and Frame5 (Option3,
    // Option4, Check3, Label8, Text1): antweight::Motorbedienung.

    // The curve frame: Frame4, Label4, Combo2, Label10, Picture1, Check5, Label11,
    // Picture2, Command5, Label6 (antweight::Kurvenrahmen).

private:
    void erzeugeSteuerelemente();
    void verbindeHandler();
    QList<QWidget*> parametersteuerung() const;
    antweight::Motorsteuerung motorsteuerung();

    std::unique_ptr<kette::Upload> m_upload;
    std::unique_ptr<kette::Download> m_download;
};

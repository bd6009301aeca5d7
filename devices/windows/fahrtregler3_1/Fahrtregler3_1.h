#pragma once
// The window of the speed controllers 3_1 and 3_2 (one window serves both):
// a fixed upper area (port, factory state, the main buttons, the status
// window) and three pages below it, switched by Command7(0..2): the drive
// motors with their curves, the receiver inputs 3 and 4, the current limits.
//
// Every control is a public member under its own name; elements of a control
// array are reached as Name(index), e.g. Text2(3) or Option5(1). Each control
// also carries its name as object name ("Label27", "Command7(0)").
#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/pages/Kurvenseite.h"
#include "devices/windows/fahrtregler3_1/Records3_1.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <optional>

namespace kette {
struct Upload;
struct Download;
}

class Fahrtregler3_1 : public Geraetefenster,
                       public Parameter3_1,
                       public Sollkurve,
                       public familie7::Festbereich,
                       public familie7::Kurvenrahmen,
                       public familie7::Motorrahmen,
                       public familie7::Kurvenbedienung<Fahrtregler3_1> {
    Q_OBJECT
public:
    explicit Fahrtregler3_1(QWidget* parent = nullptr);
    ~Fahrtregler3_1() override;

    void Form_Load() override;
    Geraetezustand& Zustand() override { return *this; }

    // ---- Pages and the small handlers -----------------------------------------
    // Index 0 shows the motor page, 1 the input page, any other the limits.
    void Command7_Click(int Index);
    void Option1_Click(int Index);
    void Check2_Click();
    // The limit boxes follow their check boxes.
    void Check7_Click();
    void Check8_Click();
    void Check9_Click();
    void Check10_Click();

    // Variables to controls, enabling by factory state and firmware level.
    void SetzeAnzeige() override;
    // Controls to variables. Out-of-range entries of the corrected boxes are
    // corrected in place; a box that cannot travel as a record byte is noted
    // in Lesefehler (the download then sends nothing). Always true.
    bool LeseAnzeige();
    std::optional<rec::FieldError> Lesefehler;

    // ---- Curves ---------------------------------------------------------------
    // Kurven(), Command5_Click(), SetzeKennlinie(): familie7::Kurvenbedienung.

    // ---- Exchange (Fahrtregler3_1_Ketten.cpp) -----------------------------------
    // "Daten lesen (Upload)": identity, date, P W E S, then the curve; in the
    // demonstration mode the demonstration values without any traffic.
    void Command3_Click();
    // "Daten übertragen (Download)": P W E S, then the curve when Check5 is ticked.
    void Command4_Click();
    const kette::Upload& Uploadkette();
    const kette::Download& Downloadkette();
    void Vorfuehrupload();

    // ---- Fixed area -----------------------------------------------------------
    // Label1, Frame1, Combo1, Label2, Label3, Frame2, Check2, Command1..4, Command6, Label7: familie7::Festbereich.
    QPushButton* Command8 = nullptr;
    QLabel* Label5 = nullptr;
    plat::ControlArray<QPushButton> Command7;

    // ---- Page 0 ---------------------------------------------------------------
    QGroupBox* Frame3 = nullptr;
    plat::ControlArray<QRadioButton> Option1; // 0..4 drive modes, 5 the mixer's
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check4 = nullptr;
    // The mixer group (shown, disabled, only in the factory state at level 3).
    QLineEdit* Text17 = nullptr;
    QLabel* Label25 = nullptr;
    QLineEdit* Text16 = nullptr;
    QLabel* Label26 = nullptr;
    QCheckBox* Check11 = nullptr;
    QLineEdit* Text15 = nullptr;
    QLabel* Label24 = nullptr;
    QLineEdit* Text14 = nullptr;
    QLineEdit* Text13 = nullptr;
    plat::ClickImage* Image1 = nullptr;

    // Frame4 and its controls: familie7::Kurvenrahmen; Frame5 with Option3,
    // Option4, Label9, Text3, Label14, Text4: familie7::Motorrahmen.

    // ---- Page 1 ---------------------------------------------------------------
    QGroupBox* Frame6 = nullptr;
    QLabel* Label12 = nullptr;
    plat::ControlArray<QRadioButton> Option2; // 0..1
    QLineEdit* Text1 = nullptr;
    QCheckBox* Check12 = nullptr;
    QLabel* Label21 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* Text12 = nullptr;

    QGroupBox* Frame7 = nullptr;
    QLabel* Label13 = nullptr;
    plat::ControlArray<QRadioButton> Option5; // 0..4
    plat::ControlArray<QLineEdit> Text2;      // 0..3

    // ---- Page 2 ---------------------------------------------------------------
    QGroupBox* Frame8 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label27 = nullptr;
    QCheckBox* Check7 = nullptr;
    QLabel* Label20 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* Text10 = nullptr;
    QCheckBox* Check8 = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* Text6 = nullptr;
    QCheckBox* Check9 = nullptr;
    QCheckBox* Check10 = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLabel* Label18 = nullptr;
    QLineEdit* Text8 = nullptr;

private:
    void erzeugeFesterBereich();
    void erzeugeSeite0();
    void erzeugeSeite1();
    void erzeugeSeite2();
    void verbindeHandler();
    // The controls the factory state disables; the mixer group.
    QList<QWidget*> parametersteuerung() const;
    QList<QWidget*> mischergruppe() const;

    std::unique_ptr<kette::Upload> m_upload;
    std::unique_ptr<kette::Download> m_download;
};

#pragma once
// The window of the speed controller 4_3: a fixed area (port, firmware
// identity, factory-state switch, the main buttons and the status window)
// and four pages, switched by Command7(0..3): page 0 drive control, motor
// curves and motor parameters, page 1 the weapon output Out1, page 2 the
// switched outputs Out2 and Out3, page 3 the parameter channel RX5.
//
// German only. Every control is a public member under its own name;
// elements of a control array are reached as Name(index), e.g. Option6(5).
#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/pages/Kurvenseite.h"
#include "devices/windows/fahrtregler4_3/Records4_3.h"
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

class Fahrtregler4_3 : public Geraetefenster,
                       public Parameter4_3,
                       public Sollkurve,
                       public familie7::Festbereich,
                       public familie7::Kurvenrahmen,
                       public familie7::Motorrahmen,
                       public familie7::Kurvenbedienung<Fahrtregler4_3> {
    Q_OBJECT
public:
    explicit Fahrtregler4_3(QWidget* parent = nullptr);
    ~Fahrtregler4_3() override;

    void Form_Load() override;
    Geraetezustand& Zustand() override { return *this; }

    // The codes the option groups store: Option2 (Out1 modes) and Option6
    // (RX5 functions) one bit per option; Option1 and Option5 their index.
    static constexpr short Waffencodes[6] = {0, 1, 2, 4, 8, 0x10};
    static constexpr short Parametercodes[7] = {0, 1, 2, 4, 8, 0x10, 0x20};

    // ---- Pages and handlers ----------------------------------------------------
    void Command7_Click(int Index);
    void Check2_Click();
    void Option1_Click(int Index);
    void Option2_Click(int Index);
    void Option5_Click(int Index);

    // ---- Display and read-back (Anzeige4_3.cpp) ------------------------------------
    void SetzeAnzeige() override;
    // Reads every control back into the variables with the box rules. Always
    // true; an entry that cannot travel as one byte is noted in Lesefehler
    // (the download then sends nothing and names it).
    bool LeseAnzeige();
    std::optional<rec::FieldError> Lesefehler;

    // ---- Motor curves -------------------------------------------------------------
    // Kurven(), Command5_Click(), SetzeKennlinie(): familie7::Kurvenbedienung.

    // ---- Exchanges (Fahrtregler4_3_Ketten.cpp) ------------------------------------
    // "Daten lesen (Upload)": identity, date, P, W, S, the display, the curve.
    void Command3_Click();
    const kette::Upload& Uploadkette();
    // "Daten übertragen (Download)": P, W, S, then the file curve.
    void Command4_Click();
    const kette::Download& Downloadkette();

    // ---- Fixed area -------------------------------------------------------------------
    // Label1, Frame1, Combo1, Label2, Label3, Frame2, Check2, Command1..4, Command6, Label7: familie7::Festbereich.
    QPushButton* Command8 = nullptr;
    QLabel* Label5 = nullptr;
    plat::ControlArray<QPushButton> Command7; // page buttons 0..3

    // ---- Page 0: Frame3 drive control, Frame4 curves, Frame5 motor parameters ------
    QGroupBox* Frame3 = nullptr;
    plat::ControlArray<QRadioButton> Option1; // 0..4
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check6 = nullptr;

    // Frame4 and its controls: familie7::Kurvenrahmen; Frame5 with Option3,
    // Option4, Label9, Text3, Label14, Text4: familie7::Motorrahmen.

    // ---- Page 1: Frame6, weapon output Out1 ----------------------------------------------
    QGroupBox* Frame6 = nullptr;
    QLabel* Label12 = nullptr;
    plat::ControlArray<QRadioButton> Option2; // 0..5
    plat::ControlArray<QLineEdit> Text1;      // 0: 2 ms, 1: 130 ms time limit
    QLabel* Label19 = nullptr;
    plat::ControlArray<QCheckBox> Check3;     // 0 delayed braking, 1 no reverse
    QLineEdit* Text8 = nullptr;
    plat::ControlArray<QLabel> Label13;       // soft start
    plat::ControlArray<QLineEdit> Text2;
    QLabel* Label21 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* Text12 = nullptr;

    // ---- Page 2: Frame7, switched outputs --------------------------------------------------
    QGroupBox* Frame7 = nullptr;
    QLabel* Label15 = nullptr;
    plat::ControlArray<QRadioButton> Option5; // 0..3
    QCheckBox* Check7 = nullptr;
    QCheckBox* Check8 = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLabel* Label18 = nullptr;

    // ---- Page 3: Frame8, parameter channel --------------------------------------------------
    QGroupBox* Frame8 = nullptr;
    QLabel* Label20 = nullptr;
    plat::ControlArray<QRadioButton> Option6; // 0..6
    QLabel* Label23 = nullptr;
    QLineEdit* Text7 = nullptr;

    // The controls the factory state disables.
    QList<QWidget*> Parametersteuerung() const;

private:
    void erzeugeFesterBereich();
    void erzeugeSeite0();
    void erzeugeSeite1();
    void erzeugeSeite2();
    void erzeugeSeite3();
    void verbindeHandler();

    std::unique_ptr<kette::Upload> m_upload;
    std::unique_ptr<kette::Download> m_download;
};

#pragma once
// The window of the speed controllers 4_1 and 4_2 (ModellVariante 0 or 1,
// read once when the window is loaded): a fixed area (port, firmware
// identity, factory-state switch, receiver type, help, live status, the main
// buttons and the status window) and two pages, switched by Command7(0..1):
// page 0 drive control, motor curves and motor parameters, page 1 the weapon
// channel. Model 4_2 has no page buttons and always shows page 0.
//
// German only. Every control is a public member under its own name;
// elements of a control array are reached as Name(index), e.g. Option1(5).
#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/pages/Kurvenseite.h"
#include "devices/windows/fahrtregler4_1/Records4_1.h"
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
struct Statusabfrage;
}

class Fahrtregler4_1 : public Geraetefenster,
                       public Parameter4_1,
                       public Sollkurve,
                       public familie7::Festbereich,
                       public familie7::Kurvenrahmen,
                       public familie7::Motorrahmen,
                       public Mischerboxen,
                       public familie7::Kurvenbedienung<Fahrtregler4_1, familie7::Mischer::Exakt> {
    Q_OBJECT
public:
    explicit Fahrtregler4_1(QWidget* parent = nullptr);
    ~Fahrtregler4_1() override;

    void Form_Load() override;
    Geraetezustand& Zustand() override { return *this; }


    // The model the window was loaded for (ModellVariante): 0 4_1, 1 4_2.
    short Modell = 0;

    // ---- Pages and the small handlers (Fahrtregler4_1.cpp) ---------------------
    // Index 0 shows page 0, any other index page 1.
    void Command7_Click(int Index);
    void Option1_Click(int Index);
    void Check2_Click();
    void Check8_Click();
    // The "?" in the frame " DOC ": the window's manual.
    void Label51_Click();

    // ---- Display and read-back (Anzeige4_1.cpp) --------------------------------
    void SetzeAnzeige() override;
    // Reads every parameter control back into the variables, correcting the
    // time limit and the brake delay in their boxes. Always true; a box that
    // cannot be sent is noted in Lesefehler.
    bool LeseAnzeige();
    std::optional<rec::FieldError> Lesefehler;

    // ---- Motor curves and cross mixer --------------------------------------------
    // Kurven(), Command5_Click(), SetzeKennlinie(): familie7::Kurvenbedienung.
    void BerechneKreuzmischer();
    void Text10_LostFocus();

    // ---- Exchanges (Fahrtregler4_1_Ketten.cpp) ----------------------------------
    // "Daten lesen (Upload)": identity, date, P, W, G (from level 3), the curve.
    void Command3_Click();
    const kette::Upload& Uploadkette();
    // "Daten übertragen (Download)": P, W, G, curve, wheel tables.
    void Command4_Click();
    const kette::Download& Downloadkette();
    // "Aktualisieren": the live receiver and motor values.
    void Command10_Click();
    kette::Statusabfrage Statuskette();

    // ---- Fixed area ---------------------------------------------------------------
    // Label1, Frame1, Combo1, Label2, Label3, Frame2, Check2, Command1..4, Command6, Label7: familie7::Festbereich.
    QPushButton* Command8 = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* Frame14 = nullptr;
    plat::ClickLabel* Label51 = nullptr;
    QGroupBox* Frame8 = nullptr;
    plat::ControlArray<QRadioButton> Option5; // 0 like Spectrum, 1 like Futaba
    plat::ControlArray<QPushButton> Command7; // page buttons 0, 1

    // ---- Frame7: live status --------------------------------------------------------
    QGroupBox* Frame7 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    plat::ControlArray<QLabel> Label20; // 0, 1, 4 receivers; 2, 3 motors
    QLabel* Label23 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QPushButton* Command10 = nullptr;

    // ---- Page 0: Frame3, drive control --------------------------------------------
    QGroupBox* Frame3 = nullptr;
    plat::ControlArray<QRadioButton> Option1; // 0..5
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check9 = nullptr;
    QCheckBox* Check10 = nullptr;
    // The mixer boxes Check8, Text6..Text10, Label15..Label17, Image1: Mischerboxen.

    // ---- Page 0: Frame4, motor curves (familie7::Kurvenrahmen) and Frame5, motor
    // parameters: Option3, Option4, Label9, Text3, Label14, Text4 (familie7::Motorrahmen).

    // ---- Page 1: Frame6, weapon channel -------------------------------------------------
    QGroupBox* Frame6 = nullptr;
    plat::ControlArray<QRadioButton> Option2; // 0 standard, 1 time-limited
    QLineEdit* Text1 = nullptr;
    QCheckBox* Check7 = nullptr;
    QLineEdit* Text5 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check11 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label21 = nullptr;
    QLineEdit* Text11 = nullptr;
    QLabel* Label22 = nullptr;
    QLineEdit* Text12 = nullptr;

private:
    void erzeugeFesterBereich();
    void erzeugeSeite0();
    void erzeugeSeite1();
    void verbindeHandler();
    void Standardwerte();
    // The mixer area of Frame3: boxes, labels, picture and Check8.
    QList<QWidget*> Mischerbereich() const;
    void fuelleMischerboxen();
    void Fabrikanzeige();
    void Normalanzeige();

    std::unique_ptr<kette::Upload> m_upload;
    std::unique_ptr<kette::Download> m_download;
};

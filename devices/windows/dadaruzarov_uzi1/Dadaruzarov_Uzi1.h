#pragma once
// The window of the two-output power switch: outputs A1 and A2, driven by
// receiver inputs 1 and 2 as one H-bridge or as single switches in 17 modes,
// with the battery monitor, the motor curve, remote drive and live status.
// A fixed upper band (description, port, flags, factory-state switch, help,
// receiver type and the page buttons), a fixed right-hand column (the main
// buttons and the status window) and six pages in one page area, switched by
// Command7(0..5).
//
// Every control is a public member under its own name; elements of a control
// array are reached as Name(index), e.g. Text16(4) or Option11(13). Each
// control also carries its name as object name ("Label37", "Command7(0)").
#include "devices/pages/Akkuseite.h"
#include "devices/designs/family44/Fahrtregler44Basis.h"
#include "devices/designs/family44/Statusgruppe44.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/pages/Kennlinie.h"
#include "devices/pages/Kurvenseite.h"
#include "devices/windows/dadaruzarov_uzi1/RecordsUzi1.h"
#include "platform/Controls.h"

#include <memory>
#include <optional>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

class Dadaruzarov_Uzi1 : public Geraetefenster,
                         public ParameterUzi1,
                         public Sollkurve,
                         public basis44::Fensterteile {
    Q_OBJECT
public:
    explicit Dadaruzarov_Uzi1(QWidget* parent = nullptr);
    ~Dadaruzarov_Uzi1() override;

    void Form_Load() override;
    Geraetezustand& Zustand() override { return *this; }

    // ---- Pages and mode groups ----------------------------------------------
    // Shows page Index (0, 1, 3, 4, 5; any other index shows page 2).
    void Command7_Click(int Index);
    // Makes the group of Laufindex (H-bridge 0..6, single 7..13, Duo 14..16)
    // the only one with a selected mode and enables its fields.
    void CheckParametereinblendungen(short Laufindex);
    void Option11_Click(int Index);
    void Check2_Click();
    // The two time-limit boxes Text16(0) and Text16(1) stay equal; other
    // boxes do nothing.
    void Text16_LostFocus(int Index);

    // ---- Display and read-back ----------------------------------------------
    void SetzeAnzeige() override;
    void SetzeKennlinie();
    // Always true; a box that cannot be read is noted in Lesefehler and the
    // download then sends nothing.
    bool LeseAnzeige();
    std::optional<rec::FieldError> Lesefehler;

    // ---- Battery page and curves --------------------------------------------
    Spannungsueberwachung& Akku();
    // The device's cell count into the type and cell boxes.
    void UeberfuehreAkkudaten();
    void Combo4_Change();
    Kurvenseite& Kurven();
    void Command5_Click();

    // ---- Chains (_Ketten.cpp) -------------------------------------------------
    void Command3_Click(); // upload: identity, date, P W T Z S, 40 points
    const kette::Upload& Uploadkette();
    void Command4_Click(); // download: P W T Z S, the file curve
    const kette::Download& Downloadkette();
    void Command10_Click(); // live status "?R"
    kette::Statusabfrage Statuskette();

    // ---- Remote page ------------------------------------------------------------
    Fernsteuerung& Fern();
    void AnzeigeRemoteSetzen();
    rec::Built RemoteTelegramm();
    void Command9_Click();
    std::array<short, 2> RemoteRichtung{};

    // ---- Help ----------------------------------------------------------------------
    void Label49_Click(int Index);
    void Label51_Click();

    // Page frames (basis44::Fensterteile): Frame3 page 3, Duo modes; Frame4
    // page 0, curves; Frame5 page 0, outputs and H-bridge; Frame7 page 0, live
    // status; Frame11 page 0, switch outputs; Frame12 page 4, H-bridge modes;
    // Frame13 page 5, single modes. The controls of Frame4: basis44::Kurvenrahmen.

    // ---- Page 0: Frame5 -------------------------------------------------------
    plat::ControlArray<QRadioButton> Option3; // 250 Hz, 1 kHz, 4 kHz
    QCheckBox* Check9 = nullptr;
    plat::ControlArray<QLabel> Label46;   // 0 caption, 2 and 3 "%"
    plat::ControlArray<QLineEdit> Text18; // 0 power limit
    plat::ControlArray<QLabel> Label35;   // 0 softstart time, 1 softstart power
    plat::ControlArray<QLineEdit> Text13; // 0 softstart time, 1 softstart power
    QLineEdit* Text14 = nullptr;
    QLabel* Label38 = nullptr;
    QLineEdit* Text15 = nullptr;
    QCheckBox* Check10 = nullptr;
    QCheckBox* Check7 = nullptr;
    QLineEdit* Text12 = nullptr;

    // ---- Page 0: Frame11 ---------------------------------------------------------
    QCheckBox* Check6 = nullptr;

    // ---- Pages 3 to 5: switch channel --------------------------------------------
    plat::ControlArray<QRadioButton> Option11;    // 0..6 page 4, 7..13 page 5, 14..16 page 3
    plat::ControlArray<plat::ClickLabel> Label49; // "?" beside each mode
    plat::ControlArray<QLineEdit> Text16;         // 0, 1, 11, 12 page 4; 2..6 page 5; 7..10 page 3
    QLabel* Label15 = nullptr;
    plat::ControlArray<QLabel> Label17; // 2..5
    plat::ControlArray<QCheckBox> Check1; // 0, 1
    QLabel* Label37 = nullptr;
    QLabel* Label9 = nullptr;
    QCheckBox* Check4 = nullptr;

private:
    void erzeugeSeite0();
    void erzeugeSeite1();
    void erzeugeSeite2();
    void erzeugeModusseiten();
    void verbindeHandler();
    void Standardwerte();
};

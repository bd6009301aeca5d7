#pragma once
// The window of the beetleweight speed controller, version 1: a fixed upper
// area (port, firmware identity, factory-state switch, receiver type,
// language flags, the main buttons and the status window) and five pages
// below it, switched by the page buttons Command7(0..4):
//   0 motor page (Frame3 drive and servo, Frame4 curves, Frame5 frequency,
//     Frame7 live status), 1 battery monitor (Frame6), 2 remote drive
//     (Frame9), 3 extra functions of receiver channels 7 and 8 (Frame11),
//   4 wiring of the output stages (Frame12).
//
// Every control is a public member under its own name; elements of a control
// array are reached as Name(index), e.g. Label20(7) or Option11(2). Each
// control also carries its name as object name ("Label37", "Command7(0)").
#include "devices/pages/Akkuseite.h"
#include "devices/pages/Fernsteuerung.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/chassis/Ketten.h"
#include "devices/pages/Kurvenseite.h"
#include "devices/windows/fahrtregler_beetle1/RecordsBeetle1.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <memory>
#include <optional>

// The window owns its parameter variables (ParameterBeetle1) and its file
// curve and wheel tables (Sollkurve) as members under their own names
// (Steuerungsart, Auslieferzustand, SollAnzahl, Innen ...).
class FahrtreglerBeetle1 : public Geraetefenster, public ParameterBeetle1, public Sollkurve, public Mischerboxen {
    Q_OBJECT
public:
    explicit FahrtreglerBeetle1(QWidget* parent = nullptr);
    ~FahrtreglerBeetle1() override;

    void Form_Load() override;
    Geraetezustand& Zustand() override { return *this; }

    // ---- Pages and mode groups ----------------------------------------------
    // Shows page Index (0, 1, 3, 4; any other index shows page 2).
    void Command7_Click(int Index);
    // Drive mode: keeps the mode index and shows everything again.
    void Option1_Click(int Index);
    // Output stages: the parallel-output warning for the monoblock modes.
    void Option11_Click(int Index);
    // Factory state: greys or frees the parameters.
    void Check2_Click();
    // "Default" cross mixer.
    void Check8_Click();
    // A power reduction ticked with an empty list gets its default text.
    void Check3_Click(int Index);
    // The inner wheel's standstill box: "--50" becomes "-50", the value is
    // brought to 10..100 and mirrored into Text6.
    void Text10_LostFocus();
    // ---- Remote page (the shared remote page with three channels) ----------------
    bool RemoteBetrieb = false; // true: the page drives the device
    short RemoteWert1 = Fernsteuerung::Neutralwert, RemoteWert2 = Fernsteuerung::Neutralwert,
          RemoteWert3 = Fernsteuerung::Neutralwert;
    Fernsteuerung& Fern();
    void Option6_Click(int Index);
    // Greys the channel controls in local operation.
    void AnzeigeRemoteSetzen();
    void HScroll1_Change(int Index);
    void Option7_Click(int Index); // channel 1 directions
    void Option8_Click(int Index); // channel 2
    void Option9_Click(int Index); // channel 3
    void Text2_LostFocus();
    void Text5_LostFocus();
    void Text11_LostFocus();

    // ---- Exchanges with the device -------------------------------------------------
    // "Daten lesen (Upload)": identity, date, P, W, O (with a weapon module),
    // S, the 40 curve points, G.
    void Command3_Click();
    // "Daten übertragen (Download)": read-back, P, O, S, G, the file curve,
    // the wheel tables; the first record without acknowledgement stops.
    void Command4_Click();
    // "Werte senden / Motoren triggern": the record R of the remote page.
    void Command9_Click();
    rec::Built RemoteTelegramm();
    // "Aktualisieren": the live receiver, motor and battery values.
    void Command10_Click();
    kette::Statusabfrage Statuskette();
    const kette::Upload& Uploadkette();
    const kette::Download& Downloadkette();

    // ---- Display ----------------------------------------------------------------
    // Writes the window's variables into its controls; in the factory state
    // the parameters are greyed and keep what they showed.
    void SetzeAnzeige() override;
    // Reads every parameter control back into the variables (always true); a
    // box whose text cannot be stored is noted in Lesefehler, and the
    // download then sends nothing and names it.
    bool LeseAnzeige();
    std::optional<rec::FieldError> Lesefehler;
    // ---- Curves -------------------------------------------------------------------
    // The curve page's procedures over this window's controls; made on first use.
    Kurvenseite& Kurven();
    // Reads the curve file named in Combo2 and draws both curves.
    void Command5_Click();
    // The mixer boxes corrected and the wheel tables computed.
    void BerechneKreuzmischer();
    // Draws the file curve in Picture1 and the device curve afresh in
    // Picture2 (cleared, and left empty for a curve of two points or fewer).
    void SetzeKennlinie();

    // ---- Battery page -------------------------------------------------------------
    // The battery procedures over this window's controls; made on first use.
    Spannungsueberwachung& Akku();
    void Combo3_LostFocus();
    void Combo4_Change();
    void Combo4_LostFocus();

    // ---- Fixed area -----------------------------------------------------------
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command8 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    plat::ControlArray<plat::ClickImage> Image3; // 0 German flag, 2 British flag
    QGroupBox* Frame2 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* Frame8 = nullptr;
    plat::ControlArray<QRadioButton> Option5; // 0 like Spectrum, 1 like Futaba
    plat::ClickImage* Image2 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command6 = nullptr;
    Statusanzeige* Label7 = nullptr;
    QPushButton* Command1 = nullptr;
    plat::ControlArray<QPushButton> Command7; // page buttons 0..4

    // ---- Page 0: Frame3, drive function, servo and cross mixer ------------------
    QGroupBox* Frame3 = nullptr;
    plat::ControlArray<QRadioButton> Option1; // 0 tank, 1 cross-stick linear
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check9 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label32 = nullptr;
    QComboBox* Combo7 = nullptr; // servo travel
    QLabel* Label35 = nullptr;
    QComboBox* Combo8 = nullptr; // servo zero point
    QLabel* Label40 = nullptr;   // parallel output stages
    // The mixer boxes Text8, Label16, Text9, Label15, Check8, Text10, Label17,
    // Text6, Image1, Text7: Mischerboxen.

    // ---- Page 0: Frame4, motor curves -----------------------------------------
    QGroupBox* Frame4 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Label10 = nullptr;
    plat::PictureBox* Picture1 = nullptr;
    QLabel* Label11 = nullptr;
    plat::PictureBox* Picture2 = nullptr;
    QCheckBox* Check5 = nullptr;
    QPushButton* Command5 = nullptr;
    QLabel* Label6 = nullptr;

    // ---- Page 0: Frame5, motor frequency ---------------------------------------
    QGroupBox* Frame5 = nullptr;
    plat::ControlArray<QRadioButton> Option3; // 0.25, 1, 4 kHz

    // ---- Page 0: Frame7, live status ------------------------------------------
    QGroupBox* Frame7 = nullptr;
    plat::ControlArray<QLabel> Label18; // 0 receivers 1..3, 1 receivers 4..8
    QLabel* Label19 = nullptr;
    plat::ControlArray<QLabel> Label20; // receivers 0..7
    plat::ControlArray<QLabel> Label36; // motors 0..2 here, 3 on page 4
    QLabel* Label23 = nullptr;          // "/" separators
    QLabel* Label25 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label8 = nullptr; // battery row
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QPushButton* Command10 = nullptr;

    // ---- Page 1: Frame6, battery monitor --------------------------------------
    QGroupBox* Frame6 = nullptr;
    QLabel* Label12 = nullptr;
    plat::ControlArray<QRadioButton> Option2; // 0 off, 1 monitoring
    QLabel* Label13 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    plat::ControlArray<QLabel> Label21; // 0, 2, 3, 4
    QLabel* Label22 = nullptr;
    plat::ControlArray<QLabel> Label28; // 0..3
    QLabel* Label29 = nullptr;
    plat::ControlArray<QLineEdit> Text1;  // limits 0..1
    plat::ControlArray<QCheckBox> Check3; // 0..1
    plat::ControlArray<QComboBox> Combo5; // 0..1

    // ---- Page 2: Frame9, remote drive -----------------------------------------
    QGroupBox* Frame9 = nullptr;
    QLabel* Label30 = nullptr;
    plat::ControlArray<QRadioButton> Option6; // 0 local, 1 remote
    plat::ControlArray<QGroupBox> Frame10;    // channels 1..3 as 0..2
    plat::ControlArray<QScrollBar> HScroll1;  // 0..2, range 61..129
    plat::ControlArray<QRadioButton> Option7; // channel 1 directions 0..2
    plat::ControlArray<QRadioButton> Option8; // channel 2
    plat::ControlArray<QRadioButton> Option9; // channel 3
    QLineEdit* Text2 = nullptr;               // percent, channel 1
    QLineEdit* Text5 = nullptr;               // channel 2
    QLineEdit* Text11 = nullptr;              // channel 3
    QLabel* Label33 = nullptr;
    QComboBox* Combo6 = nullptr;
    QLabel* Label34 = nullptr;
    QPushButton* Command9 = nullptr;

    // ---- Page 3: Frame11, receiver channels 7 and 8 ----------------------------
    QGroupBox* Frame11 = nullptr;
    plat::ControlArray<QRadioButton> Option10; // 0..3
    QLabel* Label37 = nullptr;

    // ---- Page 4: Frame12, output stages ---------------------------------------
    QGroupBox* Frame12 = nullptr;
    QLabel* Label39 = nullptr;
    QLabel* Label38 = nullptr;
    plat::ControlArray<QRadioButton> Option11; // 0 standard, 1 and 2 monoblock

private:
    void erzeugeFesterBereich();
    void erzeugeMotorseite();
    void erzeugeAkkuseite();
    void erzeugeRemoteseite();
    void erzeugeZusatzseite();
    void erzeugeMonoblockseite();
    void verbindeHandler();

    // Direction zone of each remote channel (kept by the remote page).
    short RemoteRichtung1 = 0, RemoteRichtung2 = 0, RemoteRichtung3 = 0;
    std::unique_ptr<Spannungsueberwachung> m_akku;
    std::unique_ptr<Kurvenseite> m_kurven;
    std::unique_ptr<Fernsteuerung> m_fern;
    std::unique_ptr<kette::Upload> m_upload;
    // The weapon module's "?O" carries 0x00 instead of the filler.
    std::unique_ptr<kette::Upload> m_nullFueller;
    std::unique_ptr<kette::Download> m_download;
};

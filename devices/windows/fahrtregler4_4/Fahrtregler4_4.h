#pragma once
// The window of the speed controller 4_4: a fixed upper band (description,
// port, flags, factory-state switch, help, receiver type and the page
// buttons), a fixed right-hand column (the main buttons and the status
// window) and six pages in one page area, switched by Command7(0..5).
//
// Every control is a public member under its own name; elements of a control
// array are reached as Name(index), e.g. Text16(4) or Option11(13). Each
// control also carries its name as object name ("Label37", "Command7(0)").
#include "devices/pages/Akkuseite.h"
#include "devices/designs/family44/Fahrtregler44Basis.h"
#include "devices/designs/family44/Statusgruppe44.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/pages/Kennlinie.h"
#include "devices/pages/Kreuzmischer.h"
#include "devices/pages/Kurvenseite.h"
#include "devices/windows/fahrtregler4_4/Records4_4.h"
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

// The window owns its parameter variables (Parameter4_4) as members under
// their own names (Steuerungsart, Auslieferzustand, Waffenmodus ...).
// The file curve and the wheel tables are the shared curve page's (Sollkurve).
class Fahrtregler4_4 : public Geraetefenster,
                       public Parameter4_4,
                       public Sollkurve,
                       public basis44::Fensterteile {
    Q_OBJECT
public:
    explicit Fahrtregler4_4(QWidget* parent = nullptr);
    ~Fahrtregler4_4() override;

    void Form_Load() override;
    Geraetezustand& Zustand() override { return *this; }

    // ---- Pages and mode groups ----------------------------------------------
    // Shows page Index (0, 1, 3, 4, 5; any other index shows page 2).
    void Command7_Click(int Index);
    // Clears the weapon modes of the other group (H-bridge 0..4, switch
    // 5..13) and enables the fields of the group of Laufindex.
    void CheckParametereinblendungen(short Laufindex);
    void Option11_Click(int Index);
    void Option1_Click(int Index);
    void Check2_Click();
    void Check8_Click();
    // The two time-limit boxes stay equal: leaving Text16(0) copies it into
    // Text16(1); leaving any other Text16 copies Text16(1) into Text16(0).
    void Text16_LostFocus(int Index);
    // Corrects the inner-wheel box and derives the outer-wheel box.
    void Text10_LostFocus();

    // ---- Display ------------------------------------------------------------
    // Writes the window's variables into its controls: the factory display
    // while Auslieferzustand holds, else the parameter display.
    void SetzeAnzeige() override;
    // Draws the file curve in Picture1 and the device curve in Picture2.
    void SetzeKennlinie();
    // The battery page's procedures; made on first use.
    Spannungsueberwachung& Akku();

    // ---- Curves and cross mixer (Fahrtregler4_4_Kurven.cpp) --------------------
    // The shared curve page on this window's controls.
    Kurvenseite& Kurven();
    // "Kennlinienfile lesen/darstellen": the file named in Combo2.
    void Command5_Click();
    // Corrects the mixer boxes and computes the wheel tables from the curve
    // in use.
    void BerechneKreuzmischer();

    // ---- Upload (Fahrtregler4_4_Upload.cpp) ------------------------------------
    // "Daten lesen (Upload)": identity, date, P W T S G and the 40 curve points.
    void Command3_Click();
    const kette::Upload& Uploadkette();

    // ---- Read-back and download (_LeseAnzeige.cpp, _Download.cpp) --------------
    // Reads every control back into the variables, correcting what lies out
    // of range in its box. Always true; a box that cannot be read is noted in
    // Lesefehler and the download then sends nothing.
    bool LeseAnzeige();
    std::optional<rec::FieldError> Lesefehler;
    // "Daten übertragen (Download)": P W T S G, the file curve, the wheel
    // tables, each acknowledged before the next.
    void Command4_Click();
    const kette::Download& Downloadkette();

    // ---- Live status (Fahrtregler4_4_Status.cpp) --------------------------------
    // "Aktualisieren": one query "?R", its readings into Frame7.
    // The reading is kept in Akkurohwert and Akkuspannung (Akkudaten).
    void Command10_Click();
    kette::Statusabfrage Statuskette();

    // ---- Remote page (Fahrtregler4_4_Remote.cpp) --------------------------------
    // The shared remote page on this window's four channels.
    Fernsteuerung& Fern();
    // Enables the channel controls in remote operation only.
    void AnzeigeRemoteSetzen();
    void Option6_Click(int Index);
    void HScroll1_Change(int Index);
    void Option7_Click(int Index);
    void Option8_Click(int Index);
    void Option9_Click(int Index);
    void Option12_Click(int Index);
    void Text2_LostFocus();
    void Text5_LostFocus();
    void Text11_LostFocus();
    void Text19_Change();
    // The record "Werte senden" sends.
    rec::Built RemoteTelegramm();
    // "Werte senden / Motoren triggern".
    void Command9_Click();
    // Zone of each channel (0 neutral, 1 right, 2 left), kept by the page.
    std::array<short, 4> RemoteRichtung{};

    // ---- Help (Fahrtregler4_4_Hilfe.cpp) ----------------------------------------
    // The "?" beside weapon mode Index: its support picture.
    void Label49_Click(int Index);
    // The "?" in " DOC ": the window's manual.
    void Label51_Click();

    // Page frames Frame3, 4, 5, 7, 11, 12, 13: basis44::Fensterteile; the
    // controls of Frame4, the motor curves: basis44::Kurvenrahmen.

    // ---- Page 0: Frame3, drive control ----------------------------------------
    plat::ControlArray<QRadioButton> Option1; // 0 tank, 1 cross stick linear
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check9 = nullptr;
    QCheckBox* Check8 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text7 = nullptr;
    plat::ClickImage* Image1 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label54 = nullptr;
    QLabel* Label55 = nullptr;

    // ---- Page 0: Frame5, motor parameters -------------------------------------
    plat::ControlArray<QRadioButton> Option3; // 250 Hz, 1 kHz, 4 kHz
    QLabel* Label9 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* Text4 = nullptr;

    // ---- Page 2: Frame9, channels 3 and 4 of the remote page ------------------
    plat::ControlArray<QRadioButton> Option9;  // channel 3
    plat::ControlArray<QRadioButton> Option12; // channel 4
    QLineEdit* Text11 = nullptr;
    QLineEdit* Text19 = nullptr;

    // ---- Page 3: Frame11, receiver channel 4 ----------------------------------
    QLabel* Label32 = nullptr;
    plat::ControlArray<QRadioButton> Option10; // 0..2
    QLabel* Label56 = nullptr;

    // ---- Pages 4 and 5: weapon channel ----------------------------------------
    plat::ControlArray<QRadioButton> Option11;    // modes 0..4 on page 4, 5..13 on page 5
    plat::ControlArray<plat::ClickLabel> Label49; // "?" beside each mode
    plat::ControlArray<QLineEdit> Text16;         // 0, 1 on page 4; 2..6 on page 5
    // Frame12 (page 4)
    QLabel* Label37 = nullptr;
    QCheckBox* Check7 = nullptr;
    QLineEdit* Text12 = nullptr;
    QCheckBox* Check10 = nullptr;
    plat::ControlArray<QLabel> Label35; // 0 softstart time, 1 softstart power
    QLineEdit* Text13 = nullptr;
    plat::ControlArray<QLineEdit> Text18; // 0 power limit, 1 softstart power
    plat::ControlArray<QLabel> Label46;   // 0 caption, 1 and 2 "%"
    QLineEdit* Text14 = nullptr;
    QLabel* Label38 = nullptr;
    QLineEdit* Text15 = nullptr;
    QLabel* Label53 = nullptr;
    QLabel* Label52 = nullptr;
    // Frame13 (page 5); Label57, Label42, Label47, Label48: basis44::Fensterteile
    QCheckBox* Check6 = nullptr;

private:
    void erzeugeSeite0();
    void erzeugeSeite1();
    void erzeugeSeite2();
    void erzeugeSeite3();
    void erzeugeWaffenseiten();
    void verbindeHandler();
    void Standardwerte(); // the variables the set-up gives their start values
    void verbindeKetten(); // upload, download, status, remote and help
    bool m_gGesendet = false; // the download's G record went out
};

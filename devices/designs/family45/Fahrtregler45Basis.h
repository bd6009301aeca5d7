#pragma once
// The window of the speed controllers 4_5 and 4_6: a fixed upper area (port,
// firmware identity, factory-state switch, receiver type, language flags, the
// main buttons and the status window) and five pages below it, switched by
// the page buttons Command7(0..4); upload, download, read-back, live status
// and remote drive.
//
// A device window built on it names its Modell45 (texts, records, identity,
// battery table, measures) and adds its own controls and rules through the
// hooks below; what a window lacks is simply not made.
//
// Every control is a public member under its own name; elements of a control
// array are reached as Name(index), e.g. Option11(2). Each control also
// carries its name as object name ("Label38", "Command7(4)").
#include "devices/pages/Akkuseite.h"
#include "devices/designs/family45/Fahrtregler45Saetze.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/pages/Kennlinie.h"
#include "devices/pages/Kreuzmischer.h"
#include "devices/pages/Kurvenseite.h"
#include "platform/Controls.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class Fernsteuerung;
namespace kette {
struct Upload;
struct Download;
struct Statusabfrage;
}
namespace lese {
class Leser;
}

// A place in twips: left, top, width, height.
struct Platz45 {
    int left, top, width, height;
};

// What distinguishes one device window of the family: its tables and the
// measures of the controls that sit elsewhere.
struct Modell45 {
    const char* designname;                       // object name and design caption
    const sprache::Sprachtabelle* texte;          // title, captions, tool tips, messages
    const rec::Satztabelle<Parameter45>* saetze;  // P, S, G in download order
    const char* kennung;                          // the firmware identity supported
    std::vector<const char*> stufenAb;            // cut-over dates of levels 2.. (empty: none)
    short grundstufe;                             // the level before any upload (kept without cut-over dates)
    const Akkutabelle* akkutabelle;
    float voltProStufe;
    bool statusTeilen;                            // the status caption split after 25 characters
    // Whether the download sends G: with own values, or the default form.
    bool (*gSenden)(const Parameter45&);
    // Measures.
    int label1Hoehe;
    int check1Hoehe;
    Platz45 check4;
    Platz45 frame5;
    int pulsboxLinks;     // Text3, Text4
    Platz45 frame7;
    int frame7Zeile2;     // motors
    int frame7Zeile3;     // battery and "Aktualisieren"
    int frame6Hoehe;
    int akkuVersatz;      // battery-type row, limit rows, reductions: added to their top
    int frame11Hoehe;
    int kanal3Abstand;    // between the rows of Option10
};

class Fahrtregler45Basis : public Geraetefenster, public Parameter45, public Sollkurve {
    Q_OBJECT
public:
    ~Fahrtregler45Basis() override;

    const Modell45& Modell() const { return m_modell; }

    // ---- Loading and pages ---------------------------------------------------------
    // The set-up: language, port search, curve list, the defaults, page 0
    // and the factory display.
    void Form_Load() override;
    // Shows page Index (0, 1, 3, 4; any other index shows the remote page 2).
    void Command7_Click(int Index);
    // The upload's firmware identity, date, level and device curve.
    Geraetezustand& Zustand() override { return *this; }

    // ---- Display and mode groups ------------------------------------------------------
    // Writes the variables into the controls: the factory display while
    // Auslieferzustand holds, else the value display.
    void SetzeAnzeige() override;
    void Option1_Click(int Index);  // drive mode
    void Check2_Click();            // factory state
    void Check8_Click();            // device's default mixer
    void Option11_Click(int Index); // monoblock mode: parallel-output warning
    void Check3_Click(int Index);   // power reduction: fills an empty amount box
    void Text10_LostFocus();        // inner wheel at standstill, and the outer one with it

    // ---- Battery page -------------------------------------------------------------
    Spannungsueberwachung& Akku();
    // Type and cell boxes from Akkutyp and Zellenzahl.
    void UeberfuehreAkkudaten();
    // Applies the type named in Combo3; the count comes from the Combo4 text.
    void SelektAkkuspannungen();
    void SelektZellenzahl();
    void Combo3_LostFocus();
    void Combo4_LostFocus();

    // ---- Motor curves (the shared curve page) ---------------------------------------
    Kurvenseite& Kurven();
    // Reads the curve file named in Combo2 and draws both curves.
    void Command5_Click();
    // Draws the file curve in Picture1 and the device curve in Picture2.
    void SetzeKennlinie();

    // ---- Remote page (the shared remote page) --------------------------------------
    static constexpr short Neutralwert = 95;
    bool RemoteBetrieb = false;
    short RemoteWert1 = Neutralwert, RemoteWert2 = Neutralwert, RemoteWert3 = Neutralwert;
    // Local (0) or remote (1) operation; AnzeigeRemoteSetzen greys the
    // channel controls in local operation.
    void Option6_Click(int Index);
    void AnzeigeRemoteSetzen();
    // A slider moved: its value, direction button and percent box follow.
    void HScroll1_Change(int Index);
    // Direction buttons of channels 1, 2, 3 move their slider.
    void Option7_Click(int Index), Option8_Click(int Index), Option9_Click(int Index);
    // Percent boxes of channels 1, 2, 3, taken when they are left.
    void Text2_LostFocus(), Text5_LostFocus(), Text11_LostFocus();
    Fernsteuerung& Fern();

    void Command9_Click(); // "Werte senden": the record R, acknowledged
    rec::Built RemoteTelegramm();

    // ---- Upload -----------------------------------------------------------------------
    // "Daten lesen (Upload)": identity, date and firmware level, P, S, G and
    // the 40 curve points.
    void Command3_Click();
    const kette::Upload& Uploadkette();

    // ---- Read-back and download --------------------------------------------------------
    // The controls back into the variables; false when a box holds text that
    // is no number (nothing may be sent then). A number no record byte can
    // carry is noted in Lesefehler and refused before sending.
    bool LeseAnzeige();
    std::optional<rec::FieldError> Lesefehler;
    // The mixer boxes and wheel tables from the curve in use; false, nothing
    // computed, when a mixer box holds text that is no 16-bit number.
    bool BerechneKreuzmischer();
    // "Daten übertragen (Download)": P, S, G, the file curve, the wheel
    // tables; the first write without acknowledgement ends it.
    void Command4_Click();
    const kette::Download& Downloadkette();

    // ---- Live status ------------------------------------------------------------------
    // "Aktualisieren": one "?R", receivers, motors and battery.
    void Command10_Click();
    kette::Statusabfrage Statuskette();

    // ---- Fixed area -----------------------------------------------------------------
    QLabel* Label1 = nullptr; // the window's description
    // Port list, "Suche Ports", firmware identity and date.
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command8 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* Frame8 = nullptr;
    plat::ControlArray<QRadioButton> Option5; // 0 Spektrum, 1 Futaba
    plat::ClickImage* Image2 = nullptr;
    plat::ControlArray<plat::ClickImage> Image3; // 0 German, 2 English
    // The right column: Connect, Upload, Download, Disconnect, the status
    // window Label7, "Abbruch".
    QPushButton *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr, *Command6 = nullptr;
    Statusanzeige* Label7 = nullptr;
    QPushButton* Command1 = nullptr;
    plat::ControlArray<QPushButton> Command7; // page buttons 0..4

    // ---- Page frames: 3, 4, 5, 7 page 0; 6 page 1; 9 page 2; 11 page 3; 12 page 4 ----
    QGroupBox *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr, *Frame7 = nullptr;
    QGroupBox *Frame6 = nullptr, *Frame9 = nullptr, *Frame11 = nullptr, *Frame12 = nullptr;

    // ---- Page 0: Frame3, drive control and cross mixer -----------------------------
    plat::ControlArray<QRadioButton> Option1; // 0 tank, 1..4 cross-stick, 5 linear
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check9 = nullptr;
    QLabel* Label38 = nullptr;
    // The cross mixer: Text8 / Text9 inner / outer wheel at full speed,
    // Text10 / Text6 at standstill, Text7 the steering index, Check8 the
    // device's default; Label15..17 and Image1 belong to the boxes.
    QLineEdit *Text8 = nullptr, *Text9 = nullptr, *Text10 = nullptr, *Text6 = nullptr, *Text7 = nullptr;
    QLabel *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr;
    QCheckBox* Check8 = nullptr;
    plat::ClickImage* Image1 = nullptr;

    // ---- Page 0: Frame4, motor curves: file list, file and device curve -----------------
    QLabel *Label4 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label6 = nullptr;
    QComboBox* Combo2 = nullptr;
    plat::PictureBox *Picture1 = nullptr, *Picture2 = nullptr;
    QCheckBox* Check5 = nullptr; // " =>": the file curve is the one in use
    QPushButton* Command5 = nullptr;

    // ---- Page 0: Frame5, motor parameters ----------------------------------------------
    plat::ControlArray<QRadioButton> Option3; // 0.25, 1, 4 kHz
    QLabel* Label9 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* Text4 = nullptr;

    // ---- Page 0: Frame7, live status -----------------------------------------------------
    // Rows "Empfänger 1/2/3:" (Label18) and "Motor rechts/links:" (Label19)
    // with the separators Label23, Label25 and Label24; the battery volts
    // Label26 with its unit Label27; "Aktualisieren".
    plat::ControlArray<QLabel> Label20; // 0, 1, 4 receivers; 2, 3 motors right, left
    QLabel *Label18 = nullptr, *Label19 = nullptr;
    QLabel *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr;
    QLabel *Label26 = nullptr, *Label27 = nullptr;
    QPushButton* Command10 = nullptr;

    // ---- Page 1: Frame6, battery monitor --------------------------------------------------
    QLabel* Label12 = nullptr;
    plat::ControlArray<QRadioButton> Option2; // LED modes 0..3 (a window may add more)
    QLabel* Label13 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    plat::ControlArray<QLabel> Label21; // 0 nominal, 4 cell, 3 limit 1, 2 limit 2
    QLabel* Label22 = nullptr;
    QLabel* Label29 = nullptr;
    plat::ControlArray<QLabel> Label28; // units 0..3
    plat::ControlArray<QLineEdit> Text1; // warning limits 1, 2
    plat::ControlArray<QCheckBox> Check3;
    plat::ControlArray<QComboBox> Combo5;

    // ---- Page 2: Frame9, remote drive -------------------------------------------------------
    // Per channel 1..3 (element 0..2): its frame and slider (61..129), its
    // direction buttons Option7/8/9 (0 lower side, 1 neutral, 2 upper side)
    // and its percent box Text2/Text5/Text11.
    QLabel* Label30 = nullptr;
    plat::ControlArray<QRadioButton> Option6; // 0 local, 1 remote
    plat::ControlArray<QGroupBox> Frame10;
    plat::ControlArray<QScrollBar> HScroll1;
    plat::ControlArray<QRadioButton> Option7, Option8, Option9;
    QLineEdit *Text2 = nullptr, *Text5 = nullptr, *Text11 = nullptr;
    // Validity time and the send button.
    QLabel *Label33 = nullptr, *Label34 = nullptr;
    QComboBox* Combo6 = nullptr;
    QPushButton* Command9 = nullptr;

    // ---- Page 3: Frame11, receiver channel 3: text, function 0..2 ------------------------
    QLabel* Label32 = nullptr;
    plat::ControlArray<QRadioButton> Option10;

    // ---- Page 4: Frame12, output stages: text, modes, warning ---------------------------
    QLabel *Label35 = nullptr, *Label36 = nullptr, *Label37 = nullptr;
    plat::ControlArray<QRadioButton> Option11; // 0 standard, 1, 2 monoblock modes

protected:
    // modell outlives the window. Makes the controls both windows have; the
    // device window then makes its own and calls einrichten().
    Fahrtregler45Basis(const Modell45& modell, QWidget* parent);
    // Pages, design texts, handlers, port panel: once every control exists.
    void einrichten();


    // ---- Hooks of the device windows (the defaults are the plain form) -----------
    // Factory display: after the common steps.
    virtual void werksanzeigeZusatz() {}
    // Value display: the monoblock panel (default: always offered).
    virtual void monoblockanzeige() { zeigeMonoblock(true); }
    // Value display, after the monoblock panel: the device's own controls.
    virtual void stufenanzeige(int /*m*/) {}
    // Value display: the battery page for LED mode m (default: all LED
    // options offered, the page written; a mode without an option selects
    // none).
    virtual void akkuanzeige(int m);
    // Value display, after the pulsed brake boxes.
    virtual void schalterZusatz() {}
    // Drive mode chosen, before the display is written again.
    virtual void fahrmodusZusatz() {}
    // Whether the read-back takes the monoblock mode from Option11.
    virtual bool monoblockLesbar() const { return true; }
    // Read-back after the pulsed brake boxes; false ends it (nothing sent).
    virtual bool leseZusatz(lese::Leser& /*leser*/) { return true; }
    // The LED mode from Option2 and its flag boxes.
    virtual short leseLedModus();

    // The monoblock panel enabled as offen says, its mode selected.
    void zeigeMonoblock(bool offen);
    // The battery page's values for LED mode m: option, flags, reductions,
    // type, cells and limits.
    void schreibeAkkuseite(int m);

public:
    // Whether a box may be read: empty, or a number of the 16-bit range.
    static bool lesbar(const QLineEdit* box);

private:
    void erzeugeFesterBereich();
    void erzeugeSeite0();
    void erzeugeBatterieseite();
    void erzeugeRemoteseite();
    void erzeugeKanal3seite();
    void erzeugeMonoblockseite();
    void verbindeHandler();
    void Werkswerte(); // the variables Form_Load sets
    void Werksanzeige();
    void Werteanzeige();
    void zeigeMischerwerte(); // the mixer boxes from the variables

    const Modell45& m_modell;
    std::unique_ptr<Spannungsueberwachung> m_akku;
    std::unique_ptr<Kurvenseite> m_kurven;
    std::unique_ptr<Fernsteuerung> m_fern;
    std::unique_ptr<kette::Upload> m_upload;
    std::unique_ptr<kette::Download> m_download;
    // The G record of the running download: whether it carries own values.
    std::optional<bool> m_gMitEigenenWerten;
    // Direction zone per remote channel (0 neutral, 1 above 96, 2 below 94).
    std::array<short, 3> m_remoteRichtung{};
};

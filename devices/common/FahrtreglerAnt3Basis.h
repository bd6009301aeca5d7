#pragma once
// The window design of the antweight controller 3, which the three-channel
// controller's window shares: a fixed upper area (port, firmware identity,
// factory-state switch, receiver type, language flags, help, the main buttons
// and the status window) and eight pages below it, switched by the page
// buttons Command7(0..7).
//
// A window of this design names what sets it apart in a Bauart (sizes, mode
// table and groups, LED options, remote channels, identity, firmware levels,
// records, help files) and overrides the hooks for its extra controls and
// values. Its constructor calls baue() once the object is complete.
//
// Every control is a public member under its own name; elements of a control
// array are reached as Name(index), e.g. Text16(4) or Option11(13). Each
// control also carries its name as object name ("Label37", "Command7(0)").
#include "devices/common/Akkutabelle.h"
#include "devices/common/Geraetefenster.h"
#include "devices/common/Kennlinie.h"
#include "devices/common/Kreuzmischer.h"
#include "devices/common/Kurvenseite.h"
#include "devices/common/RecordsAnt3Basis.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class Fernsteuerung;
namespace lese {
class Leser;
}
namespace kette {
struct Upload;
struct Download;
}

// What sets one window of the design apart from another.
struct Ant3Bauart {
    const char* name = "";          // the window's object name
    int breite = 12780, hoehe = 8745; // client area, twips
    int versatz = 0;                // the whole design moved right and down by this
    // Weapon (lift) modes Option11(0..modi-1): each with its page (4, 5 or 6),
    // row and width; the help labels of modes 12 and 13 swap their indices.
    struct Modus {
        int modus, seite, top, width;
    };
    std::vector<Modus> modi;
    // The three mode groups (H-bridge, switch, two-input) by mode range.
    struct Gruppe {
        int von, bis;
        bool hBruecke;
    };
    std::array<Gruppe, 3> gruppen{};
    int ledModi = 5;                // Option2(0..ledModi-1)
    int ledAbStufe2 = 5;            // LED options from here on need firmware level 2
    int ledSchritt = 300;           // row step of the LED options, twips
    bool ausloesezeiten = true;     // Text16(4..6) with Label47 and Label48 on page 5
    int kanaele = 4;                // remote channels = status groups
    int startknoepfe = 4;           // channels whose neutral button the load selects
    int kanalSchritt = 720;         // row step of the remote channels
    int remoteUnten = 4200;         // top of the validity row of the remote page
    const char* kennung = "";       // the firmware identity
    std::vector<const char*> stufenAb; // cut-over dates of the firmware levels
    const char* supportbild = "";   // stem of the mode pictures ("Support_DE_Ant3_W")
    const char* handbuch = "";      // the manual
    const rec::Satztabelle<ParameterAnt3>& (*saetze)() = nullptr;
};

class FahrtreglerAnt3Basis : public Geraetefenster, public ParameterAnt3, public Sollkurve {
    Q_OBJECT
public:
    FahrtreglerAnt3Basis(const sprache::Sprachtabelle& texte, const Ant3Bauart& bauart, QWidget* parent = nullptr);
    ~FahrtreglerAnt3Basis() override;

    void Form_Load() override;
    // Closing keeps the window's variables for its next loading (the window
    // object of the design lives as long as the program).
    void Form_Unload(int& Cancel) override;
    Geraetezustand& Zustand() override { return *this; }
    const Ant3Bauart& Bauart() const { return m_bauart; }
    // The window's records.
    const rec::Satztabelle<ParameterAnt3>& Saetze() const { return m_bauart.saetze(); }

    // ---- Pages and mode groups ----------------------------------------------
    // Shows the frames of page Index (0..7) and hides every other page frame.
    void Command7_Click(int Index);
    // Keeps one weapon mode selected across Frame12, Frame13 and Frame15 and
    // enables what the selected mode's group uses.
    void CheckParametereinblendungen(short Laufindex);
    void Option11_Click(int Index);
    void Option1_Click(int Index);
    void Check2_Click();
    void Check3_Click(int Index);
    void Check6_Click(int Index);
    void Text16_LostFocus(int Index);

    // Writes the window's variables into its controls.
    void SetzeAnzeige() override;

    // The battery page's procedures; made on first use.
    Spannungsueberwachung& Akku();

    // ---- Upload (UploadAnt3.cpp) --------------------------------------------
    // "Daten lesen (Upload)": identity, date, the six records and the curve.
    void Command3_Click();
    const kette::Upload& Uploadkette();

    // ---- Curves, cross mixer (KurvenAnt3.cpp) ---------------------------------
    // The shared curve page on this window's controls.
    Kurvenseite& Kurven();
    // Reads the curve file named in Combo2 and draws both curves.
    void Command5_Click();
    // Draws the file curve in Picture1 and the device curve in Picture2.
    void SetzeKennlinie();
    // Reads and corrects the mixer boxes and computes the wheel tables.
    void BerechneKreuzmischer();
    void Text10_LostFocus();
    void Check8_Click();

    // ---- Read-back and download (LeseAnzeigeAnt3.cpp, DownloadAnt3.cpp) -------
    // Reads every parameter control back into the variables, correcting
    // out-of-range entries in their boxes. Always true; a box that cannot be
    // read is noted in Lesefehler.
    bool LeseAnzeige();
    // "Daten übertragen (Download)".
    void Command4_Click();
    const kette::Download& Downloadkette();
    // The first box the last read-back could not take; nothing is sent then.
    std::optional<rec::FieldError> Lesefehler;

    // ---- Live status (StatusAnt3.cpp) -----------------------------------------
    // "Aktualisieren": one query, the readings shown in Frame7.
    void Command10_Click();

    // ---- Remote page (RemoteAnt3.cpp) -------------------------------------------
    // A channel value lies in 61..129; 94 to 96 is neutral.
    static constexpr short Neutralwert = 95;
    bool RemoteBetrieb = false;
    short RemoteRichtung1 = 0, RemoteRichtung2 = 0, RemoteRichtung3 = 0, RemoteRichtung4 = 0;
    short RemoteWert1 = 0, RemoteWert2 = 0, RemoteWert3 = 0, RemoteWert4 = 0;
    short RemoteRichtung5 = 0, RemoteWert5 = 0; // fifth channel, where the window has it
    // The shared remote page on this window's four channels.
    Fernsteuerung& Fern();
    // Greys the channel controls in local operation.
    void AnzeigeRemoteSetzen();
    void Option6_Click(int Index);
    // The channel follows its slider: value, direction, button and percent box.
    void HScroll1_Change(int Index);
    void Option7_Click(int Index);  // channel 1 directions
    void Option8_Click(int Index);  // channel 2
    void Option9_Click(int Index);  // channel 3
    void Option12_Click(int Index); // channel 4
    void Option4_Click(int Index);  // channel 5
    // The percent boxes take their value when they are left.
    void Text2_LostFocus();
    void Text5_LostFocus();
    void Text11_LostFocus();
    void Text19_LostFocus();
    void Text20_LostFocus();
    // The record "Werte senden" sends.
    rec::Built RemoteTelegramm();
    // "Werte senden / Motoren triggern".
    void Command9_Click();

    // ---- Help (HilfeAnt3.cpp) -----------------------------------------------------
    // The "?" beside a weapon mode: the support picture with the label's index.
    void Label49_Click(int Index);
    // The "?" in the frame " DOC ": the window's manual.
    void Label51_Click();

    // ---- Fixed area -----------------------------------------------------------
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command8 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    plat::ControlArray<plat::ClickImage> Image3; // 0 German flag, 2 British flag
    QGroupBox* Frame14 = nullptr;
    plat::ClickLabel* Label51 = nullptr;
    QGroupBox* Frame8 = nullptr;
    plat::ControlArray<QRadioButton> Option5;
    plat::ClickImage* Image2 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* Check2 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command6 = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* Command1 = nullptr;

    // ---- Page buttons and page frames -----------------------------------------
    plat::ControlArray<QPushButton> Command7;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QGroupBox* Frame9 = nullptr;
    QGroupBox* Frame11 = nullptr;
    QGroupBox* Frame12 = nullptr;
    QGroupBox* Frame13 = nullptr;
    QGroupBox* Frame15 = nullptr;
    QGroupBox* Frame16 = nullptr;

    // ---- Page 0: Frame3, drive control ----------------------------------------
    plat::ControlArray<QRadioButton> Option1;
    plat::ControlArray<QCheckBox> Check1; // 0 here, 1 and 2 on page 6
    plat::ControlArray<QCheckBox> Check4; // 0 here, 1 on page 4
    QCheckBox* Check9 = nullptr;
    QLabel* Label54 = nullptr;
    QLabel* Label55 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLabel* Label16 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLabel* Label15 = nullptr;
    QCheckBox* Check8 = nullptr;
    QLineEdit* Text10 = nullptr;
    plat::ControlArray<QLabel> Label17; // 0 here, 2 to 5 on page 6
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    plat::ClickImage* Image1 = nullptr;

    // ---- Page 0: Frame4, motor curves -----------------------------------------
    QComboBox* Combo2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label10 = nullptr;
    plat::PictureBox* Picture1 = nullptr;
    QLabel* Label11 = nullptr;
    plat::PictureBox* Picture2 = nullptr;
    QCheckBox* Check5 = nullptr;
    QPushButton* Command5 = nullptr;
    QLabel* Label6 = nullptr;

    // ---- Page 0: Frame5, motor parameters -------------------------------------
    plat::ControlArray<QRadioButton> Option3;
    plat::ControlArray<QLabel> Label9;    // 0 here, 1 on page 4
    QLineEdit* Text3 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* Text4 = nullptr;
    plat::ControlArray<QLabel> Label39;   // 1 here, 0 on page 5
    plat::ControlArray<QLineEdit> Text12; // 1 and 2 here, 0 on page 7
    plat::ControlArray<QLabel> Label40;   // 1 here, 0 on page 5

    // ---- Page 0: Frame7, live status ------------------------------------------
    QLabel* Label18 = nullptr;
    plat::ControlArray<QLabel> Label20; // receivers, one per status group
    QLabel* Label23 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label43 = nullptr;
    QLabel* Label19 = nullptr;
    plat::ControlArray<QLabel> Label45; // motors 0..2
    QLabel* Label24 = nullptr;
    QLabel* Label44 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    QPushButton* Command10 = nullptr;

    // ---- Page 1: Frame6, battery monitor --------------------------------------
    QLabel* Label12 = nullptr;
    plat::ControlArray<QRadioButton> Option2; // LED modes 0..ledModi-1
    QLabel* Label13 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    plat::ControlArray<QLabel> Label21; // 0, 2, 3, 4 here, 1 on page 7
    QLabel* Label22 = nullptr;
    plat::ControlArray<QLabel> Label28; // 0..3
    QLabel* Label29 = nullptr;
    plat::ControlArray<QLineEdit> Text1;  // 0..1
    plat::ControlArray<QCheckBox> Check3; // 0..1
    plat::ControlArray<QComboBox> Combo5; // 0..1

    // ---- Page 2: Frame9, remote drive -----------------------------------------
    QLabel* Label30 = nullptr;
    plat::ControlArray<QRadioButton> Option6;  // 0 local, 1 remote
    plat::ControlArray<QGroupBox> Frame10;     // channels 1..4 as 0..3
    plat::ControlArray<QScrollBar> HScroll1;   // 0..3, range 61..129
    plat::ControlArray<QRadioButton> Option7;  // channel 1 directions 0..2
    plat::ControlArray<QRadioButton> Option8;  // channel 2
    plat::ControlArray<QRadioButton> Option9;  // channel 3
    plat::ControlArray<QRadioButton> Option12; // channel 4
    plat::ControlArray<QRadioButton> Option4;  // channel 5
    QLineEdit* Text2 = nullptr;                // percent, channel 1
    QLineEdit* Text5 = nullptr;                // channel 2
    QLineEdit* Text11 = nullptr;               // channel 3
    QLineEdit* Text19 = nullptr;               // channel 4
    QLineEdit* Text20 = nullptr;               // channel 5
    QLabel* Label33 = nullptr;
    QComboBox* Combo6 = nullptr;
    QLabel* Label34 = nullptr;
    QPushButton* Command9 = nullptr;

    // ---- Page 3: Frame11, receiver channel 4 ----------------------------------
    QLabel* Label32 = nullptr;
    plat::ControlArray<QRadioButton> Option10; // 0..2
    QLabel* Label56 = nullptr;

    // ---- Pages 4 to 6: weapon modes -------------------------------------------
    plat::ControlArray<QRadioButton> Option11;    // mode 0..16
    plat::ControlArray<plat::ClickLabel> Label49; // help "?" beside each mode
    plat::ControlArray<QLineEdit> Text16;         // 0..12
    plat::ControlArray<QLineEdit> Text17;         // 0..4
    // Frame12 (page 4)
    QLabel* Label37 = nullptr;
    QLabel* Label53 = nullptr;
    QLabel* Label52 = nullptr;
    // Frame13 (page 5)
    QLabel* Label57 = nullptr;
    QLabel* Label42 = nullptr;
    QLabel* Label47 = nullptr;
    QLabel* Label48 = nullptr;
    QLabel* Label41 = nullptr;
    plat::ControlArray<QLabel> Label50; // 0..1
    // Frame15 (page 6)
    QLabel* Label59 = nullptr;

    // ---- Page 7: Frame16, weapon parameters -----------------------------------
    plat::ControlArray<QLabel> Label60; // 0..1
    QCheckBox* Check11 = nullptr;
    QCheckBox* Check10 = nullptr;
    QCheckBox* Check7 = nullptr;
    plat::ControlArray<QLabel> Label35; // 0..1
    QLineEdit* Text13 = nullptr;
    plat::ControlArray<QLineEdit> Text18; // 0..1
    plat::ControlArray<QLabel> Label46;   // 0..2
    QLineEdit* Text14 = nullptr;
    QLabel* Label38 = nullptr;
    QLineEdit* Text15 = nullptr;
    QFrame* Line1 = nullptr;
    plat::ControlArray<QCheckBox> Check6; // 1

protected:
    // Makes the controls, restores the variables and wires the handlers:
    // called by the window's constructor.
    void baue();

    // What outlives the window between a closing and the next loading.
    struct Gedaechtnis {
        ParameterAnt3 parameter;
        Sollkurve kurve;
    };
    virtual Gedaechtnis& gedaechtnis() = 0;

    // ---- Hooks of a window of this design ----------------------------------
    // After the design's controls exist, before the texts and the wiring: the
    // window's own controls and places.
    virtual void ergaenzeSteuerelemente() {}
    // After the handlers of the design are wired.
    virtual void verbindeZusatz() {}
    // Adds the window's own controls to the display's groups: A drive and
    // motor parameters, B weapon modes and parameters.
    virtual void gruppenZusatz(std::vector<QWidget*>& antrieb, std::vector<QWidget*>& waffe) { (void)antrieb; (void)waffe; }
    // Where the display and the read-back reach the window's own values:
    // after Text12(2) (motor parameters) and after Text16(12) (mode page).
    enum class Stelle { Motor, Modusseite };
    virtual void zeigeZusatz(Stelle) {}
    virtual void leseZusatz(lese::Leser&, Stelle) {}

private:
    void erzeugeFesterBereich();
    void erzeugeSeite0();
    void erzeugeSeite1();
    void erzeugeSeite2();
    void erzeugeSeite3();
    void erzeugeWaffenseiten();
    void erzeugeSeite7();
    void verbindeHandler();
    void verbindeKetten(); // upload, download, curves, status, remote, help
    void Kennlinienliste();
    void Standardwerte();

    std::unique_ptr<Spannungsueberwachung> m_akku;
    std::unique_ptr<Kurvenseite> m_kurven;
    std::unique_ptr<Fernsteuerung> m_fern;
    std::unique_ptr<kette::Upload> m_upload;
    std::unique_ptr<kette::Download> m_download;
    Ant3Bauart m_bauart;
};

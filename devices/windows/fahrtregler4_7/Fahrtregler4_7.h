#pragma once
// The window of the speed controller 4_7: a fixed upper area (port, firmware
// identity, factory-state switch, receiver type, language flags, help, the
// main buttons and the status window) and eight pages below it, switched by
// the page buttons Command7(0..7). The controls and their places are the
// design's (devices/designs/family_ant3/FahrtreglerAnt3BasisElemente.h); the window adds
// its live-status rows, "Sichern" / "Wiederherstellen" and its own places.
#include "devices/designs/family_ant3/FahrtreglerAnt3BasisElemente.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/chassis/Seiten.h"
#include "devices/chassis/Sprachtabelle.h"
#include "devices/windows/fahrtregler4_7/Records4_7.h"
#include "devices/pages/Kennlinie.h"
#include "devices/pages/Kreuzmischer.h"
#include "devices/pages/Kurvenseite.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <memory>
#include <optional>

#include "platform/SerialControl.h"
class DeviceLink;
class Fernsteuerung;
namespace kette {
struct Upload;
struct Download;
struct Statusabfrage;
}
class StatusWindow;
class PortPanel;

// The window owns its parameter variables (Parameter4_7) as members under
// their own names (Steuerungsart, Auslieferzustand, Waffenmodus ...).
class Fahrtregler4_7 : public Geraetefenster, public Parameter4_7, public Sollkurve, public Elemente47 {
    Q_OBJECT
public:
    explicit Fahrtregler4_7(QWidget* parent = nullptr);
    ~Fahrtregler4_7() override;

    void Form_Load() override;
    Geraetezustand& Zustand() override { return *this; }

    // ---- Pages and mode groups ----------------------------------------------
    // Shows the page Index (0, 1, 3 to 7; any other index shows page 2).
    void Command7_Click(int Index) override;
    // Keeps exactly one weapon mode selected across Frame12, Frame13 and
    // Frame15 and enables the boxes the selected mode uses.
    void CheckParametereinblendungen(short Laufindex);
    void Option11_Click(int Index) override;
    void Option1_Click(int Index) override;
    void Check2_Click() override;

    // Writes the window's variables into its controls.
    void SetzeAnzeige() override;

    // ---- Upload (Fahrtregler4_7_Upload.cpp) ------------------------------------
    // "Daten lesen (Upload)": identity, date, the six records and the curve.
    void Command3_Click();
    const kette::Upload& Uploadkette();
    // The battery page's procedures; made on first use.

    Spannungsueberwachung& Akku();

    // ---- Motor curves, cross mixer, read-back and download --------------------
    // (Fahrtregler4_7_Kennlinie.cpp, _LeseAnzeige.cpp, _Download.cpp)
    // The shared curve page on this window's controls.
    Kurvenseite& Kurven();
    // Reads the curve file named in Combo2 and draws both curves.
    void Command5_Click();
    // Draws the file curve in Picture1 and the device curve in Picture2.
    void SetzeKennlinie();
    // Reads and corrects the mixer boxes Text6 to Text10 and computes the
    // wheel tables from the curve in use.
    void BerechneKreuzmischer();
    void Text10_LostFocus();
    void Check8_Click();
    // Reads every parameter control back into the variables, correcting
    // out-of-range entries in their boxes. Always true; a box that cannot be
    // read at all is noted in Lesefehler.
    bool LeseAnzeige();
    // "Daten übertragen (Download)".
    void Command4_Click();
    const kette::Download& Downloadkette();

    // The first box the last read-back could not take (no number, or beyond
    // 16 bits, in a box without a correction); nothing may be sent then.
    std::optional<rec::FieldError> Lesefehler;

    // ---- Live status (Fahrtregler4_7_Status.cpp) -------------------------------
    // "Aktualisieren": asks the device once for its receiver inputs, motor
    // outputs, battery and (firmware level 2) channel-3 values and shows them
    // in Frame7. Command10 is greyed while the query waits.
    void Command10_Click();
    // The query and the reading of its reply, for the window's present
    // firmware level.
    kette::Statusabfrage Statuskette();

    // ---- Remote drive (Fahrtregler4_7_Remote.cpp) -----------------------------
    // The validity time as the device's code (15, 45, 75).
    int Gueltigkeitscode() const;
    // "Werte senden / Motoren triggern".
    void Command9_Click();

    // ---- Help (Fahrtregler4_7_Hilfe.cpp) --------------------------------------
    // The "?" beside a weapon mode: the support picture with the label's index.
    void Label49_Click(int Index);
    // The "?" in the frame " DOC ": the window's manual.
    void Label51_Click();

    // ---- The window's own controls ------------------------------------------
    // Saving and restoring a parameter set: shown greyed, without function.
    QPushButton* Command11 = nullptr;
    QPushButton* Command12 = nullptr;
    // The channel-3 row of the live status.
    QLabel* Label62 = nullptr;
    plat::ControlArray<QLabel> Label61; // 0..1
    QLabel* Label63 = nullptr;

private:
    // The design's places for this window: mode rows, LED options, the
    // battery rows and the servo box.
    static const Ant3Bauart& bauart();
    void erzeugeStatus();     // Frame7
    void eigeneStellen();     // where this window places the design otherwise
    void verbindeHandler();
    void verbindeUpload(); // Command3, Combo3/Combo4 lost focus
    void verbindeDownload(); // Command4, Command5, Check8, Text10 lost focus
    void Kennlinienliste();  // Combo2 from the curve folder
    void verbindeStatus(); // Command10
    void verbindeRemote(); // the remote page
    void verbindeHilfe();  // Label49, Label51

    std::unique_ptr<Spannungsueberwachung> m_akku;
    std::unique_ptr<kette::Upload> m_upload;
    std::unique_ptr<Kurvenseite> m_kurven;
    std::unique_ptr<kette::Download> m_download;
};

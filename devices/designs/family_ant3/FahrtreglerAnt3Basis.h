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
// The controls and their places are the 4_7 design's
// (FahrtreglerAnt3BasisElemente.h).
#include "devices/pages/Akkuseite.h"
#include "devices/designs/family_ant3/FahrtreglerAnt3BasisElemente.h"
#include "devices/chassis/Geraetefenster.h"
#include "devices/pages/Kennlinie.h"
#include "devices/pages/Kreuzmischer.h"
#include "devices/pages/Kurvenseite.h"
#include "devices/designs/family_ant3/RecordsAnt3Basis.h"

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
struct Statusabfrage;
}

class FahrtreglerAnt3Basis : public Geraetefenster, public ParameterAnt3, public Sollkurve, public Elemente47 {
    Q_OBJECT
public:
    FahrtreglerAnt3Basis(const sprache::Sprachtabelle& texte, const Ant3Bauart& bauart, QWidget* parent = nullptr);
    ~FahrtreglerAnt3Basis() override;

    void Form_Load() override;
    Geraetezustand& Zustand() override { return *this; }
    const Ant3Bauart& Bauart() const { return m_bauart; }
    // The window's records.
    const rec::Satztabelle<ParameterAnt3>& Saetze() const { return m_bauart.saetze(); }

    // ---- Pages and mode groups ----------------------------------------------
    // Shows the frames of page Index (0..7) and hides every other page frame.
    void Command7_Click(int Index) override;
    // Keeps one weapon mode selected across Frame12, Frame13 and Frame15 and
    // enables what the selected mode's group uses.
    void CheckParametereinblendungen(short Laufindex);
    void Option11_Click(int Index) override;
    void Option1_Click(int Index) override;
    void Check2_Click() override;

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
    kette::Statusabfrage Statuskette();

    // ---- Remote page (Elemente47) ----------------------------------------------
    // "Werte senden / Motoren triggern".
    void Command9_Click();

    // ---- Help (HilfeAnt3.cpp) -----------------------------------------------------
    // The "?" beside a weapon mode: the support picture with the label's index.
    void Label49_Click(int Index);
    // The "?" in the frame " DOC ": the window's manual.
    void Label51_Click();

protected:
    // Takes the window type's variables (uebernehmeVariablen), makes the
    // controls and wires the handlers: called by the window's constructor.
    template <class W>
    void baue(W* fenster)
    {
        uebernehmeVariablen<ParameterAnt3, Sollkurve>(fenster);
        baue();
    }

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
    void baue();
    void erzeugeStatus(); // Frame7
    void verbindeHandler();
    void verbindeKetten(); // upload, download, curves, status, remote, help
    void Kennlinienliste();

    std::unique_ptr<Spannungsueberwachung> m_akku;
    std::unique_ptr<Kurvenseite> m_kurven;
    std::unique_ptr<kette::Upload> m_upload;
    std::unique_ptr<kette::Download> m_download;
    Ant3Bauart m_bauart;
};

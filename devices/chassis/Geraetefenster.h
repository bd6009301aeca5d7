#pragma once
// The base of every device window: what each of them owns the same way.
//
//   - the serial control MSComm1 and the flag PortOffen;
//   - the message table Meldung and the language switch SetSprache over the
//     window's language table (flags Image3(0) German, Image3(2) English);
//   - the pages (Seiten) the page buttons switch;
//   - the exchange link, the status window and the port panel, made on first
//     use from what the window names in richteEin;
//
// What an upload reads besides the records (firmware identity, date and
// level, the device's motor curve) is a Geraetezustand, part of the window's
// parameter variables; the window hands it to the chains through Zustand().
//
// A window type's variables live for the whole run: its constructor hands
// them to the new instance (uebernehmeVariablen), its unloading keeps them
// for the next one, and its Form_Load sets only those its set-up names.
//
// A window makes its controls in its constructor, then calls richteEin with
// its status label, its port controls and its INI key; the port buttons are
// wired here. Its own rules stay in the window (SetzeAnzeige, LeseAnzeige,
// mode groups) and in the tables its chains are described by.
#include "devices/chassis/PortPanel.h"
#include "devices/chassis/Seiten.h"
#include "devices/chassis/Sprachtabelle.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

class DeviceLink;
class QComboBox;
class QLabel;
class QPushButton;
namespace plat {
class SerialControl;
}

// What the upload reads besides the parameter records.
struct Geraetezustand {
    // Points 1..40 of the device curve (element 0 unused, room for 45).
    static constexpr int Kurvenplaetze = 46;

    QString FirmwareVersion;
    QString FirmwareDatum;
    short FirmwareStufe = 1;
    // The device's motor curve: point n at IstKennlinie[n], whether it
    // arrived in IstPunktErhalten[n]; IstAnzahl counts the points received.
    std::array<short, Kurvenplaetze> IstKennlinie{};
    std::array<bool, Kurvenplaetze> IstPunktErhalten{};
    short IstAnzahl = 0;
    bool KennlinieGueltig = false;
};

class Geraetefenster : public plat::Form {
    Q_OBJECT
public:
    // texte: the window's language table (title, captions, tool tips,
    // message texts); it outlives the window.
    Geraetefenster(const sprache::Sprachtabelle& texte, QWidget* parent = nullptr);
    ~Geraetefenster() override;

    // ---- Language -------------------------------------------------------------
    // 0 German, 2 English: title, captions, tool tips and the message table,
    // then nachSprache(); 1 only records the choice program-wide; other codes
    // change no text. The captions are then fitted into their controls
    // (ctl::einpassen).
    void SetSprache(short AktSprache);
    void Image3_Click(int Index) { SetSprache(short(Index)); }
    // The window's message texts in the language last applied.
    sprache::Meldungstabelle Meldung;
    const sprache::Sprachtabelle& Texte() const { return m_texte; }

    // ---- Port -----------------------------------------------------------------
    plat::SerialControl* MSComm1 = nullptr;
    bool PortOffen = false; // set by Connect, cleared by Disconnect
    // Still connected: a chain that greys a button for its run gives it back
    // only then (a Disconnect during the chain has set the buttons already).
    bool verbunden() const;
    void SucheCOMPorts();
    void Combo1_Click();
    void Command1_Click(); // "Abbruch": closes the port and the window
    void Command2_Click(); // Connect
    void Command6_Click(); // Disconnect
    void Command8_Click(); // "Suche Ports"
    // Keeps the window type's variables for its next instance, then closes
    // the port.
    void Form_Unload(int& Cancel) override;

    // Every window type's variables as at program start (a fresh run).
    static void VergissFenstervariablen() { plat::Forms::wieBeiProgrammstart(); }

    // The window's upload state (part of its parameter variables).
    virtual Geraetezustand& Zustand() = 0;
    // Writes the window's variables into its controls.
    virtual void SetzeAnzeige() {}

    // The controls the chains write: identity (Label2), date (Label3), the
    // download button (Command4) and the status label (Label7).
    QLabel* Kennungsanzeige() const { return m_einrichtung.kennungLabel; }
    QLabel* Datumsanzeige() const { return m_einrichtung.datumLabel; }
    QPushButton* Downloadknopf() const { return m_einrichtung.download; }
    Statusanzeige* Statuslabel() const { return m_einrichtung.statusLabel; }

    // ---- Pages ----------------------------------------------------------------
    ::Seiten Seiten;

    // ---- Help --------------------------------------------------------------------
    // Opens a support picture of the folder "Support_DE" in the browser and
    // logs the call in the status window: a web call starts the log afresh,
    // local calls pile up.
    void ZeigeSupportbild(const QString& datei);
    // Opens the window's manual; the call starts the log afresh (after a
    // failure, its message already shown, with an empty caption).
    void ZeigeHandbuch(const QString& datei);

    // ---- Chassis pieces, made on first use --------------------------------------
    DeviceLink& Link();
    StatusWindow& Statusfenster();
    PortPanel& Anschluss();

protected:
    // Hands the variables of the window type W to this new instance: each
    // part T (a base of the window that holds variables: the parameters with
    // the upload state, the file curve) takes the value the last instance of
    // W was unloaded with; before the first unloading of a run the part keeps
    // its start value. The unloading keeps them again. Called once by the
    // window's constructor.
    template <class... T, class W>
    void uebernehmeVariablen(W* fenster);

    // What the window names once its controls exist.
    struct Einrichtung {
        Statusanzeige* statusLabel = nullptr;            // the status window (Label7)
        QLabel* kennungLabel = nullptr;             // firmware identity (Label2)
        QLabel* datumLabel = nullptr;               // firmware date (Label3)
        QPushButton* download = nullptr;            // "Daten übertragen (Download)" (Command4)
        StatusWindow::Gestalt status;               // the status window's form
        PortPanel::Politik portPolitik;             // when the port number is stored
        PortPanel::Steuerung port;                  // Combo1 and the enabled-state lists
        QPushButton* suche = nullptr;               // "Suche Ports" (Command8)
        QPushButton* verbinden = nullptr;           // Connect (Command2)
        QPushButton* trennen = nullptr;             // Disconnect (Command6)
        QPushButton* abbruch = nullptr;             // "Abbruch" (Command1)
        QString iniSchluessel = QStringLiteral("FAHRTREGLER");
        short* comPort = nullptr;                   // default: Grund::ComPortFahrtregler
    };
    // The wiring most windows have: status Label7, identity Label2, date
    // Label3; port list Combo1 with Connect Command2 and "Suche Ports"
    // Command8 (enabled while disconnected), upload Command3, Disconnect
    // Command6 and the buttons in verbunden (enabled while connected),
    // download Command4 (disabled by Disconnect), "Abbruch" Command1.
    static Einrichtung Standardeinrichtung(Statusanzeige* Label7, QLabel* Label2, QLabel* Label3, QComboBox* Combo1,
                                           QPushButton* Command1, QPushButton* Command2, QPushButton* Command3,
                                           QPushButton* Command4, QPushButton* Command6, QPushButton* Command8,
                                           const QList<QWidget*>& verbunden = {});
    // Takes the window's port and status controls and wires the port buttons
    // and the language flags (when the window has them).
    void richteEin(const Einrichtung& e, plat::ControlArray<plat::ClickImage>* flaggen = nullptr);

    // Runs after every language applied with texts (codes 0 and 2): the
    // window's own captions that depend on state.
    virtual void nachSprache() {}

    // Names the window, gives it the window font and its fixed size in twips.
    void fensterform(const QString& name, int breiteTw, int hoeheTw);

    // Puts the window in the middle of the screen.
    void zentrieren();

    // The keyboard order from the controls' places, for the page shown: the
    // fixed area and the page in reading order, then the column of the
    // status window and the buttons at the right.
    void ordneTabfolge();
    // Fits the captions into their controls (ctl::einpassen), then sets the
    // keyboard order, before the window shows.
    void showEvent(QShowEvent* e) override;

private:
    const sprache::Sprachtabelle& m_texte;
    Einrichtung m_einrichtung;
    std::shared_ptr<StatusWindow> m_status;
    std::shared_ptr<DeviceLink> m_link;
    std::shared_ptr<PortPanel> m_portPanel;
    std::function<void()> m_variablenBehalten; // set by uebernehmeVariablen
};

namespace fenstervariablen {
// The variables of window type W kept between its instances; empty: as at
// program start.
template <class W, class... T>
std::optional<std::tuple<T...>>& ablage()
{
    static std::optional<std::tuple<T...>> werte =
        (plat::Forms::beiProgrammstart([] { ablage<W, T...>().reset(); }), std::nullopt);
    return werte;
}
} // namespace fenstervariablen

template <class... T, class W>
void Geraetefenster::uebernehmeVariablen(W* fenster)
{
    if (const auto& werte = fenstervariablen::ablage<W, T...>())
        std::tie(static_cast<T&>(*fenster)...) = *werte;
    m_variablenBehalten = [fenster] {
        fenstervariablen::ablage<W, T...>() = std::tuple<T...>(static_cast<const T&>(*fenster)...);
    };
}

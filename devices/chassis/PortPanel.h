#pragma once
// The port frame of a device window: the port search that fills the port
// list, the choice of a port and its storage in the INI file, Connect,
// Disconnect, the cancel button, the window's unloading and which buttons are
// enabled while the port is held.
//
// The window keeps its own controls, its PortOffen flag and its global port
// variable; the panel works on them through pointers. What differs between
// the windows (their buttons, when the port number is stored, how a stored
// value without a number is taken) is data: Steuerung and Politik.
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QComboBox;
class QWidget;
namespace plat {
class Form;
class SerialControl;
}

class PortPanel {
public:
    struct Steuerung {
        QComboBox* Combo1 = nullptr;       // port list, typed text allowed
        QList<QWidget*> getrenntAktiv;      // enabled while disconnected (Combo1, Connect, search)
        QList<QWidget*> verbundenAktiv;     // enabled while connected (upload, Disconnect, ...)
        QList<QWidget*> beimTrennenAus;     // also disabled by Disconnect (download)
        QList<QWidget*> beimVerbindenAus;   // also disabled by Connect (a download that needs a new upload)
        QList<QWidget*> bleibtNachTrennen;  // enabled by Connect, left enabled by Disconnect,
                                            // disabled in the loading state (setzeZustand(false))
    };

    // How the window stores its port number.
    struct Politik {
        enum class Speichern {
            BeiAuswahlUndTrennen, // a choice in the list and Disconnect store the number
            NurBeiAbbruch,        // only "Abbruch" stores it; choice and Disconnect store nothing
        };
        enum class OhneNummer {
            WieFehlend, // a stored value without a number is taken as a missing key: "COM2" shown, "2" written
            TextLeer,   // the list text stays empty and nothing is written
        };
        Speichern speichern = Speichern::BeiAuswahlUndTrennen;
        // A further key of section "COMPORT" that "Abbruch" writes with the
        // window's port number (empty: none).
        QString abbruchSchluessel;
        OhneNummer ohneNummer = OhneNummer::WieFehlend;
    };

    // port: the window's serial control; portOffen: the window's PortOffen;
    // comPort: the global port number the window shares (e.g.
    // Grund::ComPortFahrtregler); iniSchluessel: its key in section
    // "COMPORT"; meldung: the window's message table (2: no port chosen,
    // 3: the port failed to open), read at each use.
    PortPanel(plat::Form* fenster, plat::SerialControl* port, bool* portOffen, short* comPort,
              const QString& iniSchluessel, Steuerung steuerung, std::function<QString(int)> meldung);
    // The same with the window's storage rules (the constructor above uses Politik{}).
    PortPanel(plat::Form* fenster, plat::SerialControl* port, bool* portOffen, short* comPort,
              const QString& iniSchluessel, Steuerung steuerung, std::function<QString(int)> meldung,
              Politik politik);

    static constexpr const char* Einstellungen = "9600,n,8,1";

    // The port number of a port name. A text of digits (blanks around it
    // allowed) is that whole number ("12" 12, "7" 7). Otherwise a name of 5
    // or more characters gives its last two characters, a shorter one its
    // last one ("COM1" 1, "COM12" 12); nothing when they are not a whole
    // number.
    static std::optional<int> Portnummer(const QString& name);

    void SucheCOMPorts();
    void Command8_Click() { SucheCOMPorts(); }
    void Combo1_Click();
    void Command2_Click(); // Connect
    void Command6_Click(); // Disconnect
    void Command1_Click(); // Abbruch: closes the port, unloads the window
    void Form_Unload();

    // The enabled states of the table: connected, or the loading state.
    void setzeZustand(bool verbunden);

    const Politik& politik() const { return m_politik; }

private:
    void speichere(const QString& schluessel, int nummer);

    plat::Form* m_fenster;
    plat::SerialControl* m_port;
    bool* m_portOffen;
    short* m_comPort;
    QString m_schluessel;
    Steuerung m_st;
    std::function<QString(int)> m_meldung;
    Politik m_politik;
};

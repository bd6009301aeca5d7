#pragma once
// The remote page of a device window: the receiver channels driven from the
// PC. Per channel a slider (61..129, 95 neutral), three direction buttons
// (0 left/forwards, 1 neutral, 2 right/backwards) and a percent box are kept
// in step with one another; "Werte senden" sends the values once in the
// record "R", which the device takes instead of its receiver's for the chosen
// validity time. In local operation the same button sends the fixed record
// that hands the channels back to the receiver.
//
// The window names its channels (controls and variables) in a table; the
// record carries the validity code, one value per channel and fillers up to
// the window's data length.
#include "devices/exchange/Record.h"
#include "platform/Controls.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;
class QObject;

class QGroupBox;

class Fernsteuerung {
public:
    // Making the channel frames of the page, one row per channel: a frame
    // Frame10(k), a slider HScroll1(k) (61..129, at 95), three direction
    // buttons (neutral chosen) and a percent box showing "0". Places in
    // twips, the frame's inside relative to the frame.
    struct Kanalbau {
        plat::ControlArray<QRadioButton>* knoepfe;
        const char* knopfName; // "Option7"
        QLineEdit** prozent;
        const char* prozentName; // "Text2"
    };
    struct Raster {
        int left = 240, top = 1320, schritt = 720, breite = 8895, hoehe = 615; // the frames
        int reglerLeft = 1080, reglerTop = 240, reglerBreite = 3255;
        int knopfLeft = 4560, knopfSchritt = 1200, knopfBreite = 1095, knopfTop = 240;
        int prozentLeft = 8160, prozentBreite = 615, prozentTop = 240;
    };
    static void baueKanaele(QWidget* seite, plat::ControlArray<QGroupBox>& rahmen,
                            plat::ControlArray<QScrollBar>& regler, const std::vector<Kanalbau>& kanaele,
                            const Raster& r);

    static constexpr short Neutralwert = 95;
    static constexpr int ObereNeutralgrenze = 96; // above: right / backwards
    static constexpr int UntereNeutralgrenze = 94; // below: left / forwards

    // When a channel's percent box moves its slider: when the box is left,
    // or at every change of its text (typing, or a write by code).
    enum class Prozentregel { BeimVerlassen, BeiJederAenderung };

    // One channel: its controls and the window's variables.
    struct Kanal {
        QScrollBar* regler = nullptr;
        plat::ControlArray<QRadioButton>* knoepfe = nullptr; // 0 left, 1 neutral, 2 right
        QLineEdit* prozent = nullptr;
        short* wert = nullptr;     // 61..129
        short* richtung = nullptr; // 0 neutral, 1 above 96, 2 below 94
        Prozentregel regel = Prozentregel::BeimVerlassen;
    };

    struct Steuerung {
        std::vector<Kanal> kanaele;
        plat::ControlArray<QRadioButton>* betrieb = nullptr; // 0 local, 1 remote (Option6)
        QComboBox* gueltigkeit = nullptr;                     // " 2", " 5", "10" seconds (Combo6)
        QList<QWidget*> nurImRemotebetrieb;                   // greyed in local operation
        QPushButton* senden = nullptr;                        // "Werte senden" (Command9)
        bool* remoteBetrieb = nullptr;                        // the window's RemoteBetrieb
        int datenbytes = 9;                                   // data bytes of the record "R"
        QByteArray empfaengermodus = QByteArray::fromHex("00005f5f5fffffffff");
    };

    explicit Fernsteuerung(Steuerung s) : m_s(std::move(s)) {}

    // Wires sliders, direction buttons, percent boxes (by each channel's
    // Prozentregel) and the local/remote buttons to the handlers below; the
    // send button is the window's.
    void verbinde(QObject* kontext);

    void AnzeigeRemoteSetzen();
    void betriebGewaehlt(int index);          // Option6_Click
    void reglerGeaendert(int kanal);          // HScroll1_Change
    void richtungGewaehlt(int kanal, int knopf);
    // The percent rule: the box's percentage moves the slider.
    void prozentVerlassen(int kanal);

    // The page as loading leaves it: every channel at neutral (variables and
    // slider), the neutral button chosen in the first mitNeutralknopf
    // channels (all when negative), the validity list at " 2", local
    // operation.
    void Startwerte(int mitNeutralknopf = -1);

    // Fills the validity list " 2", " 5", "10" (seconds) and chooses " 2".
    static void Gueltigkeitsliste(QComboBox* liste);

    // The validity time as the device's code (15, 45, 75; any other text 15).
    int Gueltigkeitscode() const;
    // The record: the fixed receiver-mode record in local operation, else
    // the validity code, the channel values and fillers.
    rec::Built Telegramm() const;

    const Steuerung& steuerung() const { return m_s; }

private:
    Steuerung m_s;
};

#pragma once
// What the first-generation device windows (7 data bytes, queries without
// filler, replies without the letter) share beyond the chassis: the upload's
// flow (a failing date or record step ends it without a message; the display
// comes before the curve), the record step's acceptance, the curve send of
// the download, the swap code of the motor record and the drive-mode buttons
// with their steering flag; also the controls every window of the family has
// under the same names (fixed area, curve frame, motor frame) with their
// builders, the curve page's handlers and the caption rows they share.

#include "devices/chassis/Ketten.h"
#include "devices/pages/Kurvenseite.h"
#include "devices/exchange/Record.h"
#include "devices/chassis/Sprachtabelle.h"
#include "devices/chassis/StatusWindow.h"
#include "platform/Controls.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class Geraetefenster;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace familie7 {

// ---- The fixed area every window of the family has ------------------------------

// The controls each window has under the same name: the description Label1,
// the port frame Frame1 (Combo1, Label2 identity, Label3 date), the factory
// state box Frame2 with Check2, the main buttons and the status window Label7.
// A window derives from it, so the names stay its public members.
struct Festbereich {
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* Check2 = nullptr;
    QPushButton* Command2 = nullptr; // connect
    QPushButton* Command3 = nullptr; // upload
    QPushButton* Command4 = nullptr; // download
    QPushButton* Command6 = nullptr; // disconnect
    Statusanzeige* Label7 = nullptr;        // status window
    QPushButton* Command1 = nullptr; // cancel
};

// The curve frame Frame4: the file list Combo2 (Label4), the file curve
// Picture1 (Label10), the send box Check5, the device curve Picture2 (Label11),
// "Kennlinienfile lesen/darstellen" Command5 and Label6.
struct Kurvenrahmen {
    QGroupBox* Frame4 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Label10 = nullptr;
    plat::PictureBox* Picture1 = nullptr;
    QCheckBox* Check5 = nullptr;
    QLabel* Label11 = nullptr;
    plat::PictureBox* Picture2 = nullptr;
    QPushButton* Command5 = nullptr;
    QLabel* Label6 = nullptr;
};

// The motor parameter frame Frame5 of the 3_x and 4_x windows: the motor
// frequency Option3 (1 kHz) / Option4 (4 kHz) and the stutter brake's pulse
// count Text3 (Label9) and pulse length Text4 (Label14).
struct Motorrahmen {
    QGroupBox* Frame5 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* Text4 = nullptr;
};

// A place in twips: left, top, width, height.
struct Twips {
    int links, oben, breite, hoehe;
};


// Frame1 at rahmen: Combo1 at (comboLinks, 360), then the search button
// suchname (named Command7 or Command8 by window) at (knopfLinks, 360), height
// 375; Label2 and Label3 centred over the frame's width less 240, at
// labelOben and labelOben + labelAbstand. Returns the search button.
QPushButton* portrahmen(Festbereich& f, QWidget* fenster, Twips rahmen, int comboLinks, int comboBreite,
                        const char* suchname, int knopfLinks, int knopfBreite, int labelOben, int labelAbstand);

// Frame2 at rahmen with Check2 (ticked: the factory state) at (120, checkOben)
// over the frame's width less 240.
void werksrahmen(Festbereich& f, QWidget* fenster, Twips rahmen, int checkOben, int checkHoehe = 255);

// The main buttons Command2, 3, 4, 6 one below the other at links from oben,
// abstand apart, 375 high; then the status window Label7 (fixed font, sunken)
// and the cancel button Command1.
void knopfspalte(Festbereich& f, QWidget* fenster, int links, int oben, int abstand, int breite, Twips status,
                 Twips abbruch);

// The curve page of a window without mixer boxes: Combo2, Picture1, Picture2
// and Check5. W is the window, which is its own Sollkurve.
template <class W>
std::unique_ptr<Kurvenseite> kurvenseite(W& w)
{
    Kurvenseite::Steuerung st;
    st.liste = w.Combo2;
    st.datei = w.Picture1;
    st.geraet = w.Picture2;
    st.senden = w.Check5;
    return std::make_unique<Kurvenseite>(w, static_cast<Sollkurve&>(w), st, Kurvenseite::Kreuzwerte{});
}

// How a window's curve page treats the cross mixer boxes.
enum class Mischer {
    Ohne,    // no mixer boxes: familie7::kurvenseite
    Doppelt, // Standardkurvenseite, percent x 2.55 of the window
    Exakt,   // Standardkurvenseite, exact percent
};

// The curve page's handlers of window W, which names the curve frame's
// controls (and with a mixer its boxes and variables) and is its own
// Sollkurve. The page is made at first use.
template <class W, Mischer M = Mischer::Ohne>
class Kurvenbedienung {
public:
    Kurvenseite& Kurven()
    {
        if (!m_kurven) {
            W& w = static_cast<W&>(*this);
            if constexpr (M == Mischer::Ohne)
                m_kurven = kurvenseite(w);
            else
                m_kurven = Standardkurvenseite(
                    w, M == Mischer::Exakt ? rec::Prozentregel::Exakt : rec::Prozentregel::Doppelt);
        }
        return *m_kurven;
    }
    // "Kennlinienfile lesen/darstellen".
    void Command5_Click() { Kurven().Command5_Click(); }
    void SetzeKennlinie() { Kurven().SetzeKennlinie(); }

private:
    std::unique_ptr<Kurvenseite> m_kurven;
};

// ---- Caption rows the family's windows share word for word ------------------------

// Frame1 " Com-Verbindung ", the search button suchknopf with suchtext, Label2, Label3.
std::vector<sprache::Eintrag> portzeilen(const char* suchknopf, const char* suchtext = "Suche Ports");
// Frame2 " Controller - Default" (Check2 and Label5 with mitCheck2).
std::vector<sprache::Eintrag> werkszeilen(bool mitCheck2 = true);
// Command2, Command3, Command4, Command6, Label7, Command1.
std::vector<sprache::Eintrag> knopfzeilen();
// Option1(0..4): tank steering and cross stick 100 / 75 / 50 / 25 %.
std::vector<sprache::Eintrag> fahrmoduszeilen();
// Check6 (steering flag at level 1), Check1, Check4 (the swaps).
std::vector<sprache::Eintrag> lenkzeilen();
// The curve frame Frame4 with its captions.
std::vector<sprache::Eintrag> kurvenzeilen();
// Frame5 " Motorparameter " with the frequency buttons Option3, Option4.
std::vector<sprache::Eintrag> frequenzzeilen();
// Messages 2, 3, 5, 6, 7, 16, 18, 19, 22.
std::vector<sprache::Meldungseintrag> grundmeldungen();
// Message 20, the status window when nothing was sent.
sprache::Meldungseintrag keinVersand();
// Message 21, an entry out of range: nothing sent to the controller.
sprache::Meldungseintrag eingabefehler();
// The row groups one after the other, in this order.
std::vector<sprache::Eintrag> zeilen(std::initializer_list<std::vector<sprache::Eintrag>> gruppen);
// A German-only table: the row groups in this order, then the message groups.
sprache::Sprachtabelle tabelle(const char* titel, std::initializer_list<std::vector<sprache::Eintrag>> zeilen,
                               int meldungsanzahl,
                               std::initializer_list<std::vector<sprache::Meldungseintrag>> meldungen);

constexpr int Datenbytes = 7;
constexpr int Antwortlaenge = Datenbytes + 2; // STX d1..d7 ETX
constexpr int Datenversatz = 1;               // d1 at reply index 1

// The upload table's frame: identity, level dates, no filler, the curve
// after the display, lost points never fail it.
kette::Upload upload(const char* kennung, std::vector<const char*> stufenAb);
// A record query: a reply of 8 characters or fewer is shown but not read.
kette::Satzlesen satz(char buchstabe, const QString& label, std::function<void(const QByteArray&)> parse);

// Runs an upload: identity, date, records; on failure the download button
// is withdrawn (messages only from the identity step). Then SetzeAnzeige,
// the download button on, and, unless mitKurve() says no, the table's curve
// points. The points read are not drawn here: the device curve shows them at
// the window's next curve drawing (a curve file read, the next display).
// False when refused or failed.
bool hochladen(Geraetefenster& f, const kette::Upload& u, const std::function<bool()>& mitKurve = {});

// The download's curve step: when senden is ticked, the file curve point by
// point (K n value), each acknowledged point copied into the device curve;
// without a sendable curve the message meldungKeineKurve and nothing sent
// (the download still counts as acknowledged). SetzeAnzeige afterwards.
kette::Downloadschritt kurvensenden(Geraetefenster& f, Sollkurve& soll, QCheckBox* senden, int meldungKeineKurve);

// The windows are German only: the design texts and the message table in
// German, whatever language the program uses.
void nurDeutsch(Geraetefenster& f, const sprache::Sprachtabelle& texte);
// The status window: one frame at a time after the fixed heading kopf,
// with the step's name and three blanks when beschriftung holds.
StatusWindow::Gestalt statusform(const QString& kopf, bool beschriftung);

// P d3: sent as 1 (left/right) plus 2 (forward/backward); read as a code:
// 0 neither, 1 left/right only, 2 forward/backward only, any other both.
template <class P>
rec::Field<P> vertauschung(bool P::*linksRechts, bool P::*vorRueck)
{
    return rec::Field<P>{QStringLiteral("Vertauschung"),
                         [=](const P& p) { return double((p.*linksRechts ? 1 : 0) + (p.*vorRueck ? 2 : 0)); },
                         [=](P& p, int v) {
                             p.*linksRechts = v != 0 && v != 2;
                             p.*vorRueck = v != 0 && v != 1;
                         }};
}

// A click on drive mode Index: the steering flag box first takes the flag the
// mode still holds, then the mode becomes Index, plus 0x80 when the box is
// ticked; mode 0 has no flag and disables the box.
void modusGewaehlt(short& Steuerungsart, QCheckBox* flagge, int Index);
// The flag box after the display selected a mode: disabled in mode 0, else
// enabled and ticked by the flag.
void zeigeFlagge(short Steuerungsart, QCheckBox* flagge);

// ---- Shared by the 4_x windows of the family ----------------------------------

// The curve frame Frame4 of the 4_x windows, made at (120, top) in fenster.
void kurvenrahmen4(Kurvenrahmen& k, QWidget* fenster, int top);

// The window description of Label1 for a controller version ("4_1", "4_3").
QString beschreibung(const QString& version);

// The device curve as the 4_x windows read it after the display: points
// 1..punkte asked in order, every reply longer than 3 bytes stored at its own
// point number (a lost point leaves a gap) with its second and third byte
// appended to the status window. Ends early when the port closes or the
// window goes. True when the last point asked was answered.
bool kurvenpunkte(Geraetefenster& f, int punkte = 40);

} // namespace familie7

#pragma once
// What the windows of the 4_4 generation (the speed controller 4_4 and the
// two-output power switch built on it) run alike: the record queries of the
// upload as a rule table, the record steps of the download, and the live status query "?R";
// their common controls and the common part of their load; the battery page's
// read-back and display and the extra channel's read-back, which the Beetle 1
// shares.
#include "app/core/Grund.h"
#include "devices/pages/Akkuseite.h"
#include "devices/exchange/DeviceLink.h"
#include "devices/chassis/Ketten.h"
#include "devices/pages/Kurvenseite.h"
#include "devices/chassis/Leseregeln.h"
#include "devices/chassis/StatusWindow.h"
#include "devices/chassis/Steuerelemente.h"
#include "platform/Controls.h"
#include "platform/Numbers.h"

#include <QByteArray>
#include <QPushButton>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Geraetefenster;
struct Akkudaten;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QLineEdit;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace basis44 {

// The fixed upper band (description, port, flags, factory-state switch,
// help, receiver type and the page buttons Command7(0..5)) and the fixed
// right-hand column (the main buttons and the status window), laid out alike
// in both windows. The window inherits the controls as its own public members.
struct Festband {
    // ---- Fixed band -----------------------------------------------------------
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
    QGroupBox* Frame14 = nullptr;
    plat::ClickLabel* Label51 = nullptr;
    QGroupBox* Frame8 = nullptr;
    plat::ControlArray<QRadioButton> Option5; // 0 like Spectrum, 1 like Futaba
    plat::ClickImage* Image2 = nullptr;
    plat::ControlArray<QPushButton> Command7; // page buttons 0..5

    // ---- Right-hand column ----------------------------------------------------
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command6 = nullptr;
    Statusanzeige* Label7 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    // Lays the band and the column out in fenster.
    void erzeugeFesterBereich(QWidget* fenster);
    // Wires Connect (Command2) to fenster's Command2_Click. Connect lets
    // pending events run while it opens the port; a second click that waits
    // among them is dropped instead of opening again.
    void verbindeEinmal(Geraetefenster* fenster);

private:
    bool m_verbindet = false; // Connect is running
};

// Page 1, the battery monitor, laid out alike in both windows but for the
// explanation, the number of LED modes and how far the battery rows sit below
// the LED options.
struct Akkuseite {
    QGroupBox* Frame6 = nullptr;
    QLabel* Label12 = nullptr;
    plat::ControlArray<QRadioButton> Option2; // LED modes
    QLabel* Label13 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    plat::ControlArray<QLabel> Label21; // 0, 2, 3, 4 here; the window adds 1 elsewhere
    QLabel* Label22 = nullptr;
    QLabel* Label29 = nullptr;
    plat::ControlArray<QLabel> Label28;   // 0..3
    plat::ControlArray<QLineEdit> Text1;  // 0..1
    plat::ControlArray<QCheckBox> Check3; // 0..1
    plat::ControlArray<QComboBox> Combo5; // 0..1

    // Ticking a power reduction offers its usual value in an empty box:
    // 50 % for the first warning limit, 0 % for the second.
    void Check3_Click(int Index);

protected:
    // erklaerung (UTF-8) stays Label12's text in every language; the battery
    // rows start versatz twips below where they stand with four LED modes.
    void erzeugeAkkuseite(QWidget* fenster, const char* erklaerung, int ledModi, int versatz);
    // The page's procedures on these controls and daten, made on first use;
    // empfohlen gives the "Empfohlen: " text. No LED option depends on the
    // battery type.
    Spannungsueberwachung& akkusteuerung(Akkudaten& daten, std::function<QString()> empfohlen);

private:
    std::unique_ptr<Spannungsueberwachung> m_akku;
};

// Page 2, remote drive: the local/remote switch, one frame per receiver
// channel (slider, three directions, percent box) and the failsafe row below
// the last channel.
struct Remoteseite {
    QGroupBox* Frame9 = nullptr;
    QLabel* Label30 = nullptr;
    plat::ControlArray<QRadioButton> Option6; // 0 local, 1 remote
    plat::ControlArray<QGroupBox> Frame10;    // channels 1.. as 0..
    plat::ControlArray<QScrollBar> HScroll1;  // 61..129
    plat::ControlArray<QRadioButton> Option7; // channel 1 directions 0..2
    plat::ControlArray<QRadioButton> Option8; // channel 2
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLabel* Label33 = nullptr;
    QComboBox* Combo6 = nullptr;
    QLabel* Label34 = nullptr;
    QPushButton* Command9 = nullptr;

protected:
    // A channel beyond the first two: its direction options and percent box.
    struct Kanal {
        plat::ControlArray<QRadioButton>* richtungen;
        const char* richtungsName;
        QLineEdit** prozent;
        const char* prozentName;
    };
    // erklaerung (UTF-8) stays Label30's text in every language; null leaves
    // it to the text table.
    void erzeugeRemoteseite(QWidget* fenster, const char* erklaerung, const std::vector<Kanal>& weitere = {});
};

// The curve frame of page 0 (Frame4): the file list with its button, the
// file curve and the device curve side by side, and the send switch. The
// window lays the controls out in its own frame.
struct Kurvenrahmen {
    QLabel* Label4 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* Command5 = nullptr;
    QLabel* Label10 = nullptr;
    plat::PictureBox* Picture1 = nullptr;
    QCheckBox* Check5 = nullptr;
    QLabel* Label11 = nullptr;
    plat::PictureBox* Picture2 = nullptr;
    QLabel* Label6 = nullptr;

protected:
    // Lays the controls out in rahmen (Frame4), alike in both windows.
    void erzeugeKurvenrahmen(QGroupBox* rahmen);
    // The frame's controls as the shared curve page takes them; the window
    // adds its mixer boxes where it has them.
    Kurvenseite::Steuerung kurvensteuerung() const
    {
        Kurvenseite::Steuerung st;
        st.liste = Combo2;
        st.datei = Picture1;
        st.geraet = Picture2;
        st.senden = Check5;
        return st;
    }
};

// The time boxes of the single outputs on page 5 (Frame13): output 1, the
// pause, output 2 in one row, and the two short/long trigger rows below.
struct Schaltzeiten {
    QLabel* Label39 = nullptr;
    QLabel* Label40 = nullptr;
    QLabel* Label41 = nullptr;
    plat::ControlArray<QLineEdit> Text17; // 0..2 the row, 3 and 4 short/long
    plat::ControlArray<QLabel> Label50;   // 0..1

protected:
    // The row's boxes stand at zeile, the short/long boxes at kurzLang and
    // kurzLang + 300 (twips inside rahmen); each caption 30 twips lower.
    void erzeugeSchaltzeiten(QGroupBox* rahmen, int zeile, int kurzLang);
};

// The box rules of the read-back both windows apply alike.
// Percent boxes: empty is 100 %, 101 % and more is 100 %, below 20 % is 20 %.
extern const lese::Grenzen Prozentbox;
// The H-bridge time limit (both boxes): 1..120.
extern const lese::Grenzen Zeitlimit;
// Switch times (and the Duo times): 0..120, empty 10.
extern const lese::Grenzen Schaltzeitregel;
// Sequence and short/long times: 1..120, empty 10.
extern const lese::Grenzen Folgezeitregel;
// The bound types and these rules under their short names, for a window's
// read-back: using namespace basis44::leseregeln.
namespace leseregeln {
using lese::Grenze;
using lese::Grenzen;
using basis44::Folgezeitregel;
using basis44::Prozentbox;
using basis44::Schaltzeitregel;
using basis44::Zeitlimit;
} // namespace leseregeln

// The part of Form_Load the windows of the generation share: the language,
// the port search, the curve files (the first one chosen) and the curve
// pictures; with the port closed only connecting and the port search are
// possible; the window's start values (standardwerte), the device curve's
// send switch greyed, page 0, the battery lists and the remote page's start
// values.
template <class W>
void ladeFenster(W& w, const std::function<void()>& standardwerte)
{
    w.SetSprache(Grund::Sprache);
    w.SucheCOMPorts();
    w.Kurven().Kennlinienliste();
    w.Kurven().BilderEinrichten();
    w.PortOffen = false;
    ctl::aktiv({w.Command2, w.Command8, w.Combo1}, true);
    ctl::aktiv({w.Command3, w.Command4, w.Command6, w.Command10, w.Command9}, false);
    standardwerte();
    w.Check5->setEnabled(false);
    w.Command7_Click(0);
    Akkulisten(w.Combo3, w.Combo4);
    w.Fern().Startwerte();
}

// The battery page back into W's variables, alike in the windows of the
// generation and the Beetle 1: the LED mode with its two reduction flags,
// the voltages and cell count from the boxes, the nominal cell voltage shown,
// the two warning limits corrected, the two power reductions.
template <class W>
void leseAkkuseite(W& w)
{
    w.LedModus = lese::optionMitFlags(w.Option2, w.LedModus, 0xC0, {{w.Check3(0), 0x40}, {w.Check3(1), 0x80}});
    w.Akku().SelektAkkuspannungen();
    w.Akku().SelektZellenzahl();
    w.Label29->setText(plat::formatNumber(double(w.NennspannungZelle), 1));
    lese::warngrenzen({{w.Text1(0), w.Warngrenze1Empfohlen, &w.Warngrenze1},
                       {w.Text1(1), w.Warngrenze2Empfohlen, &w.Warngrenze2}},
                      w.NennspannungZelle);
    w.Leistungsreduzierung1 = lese::reduzierung(w.Combo5(0));
    w.Leistungsreduzierung2 = lese::reduzierung(w.Combo5(1));
}

// The battery page from W's variables, alike in the windows of the
// generation and the Beetle 1: the LED option of the mode's low three bits,
// the two reduction flags and lists, battery type (named by the window's
// battery table), cell count and the two warning limits. A mode without an
// option selects none and is kept, and the other boxes are shown all the
// same, so a download sends back what the device holds.
template <class W>
void zeigeAkkuseite(W& w)
{
    lese::zeigeOption(w.Option2, w.LedModus & 7);
    w.Check3(0)->setChecked(w.LedModus & 0x40);
    w.Check3(1)->setChecked(w.LedModus & 0x80);
    plat::setComboText(w.Combo5(0), lese::reduzierungText(w.Leistungsreduzierung1));
    plat::setComboText(w.Combo5(1), lese::reduzierungText(w.Leistungsreduzierung2));
    plat::setComboText(w.Combo3, w.Akku().tabelle().name(w.Akkutyp));
    plat::setComboText(w.Combo4, QString::number(w.Zellenzahl) + QStringLiteral("S"));
    w.Text1(0)->setText(plat::formatNumber(double(w.Warngrenze1), 1));
    w.Text1(1)->setText(plat::formatNumber(double(w.Warngrenze2), 1));
}

// The function of the extra receiver channel (Option10: 0 none, 1 up to
// hoechste a function) into funktion; function n adds n x 0x20 to the drive
// mode steuerungsart.
template <class Optionen, class Zahl>
void leseZusatzkanal(Optionen& Option10, int hoechste, Zahl& funktion, Zahl& steuerungsart)
{
    funktion = 0;
    for (int i = hoechste; i >= 1; --i)
        if (Option10(i)->isChecked()) {
            funktion = Zahl(i);
            steuerungsart += Zahl(0x20 * i);
            return;
        }
}

// A whole record reply: STX, letter, nine data bytes, ETX.
constexpr int Satzlaenge = 12;

// How a framed reply of a record query is taken.
struct Satzregel {
    char buchstabe;
    const char* label;       // status label, UTF-8
    bool buchstabeGeprueft;  // byte 2 must be the letter
    Annahme kurz;            // fewer than Satzlaenge characters
    Annahme fremd;           // whole, another letter
};

// The upload: identity (judged by its reply), date, the records in the
// order of the rules (the first one starts the status window afresh), the
// 40 points of the device curve. parse(letter, reply) reads a reply into the
// window's variables; kurzerErster runs on every framed reply of the first
// record shorter than a whole record.
std::unique_ptr<kette::Upload> Upload(const char* kennung, const std::vector<Satzregel>& regeln,
                                      std::function<void(char, const QByteArray&)> parse,
                                      std::function<void()> kurzerErster);

// A record step of the download and the entry it leaves when an earlier
// record went unacknowledged.
struct Satzschritt {
    char buchstabe;
    kette::Text label;
    kette::Text auslassen;
    QByteArray auslassBytes;
};
// The record steps in order (the first starts the status window afresh).
std::vector<kette::Downloadschritt> Satzschritte(const std::vector<Satzschritt>& schritte,
                                                 std::function<rec::Built(char)> baue);
// The record steps of the letters in folge, in that order, each with its
// label and skip entry as the generation has them: P (message 10, no skip
// entry), W (11, " Fail" and a blank), T and Z (24, ": Fail"), S (12,
// ": Fail" and a blank), G (13, ": Fail" and a blank).
std::vector<kette::Downloadschritt> Satzschritte(const char* folge, std::function<rec::Built(char)> baue);

// The chain buttons of both windows (upload Command3, download Command4,
// curve file Command5, live status Command10, remote send Command9), the
// remote page and the two help labels, wired to W's handlers.
template <class W>
void verbindeKettenknoepfe(W* w)
{
    const std::pair<QPushButton*, void (W::*)()> knoepfe[] = {
        {w->Command3, &W::Command3_Click}, {w->Command4, &W::Command4_Click},
        {w->Command5, &W::Command5_Click}, {w->Command10, &W::Command10_Click},
        {w->Command9, &W::Command9_Click},
    };
    for (const auto& [knopf, klick] : knoepfe)
        QObject::connect(knopf, &QPushButton::clicked, w, [w, klick = klick] { (w->*klick)(); });
    w->Fern().verbinde(w);
    w->Label49.connect(&plat::ClickLabel::clicked, w, [w](int i) { w->Label49_Click(i); });
    QObject::connect(w->Label51, &plat::ClickLabel::clicked, w, [w] { w->Label51_Click(); });
}

} // namespace basis44

#pragma once
// The curve page of a device window: the list of curve files, the file curve
// read from the chosen file, both curves drawn side by side (file curve and
// device curve), and the cross mixer's boxes and wheel tables computed from
// the curve in use.
#include "devices/pages/Kennlinie.h"
#include "devices/pages/Kreuzmischer.h"
#include "devices/exchange/Record.h"

#include <array>
#include <memory>
#include <vector>

class Geraetefenster;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
namespace plat {
class ClickImage;
class PictureBox;
}

// The file curve and the wheel tables of a window.
struct Sollkurve {
    // The file curve: points 1..SollAnzahl, element 0 stays 0.
    std::array<short, kennlinie::MaxWerte + 1> SollKennlinie{};
    short SollAnzahl = 0;
    bool KennlinieGeladen = false; // the last read gave a sendable curve
    // The cross mixer's wheel tables (inner and outer wheel), entries 0..45.
    kreuzmischer::Tabelle Innen{};
    kreuzmischer::Tabelle Aussen{};
};

class Kurvenseite {
public:
    struct Steuerung {
        QComboBox* liste = nullptr;           // curve files (Combo2)
        plat::PictureBox* datei = nullptr;    // file curve (Picture1)
        plat::PictureBox* geraet = nullptr;   // device curve (Picture2)
        QCheckBox* senden = nullptr;          // send the file curve (Check5)
        int meldungKeineDatei = 22;           // no file chosen
        // The mixer boxes; null where the window has none.
        QLineEdit* innenStand = nullptr;      // Text10 (shown negative)
        QLineEdit* aussenStand = nullptr;     // Text6 (follows Text10)
        QLineEdit* kurve = nullptr;           // Text7
        QLineEdit* innenMax = nullptr;        // Text8
        QLineEdit* aussenMax = nullptr;       // Text9
        rec::Prozentregel prozentregel = rec::Prozentregel::Doppelt; // percent x 2.55 of the window
    };
    // The window's cross-mixer variables.
    struct Kreuzwerte {
        short* innenStand = nullptr;
        short* aussenStand = nullptr;
        short* innenMax = nullptr;
        short* aussenMax = nullptr;
        short* kurve = nullptr;
        short* index = nullptr;
    };

    // kw: the cross-mixer variables (all null where the window has no mixer).
    Kurvenseite(Geraetefenster& fenster, Sollkurve& soll, Steuerung st, Kreuzwerte kw);

    // The curve files offered in the list; the first one is chosen. No folder
    // or no file leaves the list empty, without a message.
    void Kennlinienliste();
    // Both pictures: 2200 x 1700 twips, x from -100 to 1100, y upwards from
    // -100 to 1100.
    void BilderEinrichten();
    // Reads the chosen file into the file curve and draws both curves.
    void Command5_Click();
    // Draws the file curve and the device curve.
    void SetzeKennlinie();
    // The inner-wheel box: corrected, the outer box follows.
    void Text10_LostFocus();
    // Reads and corrects the mixer boxes and computes the wheel tables from
    // the curve in use (the file curve when it is to be sent, else the
    // device's).
    void BerechneKreuzmischer();

private:
    Geraetefenster& m_f;
    Sollkurve& m_soll;
    Steuerung m_st;
    Kreuzwerte m_kw;
};

// The cross mixer's controls under the names the windows with a mixer give
// them: the own-values box Check8, the inner wheel at standstill Text10
// (Label17) with the outer wheel Text6 beside it, the curve Text7, the maxima
// Text8 (Label16) and Text9 (Label15), and the picture Image1 that explains
// them. A window derives from it, so the names stay its public members.
struct Mischerboxen {
    QCheckBox* Check8 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLineEdit* Text9 = nullptr;
    QLineEdit* Text10 = nullptr;
    QLabel* Label15 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    plat::ClickImage* Image1 = nullptr;
};

// Which cross-mixer boxes may be edited. With cross-stick steering (kreuz
// selected) "Default" (standard) is free and the boxes are free while it is
// not ticked. With tank steering the receiver-type frame shows and is
// offered, with its two options, only for a mode code (steuerungsart & 15)
// other than 0; the boxes and "Default" are grey.
void Kreuzmischerfreigabe(QRadioButton* kreuz, QCheckBox* standard, const std::vector<QWidget*>& mischer,
                          QGroupBox* empfaengerRahmen, QRadioButton* empfaenger0, QRadioButton* empfaenger1,
                          int steuerungsart);

// The curve page as the windows of the 4_7 design name it: Combo2, Picture1,
// Picture2, Check5, the mixer boxes Text10, Text6, Text7, Text8, Text9 and
// the variables KreuzInnenStand ... KreuzIndex. W is the window, which is
// its own Sollkurve.
template <class W>
std::unique_ptr<Kurvenseite> Standardkurvenseite(W& w, rec::Prozentregel regel = rec::Prozentregel::Doppelt)
{
    Kurvenseite::Steuerung st;
    st.liste = w.Combo2;
    st.datei = w.Picture1;
    st.geraet = w.Picture2;
    st.senden = w.Check5;
    st.innenStand = w.Text10;
    st.aussenStand = w.Text6;
    st.kurve = w.Text7;
    st.innenMax = w.Text8;
    st.aussenMax = w.Text9;
    st.prozentregel = regel;
    const Kurvenseite::Kreuzwerte kw{&w.KreuzInnenStand, &w.KreuzAussenStand, &w.KreuzInnenMax,
                                     &w.KreuzAussenMax,  &w.KreuzKurve,       &w.KreuzIndex};
    return std::make_unique<Kurvenseite>(w, static_cast<Sollkurve&>(w), st, kw);
}

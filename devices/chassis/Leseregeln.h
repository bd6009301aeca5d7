#pragma once
// The box rules every device window uses when it reads its controls back into
// its variables (LeseAnzeige) and writes them into its controls
// (SetzeAnzeige), written once.
//
// Reading: a box is empty when its text has no characters at all (blanks are
// text). Its number is the text read in the user's number format ("." is
// always taken as the decimal point too). Bounds are compared with the number
// as typed; a stored number is rounded halves to even.
//
// Text that is no number never stops a window:
// - a box with a correction takes it like an empty box, or, where an empty box
//   keeps the variable, like an entry beyond its bound, and shows the
//   corrected number;
// - a box without a correction keeps its variable and is refused: the first
//   refused box of a read-back is noted, and the download sends nothing and
//   names it. So is a stored whole number outside the range its field allows
//   (16 bits unless a window names a narrower one; a percent byte always
//   0..255).
#include "devices/exchange/Record.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <initializer_list>
#include <optional>

namespace lese {

// ---- Reading one box ---------------------------------------------------------

struct Eingabe {
    bool leer = false; // no characters at all
    bool zahl = false; // a number in the user's format
    double x = 0;      // the number when zahl
};

Eingabe lies(const QLineEdit* box);
// The box's number as it stands now; 0 when it holds none.
double zahlDerBox(const QLineEdit* box);
// Writes a number as plain digits in the user's number format.
void schreibe(QLineEdit* box, double wert);

// ---- Fields and refusals -----------------------------------------------------

// The record field a box fills, named when the box is refused.
struct Feld {
    char satz = 0;      // the record's letter
    int datenbyte = 0;  // 1-based data byte
    const char* name = ""; // the variable's name
    // The whole numbers the variable may take (after rounding).
    double min = -32768;
    double max = 32767;
};

// A bound of a box: an entry beyond it becomes `ersatz` (stored and written).
struct Grenze {
    enum class Art {
        Ueber, // x > wert is beyond
        Ab,    // x >= wert is beyond
        Unter, // x < wert is beyond
        Bis,   // x <= wert is beyond
    };
    Art art = Art::Ueber;
    double wert = 0;
    double ersatz = 0;

    static Grenze ueber(double wert, double ersatz) { return {Art::Ueber, wert, ersatz}; }
    static Grenze ab(double wert, double ersatz) { return {Art::Ab, wert, ersatz}; }
    static Grenze unter(double wert, double ersatz) { return {Art::Unter, wert, ersatz}; }
    static Grenze bis(double wert, double ersatz) { return {Art::Bis, wert, ersatz}; }
    bool jenseits(double x) const;
};

// The correction rule of a bounded box. The upper bound is checked first, then
// the lower bound on the (possibly corrected) number.
struct Grenzen {
    // An empty box keeps the variable and stays empty (then text that is no
    // number becomes the upper bound's replacement, or the lower one's where
    // there is no upper bound); otherwise an empty box, and text, store and
    // write `leer`.
    bool leerBehaelt = false;
    double leer = 0;
    std::optional<Grenze> oben;
    std::optional<Grenze> unten;
    // Writes the stored whole number back even when nothing was corrected
    // (55.6 shows as 56).
    bool immerSchreiben = false;

    // An empty box (and text) stores and shows `leer`.
    static Grenzen leerWird(double leer, std::optional<Grenze> oben = std::nullopt,
                            std::optional<Grenze> unten = std::nullopt)
    {
        Grenzen g;
        g.leer = leer;
        g.oben = oben;
        g.unten = unten;
        return g;
    }
    // An empty box keeps the variable; text is taken as beyond a bound.
    static Grenzen leerBleibt(std::optional<Grenze> oben, std::optional<Grenze> unten = std::nullopt)
    {
        Grenzen g;
        g.leerBehaelt = true;
        g.oben = oben;
        g.unten = unten;
        return g;
    }
};

// The result of applying a rule to a box, before it is stored.
struct Ergebnis {
    bool behalten = false;   // empty box that keeps its variable
    bool verweigert = false; // text in a box that has no correction
    double wert = 0;         // the number to store (in the box's unit)
    bool geschrieben = false; // the box was rewritten
};
// Applies the corrections of a bounded box and writes the corrected number
// back; stores nothing. A rule without bounds and with leerBehaelt never
// corrects text (the caller refuses it).
Ergebnis korrigiere(QLineEdit* box, const Grenzen& g);

// One read-back: collects the first refused box into the window's slot.
class Leser {
public:
    // Clears the slot; `regel` is the window's percent rounding.
    explicit Leser(std::optional<rec::FieldError>& fehler,
                   rec::Prozentregel regel = rec::Prozentregel::Doppelt);

    // Stores x rounded halves to even when the result lies in the field's
    // range; otherwise notes the field (the first refusal only) and keeps
    // ziel. True when stored.
    bool speichere(short& ziel, double x, const Feld& f);
    // Notes a refusal of the field with the value that does not fit.
    void verweigere(const Feld& f, double x);

    // A box without a correction: empty keeps the variable, a number is
    // stored as typed (rounded), text is refused.
    void ohneKorrektur(QLineEdit* box, short& ziel, const Feld& f);
    // A bounded box (time boxes, ramps, delays).
    void begrenzt(QLineEdit* box, short& ziel, const Grenzen& g, const Feld& f);
    // A percent box: the box's rule works in percent, the variable stores
    // percent x 2.55 by the window's rounding, always within 0..255.
    void prozent(QLineEdit* box, short& ziel, const Grenzen& g, const Feld& f);
    // A bounded box of a table: the box, its variable, its rule, its field.
    struct Begrenzt {
        QLineEdit* box;
        short* ziel;
        const Grenzen* regel;
        Feld feld;
    };
    // The boxes of the table in order, each read as begrenzt() above.
    void begrenzt(std::initializer_list<Begrenzt> boxen);
    // Two boxes that show one value, each read into its own copy with the
    // same rule (the record sends the first copy).
    void zwilling(QLineEdit* box0, QLineEdit* box1, short& ziel0, short& ziel1, const Grenzen& g,
                  const Feld& f);

    rec::Prozentregel regel() const { return m_regel; }
    bool fehlerfrei() const { return !m_fehler.has_value(); }

private:
    std::optional<rec::FieldError>& m_fehler;
    rec::Prozentregel m_regel;
};

// ---- Warning limits ----------------------------------------------------------------

// A warning-limit box of the battery page (volts per cell).
struct Warngrenze {
    QLineEdit* box;
    float empfohlen; // the recommended limit of the battery type
    float* ziel;
};
// Each box that is empty, holds no number or a number (single precision)
// above the nominal cell voltage shows its recommended limit (shortest
// decimal text). Then each variable takes its box's number in single
// precision; a limit that reads exactly 0 takes the recommended value and
// the box keeps its 0. A negative limit is stored (the record refuses it).
void warngrenzen(std::initializer_list<Warngrenze> grenzen, float nennspannungZelle);

// ---- Option groups and flags ---------------------------------------------------

// The index of the selected option of a group, or nothing.
std::optional<int> gewaehlt(const plat::ControlArray<QRadioButton>& gruppe);

// A flag bit added when its check box is ticked.
struct Flag {
    const QCheckBox* box;
    int bit;
};
// Adds the bits of the ticked boxes (added, not or-ed, as the records expect).
short mitFlags(short wert, std::initializer_list<Flag> flags);

// A packed option-and-flags value: the index of the selected option; with no
// option selected, only the index part of the previous value (vorher without
// flagMaske), so the flags never add up over repeated readings. Then the
// ticked flags are added.
short optionMitFlags(const plat::ControlArray<QRadioButton>& gruppe, short vorher, int flagMaske,
                     std::initializer_list<Flag> flags = {});

// ---- Power reduction lists -----------------------------------------------------

// " 0%", "50%", "25%": the first two characters "50" give 1, "25" give 2,
// anything else 0.
short reduzierung(const QComboBox* c);
// The text of a reduction code; an unknown code gives an empty text.
QString reduzierungText(short code);

// ---- Display --------------------------------------------------------------------

// Selects option `index` of a group. An index without an option selects
// nothing (the group is cleared); the caller keeps its variable as it is,
// so the value goes back unchanged unless the user picks an option.
// True when an option was selected.
bool zeigeOption(const plat::ControlArray<QRadioButton>& gruppe, int index);

// A percent byte as the whole percent shown (byte / 2.55, rounded).
long long prozentZahl(short wert);
// A percent box's text: byte / 2.55 below `unten` shows `unten`, above
// `oben` shows `obenZeigt`, otherwise rounded.
QString prozentText(short wert, double unten, double oben = 99, double obenZeigt = 100);

// Two boxes that show one value.
void zeigeZwilling(QLineEdit* box0, QLineEdit* box1, short wert);
// The focus rule of twin boxes: the box left gives its text to the other.
void gleiche(const QLineEdit* von, QLineEdit* nach);

// Fills both power-reduction lists with "50%", "25%", " 0%" and chooses
// "50%" in the first, " 0%" in the second.
void Reduzierungslisten(QComboBox* erste, QComboBox* zweite);

} // namespace lese

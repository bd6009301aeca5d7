#pragma once
// The texts of a device window by language, held as data, and the one routine
// that puts a language into effect in a window.
//
// A window supplies a Sprachtabelle: its title, the captions and tool tips of
// its controls (keyed by control name and element index) and the texts of its
// message table, each with one text per language code. SetSprache applies one
// column. Controls are found by object name: "Label37" for a single control,
// "Command7(0)" for element 0 of the control array Command7 (see
// steuerelementName).
#include <QString>
#include <QVector>
#include <initializer_list>
#include <vector>

class QWidget;

namespace sprache {

constexpr short Deutsch = 0;
constexpr short Niederlaendisch = 1;
constexpr short Englisch = 2;
constexpr int AnzahlSprachen = 3;

enum class Art { Beschriftung, Tooltip };

// One control property with its text per language code. A null text leaves
// the property unchanged in that language.
struct Eintrag {
    const char* steuerelement; // control name, e.g. "Command7"
    int index;                 // element index of a control array, -1 for a single control
    Art art;
    const char* text[AnzahlSprachen]; // UTF-8
};

// One entry of the message table with its text per language code.
struct Meldungseintrag {
    int index;
    const char* text[AnzahlSprachen]; // UTF-8; null: unchanged in that language
};

struct Sprachtabelle {
    // Window title per language; a null title marks a language the window
    // carries no texts for (choosing it changes no text of the window).
    const char* titel[AnzahlSprachen];
    std::vector<Eintrag> eintraege;           // applied in this order
    int meldungsanzahl = 0;                   // size of the message table
    std::vector<Meldungseintrag> meldungen;   // entries not listed are never written
};

// The rows of bloecke one after another, in order: a table made of the
// blocks several windows word alike and of its own rows.
std::vector<Eintrag> zeilen(std::initializer_list<std::vector<Eintrag>> bloecke);

// The object name under which a control is found: "Name" or "Name(index)".
QString steuerelementName(const char* name, int index = -1);

// A window's message table: a fixed number of texts, empty until written.
class Meldungstabelle {
public:
    explicit Meldungstabelle(int anzahl = 0) : m_texte(anzahl) {}
    // The text at index i; an index outside the table reads as empty.
    const QString& operator()(int i) const;
    void setzen(int i, const QString& text);
    int anzahl() const { return int(m_texte.size()); }

private:
    QVector<QString> m_texte;
};

// Puts language aktSprache into effect in fenster: 0, 1 and 2 become the
// program-wide language (Grund::Sprache); when the table carries texts for
// the language, the title, every entry (in table order) and the message
// texts are set. Any other code changes nothing. Returns true when texts
// were applied.
bool SetSprache(QWidget* fenster, const Sprachtabelle& tabelle, Meldungstabelle& meldung,
                short aktSprache);

// Sets the title and the entries of language aktSprache in fenster (the
// design texts of a window), without touching Grund::Sprache or a message
// table. Returns false when the table carries no texts for the language.
bool setzeTexte(QWidget* fenster, const Sprachtabelle& tabelle, short aktSprache);

// The control an entry names inside fenster, or nullptr.
QWidget* findeSteuerelement(QWidget* fenster, const Eintrag& e);

} // namespace sprache

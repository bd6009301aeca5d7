#pragma once
// Program-wide state shared by every window, the edition table and the
// program's small text procedures.
#include <QString>

namespace Grund {

// Working folder, with a trailing separator; every file name is built from it.
inline QString Programmpfad;
inline QString IniDatei;
inline QString DemoIniDatei;
inline QString Browserpfad;
inline QString Webseite;
inline bool WebAktiv = false;
inline short ComPortFahrtregler = 0;
inline short ComPortAkku = 0;
inline short ComPortZeit = 0;
inline short ComPortPowerswitch = 0;
inline bool DemoModus = false;
inline short ModellVariante = 0;
// 0 German, 1 Dutch, 2 English; never stored.
inline short Sprache = 0;
inline QString Edition;
inline QString Programmtitel;
inline QString Produktname;
inline QString Adresszeile;
inline QString WebseiteStandard;
// The edition's expert password, held only as its SHA-256 hash (hex, lower
// case); empty: no password is accepted.
inline QString PasswortHash;
inline bool PasswortOK = false;
inline bool EingabeOK = false;
inline QString Meldungstext;

// The edition the program was built as ("ZUL" or "Tavren"); tests may change it
// before the start-up runs.
extern QString EditionKonstante;
// The access number of the demonstration mode (two digits, compared as text).
extern QString DemoZugangsnummer;

// Sets Edition and the edition's values from EditionKonstante.
void SetzeEdition();
// True when text is the expert password of the edition.
bool PruefePasswort(const QString& text);

} // namespace Grund

// Text up to, not including, its first NUL character.
QString SchneideNullAb(const QString& text);
// Removes every character equal to zeichen from text, in place.
void EntferneZeichen(QString& text, const QString& zeichen);

#pragma once
// Messages, questions, the input window, waiting and the date test that
// every window uses.
#include <QString>

void ZeigeMeldung(const QString& text);
bool FrageJaNein(const QString& text);
bool FrageBeenden();
// Asks for a line of text in the input window. wert is the starting text and
// receives the answer (empty when the result is false). verdeckt masks what
// is typed (password entry).
bool FrageEingabe(const QString& aufforderung, QString& wert, bool verdeckt = false);
// Returns after at least millisekunden ms; the windows keep running meanwhile.
void Warte(short millisekunden);
void EntferneAnfuehrungszeichen(QString& text);
// True when datum ("TT.MM.JJJJ") is not earlier than minimum ("JJJJMMTT").
bool PruefeDatum(const QString& datum, const QString& minimum);

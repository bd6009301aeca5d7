#pragma once
// What the first-generation device windows (7 data bytes, queries without
// filler, replies without the letter) share beyond the chassis: the upload's
// flow (a failing date or record step ends it without a message; the display
// comes before the curve), the record step's acceptance, the curve send of
// the download, the swap code of the motor record and the drive-mode buttons
// with their steering flag.

#include "devices/common/Ketten.h"
#include "devices/common/Kurvenseite.h"
#include "devices/common/Record.h"
#include "devices/common/Sprachtabelle.h"
#include "devices/common/StatusWindow.h"

#include <QByteArray>
#include <QString>
#include <functional>

class Geraetefenster;
class QCheckBox;

namespace familie7 {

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
// the download button on, and, unless mitKurve() says no, the curve, after
// which nachKurve() runs (the device curve is drawn). False when refused or
// failed.
bool hochladen(Geraetefenster& f, const kette::Upload& u, const std::function<bool()>& mitKurve,
               const std::function<void()>& nachKurve);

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

// The window description of Label1 for a controller version ("4_1", "4_3").
QString beschreibung(const QString& version);

// The device curve as the 4_x windows read it after the display: points
// 1..punkte asked in order, every reply longer than 3 bytes stored at its own
// point number (a lost point leaves a gap) with its second and third byte
// appended to the status window. Ends early when the port closes or the
// window goes. True when the last point asked was answered.
bool kurvenpunkte(Geraetefenster& f, int punkte = 40);

} // namespace familie7

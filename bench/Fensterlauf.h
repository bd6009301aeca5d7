#pragma once
// A window of the run on its simulated device: loaded, connected and paced
// as the run asks, its upload and fullest download run and measured again
// and again.
#include "bench/Kette.h"
#include "bench/Optionen.h"
#include "support/TempFolder.h"

#include <QString>

#include <string>
#include <vector>

namespace bench {

// Loads the window of b and points its port number at b's device (port 7);
// shown unless the run leaves the windows hidden.
Geraetefenster* ladeFenster(Fensterbedienung& b, const Einstellung& e, TempFolder& ordner);
// Connects the window to its device and paces the device as the run asks;
// false, with what the window said, when the port does not open.
bool verbindeGetaktet(Fensterbedienung& b, const Einstellung& e, const std::string& name);
// Sets the window up for its fullest download (after an upload).
void bereiteDownloadVor(Fensterbedienung& b, TempFolder& ordner);
// Says on stderr that a chain of the window failed, with why and what the
// window said.
void meldeFehlschlag(const std::string& name, const char* kette, const QString& warum = {});
// After the download button: true when the download ended without a message
// and the device holds what was sent; else says why on stderr.
bool downloadGelungen(Fensterbedienung& b, const std::string& name);
// Loads the window of the row, connects, paces its device and runs the upload
// and the full download. The window stays loaded (its port closed).
void missFenster(const Fenstereintrag& eintrag, const Einstellung& e, TempFolder& ordner,
                 std::vector<Ergebnis>& ergebnisse);

} // namespace bench

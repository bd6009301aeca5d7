#pragma once
// What the windows of the 4_4 generation (the speed controller 4_4 and the
// two-output power switch built on it) run alike: the record queries of the
// upload as a rule table, the record steps of the download, and the live status query "?R".
#include "devices/common/DeviceLink.h"
#include "devices/common/Ketten.h"
#include "platform/Controls.h"

#include <QByteArray>
#include <functional>
#include <memory>
#include <vector>

class Geraetefenster;
struct Akkudaten;
class QCheckBox;
class QLabel;
class QPushButton;

namespace basis44 {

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

// The live status group: four receiver values, three outputs, the battery.
struct Statusfelder {
    QPushButton* knopf = nullptr;                  // Command10
    plat::ControlArray<QLabel>* empfaenger = nullptr; // Label20(0..3)
    plat::ControlArray<QLabel>* ausgaenge = nullptr;  // Label45(0..2)
    QLabel* spannung = nullptr;                    // Label26
    QLabel* einheit = nullptr;                     // Label27
    QCheckBox* werkszustand = nullptr;             // Check2: the reading in brackets
    Akkudaten* akku = nullptr;                     // Akkurohwert, Akkuspannung, VoltProStufe
};
// One query "?R" and its readings. The reply carries per receiver input its
// value and the direction and value of the output behind it, then the raw
// battery count:  STX "R" (E1 R1 M1) .. (E4 R4 M4) Akku ETX.
void Statusabfrage(Geraetefenster& f, const Statusfelder& s);

} // namespace basis44

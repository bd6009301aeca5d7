#pragma once
// The exchange chains of a device window, described by data and run by one
// runner per kind:
//
//   Upload    identity ("?V") with its verdict and message pieces, date ("?D")
//             and firmware level from cut-over dates, the record steps, the
//             motor curve ("?K" 1..40), success and failure ends;
//   Download  record steps and point series (curve points, wheel tables),
//             each acknowledged before the next; after the first write
//             without acknowledgement either a skip entry per later step or a
//             stop at once; success and no-acknowledgement ends;
//   Status    one query whose reply is shown (live readings);
//   Remote    one record whose acknowledgement is awaited.
//
// A window describes its chains with these tables and supplies the hooks
// where its rules differ (parsing into its variables, conditions, a step
// before building a record). A window with a flow of its own calls the
// phases of Uploadlauf and Downloadlauf directly.
//
// Every runner holds the window's one chain (DeviceLink::Kette) for its whole
// run, so a second click while it waits is ignored, and holds the window
// alive until it returns.
#include "devices/exchange/DeviceLink.h"
#include "devices/exchange/Record.h"
#include "platform/Controls.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class Geraetefenster;
class QCheckBox;
class QLabel;
class QPushButton;
struct Akkudaten;

namespace kette {

// A text of the window's message table (read when it is used: the language
// may change between two runs), followed by a fixed text; or a fixed text
// alone.
struct Text {
    int meldung = -1;  // index in Meldung, or -1: the fixed text alone
    QString fest;
    Text() = default;
    Text(const char* s) : fest(QString::fromUtf8(s)) {} // NOLINT: a fixed text
    Text(const QString& s) : fest(s) {}                  // NOLINT
    static Text M(int index, const char* anhang = nullptr)
    {
        Text t;
        t.meldung = index;
        if (anhang)
            t.fest = QString::fromUtf8(anhang);
        return t;
    }
    bool leer() const { return meldung < 0 && fest.isNull(); }
    QString in(const Geraetefenster& f) const;
};

// ---- Upload -------------------------------------------------------------------

// How a finished identity wait is judged.
enum class Kennungsurteil {
    UhrZuerst,   // a wait whose last pass began after the deadline fails, even
                 // if that pass completed the reply (the identity is never
                 // taken unchecked)
    NachAntwort, // a complete reply counts, however late its pass
};

struct Kennung {
    QByteArray text;                    // the identity the window supports, e.g. "ZUL-FIRMEX60"
    Kennungsurteil urteil = Kennungsurteil::UhrZuerst;
    int meldungKeineAntwort = 4;        // shown when no identity arrives
    int meldungTeile[3] = {5, 6, 7};    // supported ... received ... end
};

// One record query of the upload.
struct Satzlesen {
    char buchstabe = 0;
    QString label;                      // status label of the reply ("Motoren: ")
    bool loeschen = false;              // the entry clears the status window
    Laengenregel regel;                 // acceptance by length and letter
    std::function<bool()> bedingung;    // empty: always asked; false: left out
    // Runs on every framed buffer before the acceptance (a short P reply
    // marks the factory state).
    std::function<void(const QByteArray&)> jederRahmen;
    std::function<void(const QByteArray&)> parse; // a reply taken with Annahme::Parsen
};

// When the curve step fails the upload.
enum class Kurvenurteil {
    LetzterPunkt, // only the last point decides
    Nie,          // lost points never fail the upload
};

// How the curve step shows its replies in the status window.
enum class Kurvenanzeige {
    EigenerEintrag, // an entry with the step's label, then each reply's value byte
    NachLetztemSatz, // no entry of its own: bytes 2 and 3 of each reply follow
                     // what the last record step showed
};

struct Kurvelesen {
    int punkte = 40;
    QString label = QStringLiteral("Kennlinie: ");
    Kurvenanzeige anzeige = Kurvenanzeige::EigenerEintrag;
    bool bytesLoggen = true;            // every reply appended to the status window
    bool nachAnzeige = false;           // asked after SetzeAnzeige (else before it)
    Kurvenurteil urteil = Kurvenurteil::LetzterPunkt;
    int meldungFehler = 8;
};

struct Upload {
    int fuellbyte = DeviceLink::Fuellbyte; // filler of the queries, -1: none
    Kennung kennung;
    bool datum = true;                     // "?D" is asked
    // Cut-over dates "yyyymmdd": the level is 1 plus the number of dates the
    // firmware date reaches, each tested only when the one before held.
    // Empty: the date is only shown, the level stays.
    std::vector<const char*> stufenAb;
    std::vector<Satzlesen> saetze;
    std::optional<Kurvelesen> kurve;
    int meldungFehlschlag = 9;
};

// The phases of an upload; run() runs them all in the table's order.
class Uploadlauf {
public:
    Uploadlauf(Geraetefenster& f, const Upload& u);
    bool kennung();
    bool datum();
    bool satz(const Satzlesen& s);
    // Asks every point; false when the curve fails the upload.
    bool kurve();
    // Download off, the failure message.
    void fehlschlag();
    // SetzeAnzeige, download on.
    void erfolg();
    bool run();

private:
    Geraetefenster& m_f;
    const Upload& m_u;
};

// Runs an upload as one chain of the window; false when refused or failed.
bool fuehreAus(Geraetefenster& f, const Upload& u);

// The window's one chain for a flow of its own (the phases called directly):
// held, with the window kept alive, while this lives. False when another
// chain of the window waits; the flow must then not run.
class Eigenkette {
public:
    explicit Eigenkette(Geraetefenster& f);
    ~Eigenkette();
    Eigenkette(const Eigenkette&) = delete;
    Eigenkette& operator=(const Eigenkette&) = delete;
    explicit operator bool() const { return bool(m_kette); }

private:
    DeviceLink::Kette m_kette;
    Geraetefenster* m_gehalten = nullptr;
};

// The level a firmware date gives against cut-over dates.
short Firmwarestufe(const QString& datum, const std::vector<const char*>& stufenAb, short ohneStufen = 1);

// ---- Download -----------------------------------------------------------------

// A series of one-point records (curve points, a wheel table): STX letter
// index value ETX for index von..bis(), each acknowledged.
struct Reihe {
    int von = 0;
    std::function<int()> bis;
    std::function<rec::Built(int)> baue;
    std::function<void(int)> quittiert; // after the acknowledgement of an index
    std::function<void(int)> nichtQuittiert; // an index without acknowledgement (the series ends)
};

struct Downloadschritt {
    enum class Art { Satz, Punkte };
    Art art = Art::Satz;
    // Satz
    char buchstabe = 0;
    Text label;                         // status label of the record
    bool loeschen = false;
    std::function<rec::Built()> baue;
    // Punkte: the series in order; the whole step needs bereit() (which shows
    // its own messages) and ends with danach().
    std::vector<Reihe> reihen;
    std::function<bool()> bereit;
    std::function<void()> danach;
    // Both: runs only while every write so far was acknowledged and bedingung
    // holds (empty: always).
    std::function<bool()> bedingung;
    std::function<void()> vorher;       // before the record is built
    std::function<void(const QByteArray&)> quittiert; // the record's frame, once acknowledged
    // The entry written instead when an earlier write was not acknowledged
    // (skip entries); no label: nothing is written.
    Text auslassLabel;
    QByteArray auslassBytes;
};

enum class Nachfehler {
    Auslassen, // each later step writes its skip entry
    Stop,      // nothing more is written
};

struct Download {
    std::vector<Downloadschritt> schritte;
    Nachfehler nachFehler = Nachfehler::Auslassen;
    // Before anything is sent: the controls read back (false: the message
    // meldungLesefehler), then the records checked whole; a refusal shows the
    // status text meldungEingabefehler and one message naming the field.
    std::function<bool()> leseAnzeige;
    std::function<std::optional<rec::FieldError>()> pruefe;
    int meldungEingabefehler = 20;
    int meldungLesefehler = 21;
    int meldungErfolg = 18;             // appended to the status window
    int meldungKeineQuittung = 19;
};

class Downloadlauf {
public:
    Downloadlauf(Geraetefenster& f, const Download& d);
    // Reads and checks; false: nothing may be sent (message shown).
    bool vorpruefung();
    // One step; false when the run must end at once (a record that could not
    // be built, the window gone).
    bool schritt(const Downloadschritt& s);
    // One record: log, send, wait for the acknowledgement.
    bool schreibe(const rec::Built& b, const Text& label, bool loeschen);
    bool quittiert() const { return m_quittiert; }
    void ende();
    bool run();

private:
    bool schreibeFrame(const rec::Built& b, const std::function<void(const QByteArray&)>& log);
    Geraetefenster& m_f;
    const Download& m_d;
    bool m_quittiert = true;
    bool m_abgebrochen = false;
};

bool fuehreAus(Geraetefenster& f, const Download& d);

// A download that writes nothing more after the first write without
// acknowledgement. Before anything is sent the controls are read back by
// leseAnzeige; a box that could not be read (*lesefehler as it stands then,
// where the window notes one) refuses it, else the first record pruefe
// refuses.
std::unique_ptr<Download> Stoppdownload(std::function<bool()> leseAnzeige,
                                        std::function<std::optional<rec::FieldError>()> pruefe,
                                        const std::optional<rec::FieldError>* lesefehler = nullptr);

// ---- Status query and remote record -------------------------------------------

// One reading of the live-status reply and the label that shows it. Byte
// numbers count from 1 at the STX.
struct Statusfeld {
    enum class Art {
        Empfaenger, // a receiver input in percent: (byte - 94) / 34 x 100 in
                    // single precision, "#0" (0 shows -276, 255 shows 474)
        Motor,      // a motor output in percent: the byte after `byte` / 2.55
                    // in double precision, negative when `byte` (the
                    // direction) is 2, "0" (-100 .. 100)
        Roh,        // the byte unscaled, "#0"
    };
    Art art = Art::Empfaenger;
    QLabel* label = nullptr;
    int byte = 3;
};

// The battery reading of the reply: the raw count into the window's
// variables, the volts "#0.0" into a label.
struct Statusakku {
    int byte = 0;
    Akkudaten* akku = nullptr;     // Akkurohwert, Akkuspannung, VoltProStufe
    QLabel* spannung = nullptr;
    QLabel* einheit = nullptr;     // "V" ("V)" in brackets); none: left alone
    QCheckBox* klammer = nullptr;  // ticked: the reading in brackets
};

// The live-status query "?R" and how its reply is read, as one table. The
// acceptance and the reading need no port (leere, werteAus), so they can be
// run on any bytes; fuehreAus runs them on what the device sends.
struct Statusabfrage {
    char buchstabe = 'R';
    int fuellbyte = DeviceLink::Fuellbyte;
    QString label = QString::fromUtf8("Eingangskanäle/Motoren"); // every framed buffer is logged under it
    bool loeschen = true;
    QPushButton* knopf = nullptr;        // greyed while the query waits
    // The reply: the letter at byte 2 and at least this many bytes, through
    // the ETX, so it holds every byte read; anything else keeps the wait
    // going.
    int mindestlaenge = 0;
    std::vector<QLabel*> leeren;         // emptied after sending; without a reply they stay empty
    std::vector<Statusfeld> felder;
    std::optional<Statusakku> akku;
    std::function<void()> danach;        // after the readings of a reply

    Laengenregel regel() const;
    // The labels as sending leaves them.
    void leere() const;
    // One framed buffer: judged by the rule, read into the labels when taken.
    Annahme werteAus(const QByteArray& puffer) const;
};

// The groups of three bytes from byte 3 on, one per receiver input: the
// input, then the direction and the value of the motor output behind it.
// Group i shows in empfaenger[i] and motoren[i]; an output without a label
// (fewer or null) is not shown.
void Statusgruppen(Statusabfrage& s, const std::vector<QLabel*>& empfaenger, const std::vector<QLabel*>& motoren);

// Two receiver inputs (bytes 3, 4) in labels 0 and 1, then two motor
// outputs: the first (direction byte 5) in label 3, the second (byte 7) in
// label 2.
void StatusZweiMotoren(Statusabfrage& s, const plat::ControlArray<QLabel>& labels);

// The labels von..bis of a control array (null where it has none).
std::vector<QLabel*> Labels(const plat::ControlArray<QLabel>& a, int von, int bis);
// Every label of the arrays.
std::vector<QLabel*> Labels(std::initializer_list<const plat::ControlArray<QLabel>*> arrays);

// False when refused (port closed, another chain) or without a reply.
bool fuehreAus(Geraetefenster& f, const Statusabfrage& s);

struct Remotesenden {
    QString label = QStringLiteral("Remote-Kommando: ");
    bool loeschen = true;
    std::function<rec::Built()> baue;
    int meldungKeineQuittung = 23;
};

bool fuehreAus(Geraetefenster& f, const Remotesenden& r);

} // namespace kette

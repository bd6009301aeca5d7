// The power switch V1 window. Its exchange:
//
// Upload: identity ("?V", messages naming the power switch), date ("?D",
// only shown), P; any complete P reply shows the values and enables the
// download and the settings (a reply of 10 characters or fewer is shown but
// not read). A missing reply ends the upload silently, the controls as they
// were.
//
// Download: the boxes of channel 1, then channel 2, are checked against
// their ranges (the first failing channel is named, nothing is sent), then
// the record P is written and acknowledged.
#include "devices/windows/powerswitch_v1/Powerswitch_V1.h"

#include "app/core/Grund.h"
#include "app/core/System.h"
#include "devices/exchange/DeviceLink.h"
#include "devices/designs/first_generation/ErsteGeneration.h"
#include "devices/chassis/Ketten.h"
#include "devices/chassis/Leseregeln.h"
#include "devices/chassis/Steuerelemente.h"
#include "devices/windows/powerswitch_v1/TextePowerswitchV1.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/Twips.h"

using namespace ctl;

namespace {

// A box's whole number when it lies in min..max; nothing for an empty box,
// text that is no number, or a number outside.
std::optional<short> imBereich(const QLineEdit* box, int min, int max)
{
    // lese::lies tells whether the box holds a number (zahl) and gives its value x.
    const lese::Eingabe e = lese::lies(box);
    if (!e.zahl)
        return std::nullopt;
    // Rounding comes before the range check: 254.5 rounds to 254 and passes channel 1's 1..254,
    // while 254.6 rounds to 255 and fails.
    const double v = plat::roundHalfEven(e.x);
    if (v < min || v > max)
        return std::nullopt;
    // Every range used here ends at 255 or below, so the value always fits a short.
    return short(v);
}

} // namespace

Powerswitch_V1::Powerswitch_V1(QWidget* parent) : Geraetefenster(TextePowerswitchV1(), parent)
{
    uebernehmeVariablen<ParameterPowerswitchV1>(this);
    fensterform(QStringLiteral("Powerswitch_V1"), 9495, 6300);

    erzeugeSteuerelemente();
    familie7::nurDeutsch(*this, TextePowerswitchV1());
    // Command1, 2 and 3 are not connected here; they go into the Einrichtung below as the connect,
    // disconnect and abort buttons.
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    Einrichtung e;
    e.statusLabel = Label1;
    e.kennungLabel = Label2;
    e.datumLabel = Label3;
    e.download = Command5;
    // The heading and the bytes, one frame at a time.
    e.status = familie7::statusform(Meldung(0), false);
    e.portPolitik.speichern = PortPanel::Politik::Speichern::NurBeiAbbruch;
    e.portPolitik.ohneNummer = PortPanel::Politik::OhneNummer::TextLeer;
    e.port.Combo1 = Combo1;
    // Combo1 and Command1 are usable while disconnected and Command4 while connected. Command5 is
    // switched off on both connecting and disconnecting, so a download always needs a fresh upload
    // on the current connection.
    e.port.getrenntAktiv = {Combo1, Command1};
    e.port.verbundenAktiv = {Command4};
    e.port.bleibtNachTrennen = {Command3};
    e.port.beimVerbindenAus = {Command5};
    e.port.beimTrennenAus = {Command5};
    e.verbinden = Command1;
    e.trennen = Command3;
    e.abbruch = Command2;
    e.iniSchluessel = QStringLiteral("POWERSWITCHV1");
    e.comPort = &Grund::ComPortPowerswitch;
    richteEin(e);
}

Powerswitch_V1::~Powerswitch_V1() = default;

void Powerswitch_V1::erzeugeSteuerelemente()
{
    Label8 = label(this, "Label8", -1, QString(), 120, 120, 6840, 2520);

    Frame1 = frame(this, "Frame1", -1, QString(), 120, 2760, 3375, 1335);
    Combo1 = combo(Frame1, "Combo1", -1, 120, 300, 1575);
    Label2 = label(Frame1, "Label2", -1, QString(), 120, 720, 3135);
    Label3 = label(Frame1, "Label3", -1, QString(), 120, 990, 3135);

    Frame4 = frame(this, "Frame4", -1, QString(), 3600, 2760, 3375, 1335);
    // Index 1 (4 kHz) sits above index 0 (1 kHz); 1 kHz is checked until an upload sets the value.
    Option1.add(1, option(Frame4, "Option1", 1, 240, 360, 1335));
    Option1.add(0, option(Frame4, "Option1", 0, 240, 720, 1335));
    Option1(0)->setChecked(true);

    Frame2 = frame(this, "Frame2", -1, QString(), 120, 4200, 3375, 1935);
    Check1 = check(Frame2, "Check1", -1, 120, 300, 3135, 495);
    Label4 = label(Frame2, "Label4", -1, QString(), 120, 930, 2535);
    Text1 = text(Frame2, "Text1", -1, QStringLiteral("??"), 2760, 900, 495);
    Label5 = label(Frame2, "Label5", -1, QString(), 120, 1290, 2535);
    Text2 = text(Frame2, "Text2", -1, QStringLiteral("?"), 2760, 1260, 495);
    Label9 = label(Frame2, "Label9", -1, QString(), 120, 1650, 2535);
    Text5 = text(Frame2, "Text5", -1, QStringLiteral("??"), 2760, 1620, 495);

    Frame3 = frame(this, "Frame3", -1, QString(), 3600, 4200, 3375, 1935);
    Label7 = label(Frame3, "Label7", -1, QString(), 120, 930, 2535);
    Text3 = text(Frame3, "Text3", -1, QStringLiteral("???"), 2760, 900, 495);
    Label6 = label(Frame3, "Label6", -1, QString(), 120, 1290, 2535);
    Text4 = text(Frame3, "Text4", -1, QStringLiteral("?"), 2760, 1260, 495);
    Label10 = label(Frame3, "Label10", -1, QString(), 120, 1650, 2535);
    Text6 = text(Frame3, "Text6", -1, QStringLiteral("?"), 2760, 1620, 495);
    // Three characters are enough for every accepted value, the largest being 255.
    for (QLineEdit* t : {Text1, Text2, Text3, Text4, Text5, Text6})
        t->setMaxLength(3);

    Command1 = command(this, "Command1", -1, QString(), 7080, 840, 2175, 375);
    Command4 = command(this, "Command4", -1, QString(), 7080, 1320, 2175, 375);
    Command5 = command(this, "Command5", -1, QString(), 7080, 1800, 2175, 375);
    Command3 = command(this, "Command3", -1, QString(), 7080, 2280, 2175, 375);
    Label1 = statusanzeige(this, "Label1", 7080, 2880, 2175, 2295, 9.75);
    Command2 = command(this, "Command2", -1, QString(), 7080, 5760, 2175, 375);
}

QList<QWidget*> Powerswitch_V1::einstellungen() const
{
    // The controls that an upload enables and Form_Load disables.
    return {Frame2, Frame3, Frame4, Text1, Text2, Text3, Text4, Text5, Text6};
}

// This window's connect, abort and disconnect buttons call the port panel's Command2, Command1 and
// Command6; the numbering differs between the two.
void Powerswitch_V1::Command1_Click() { Anschluss().Command2_Click(); }
void Powerswitch_V1::Command2_Click() { Anschluss().Command1_Click(); }
void Powerswitch_V1::Command3_Click() { Anschluss().Command6_Click(); }

void Powerswitch_V1::Form_Load()
{
    SucheCOMPorts();
    Combo1->setEnabled(true);
    plat::DoEvents();
    aktiv({Command3, Command4, Command5}, false);
    aktiv(einstellungen(), false);
    plat::DoEvents();
    PortOffen = false;
}

void Powerswitch_V1::SetzeAnzeige()
{
    const std::pair<QLineEdit*, short> boxen[] = {
        {Text1, Startpunkt[0]},         {Text2, Hochlaufverzoegerung[0]}, {Text3, Startpunkt[1]},
        {Text4, Hochlaufverzoegerung[1]}, {Text5, Ueberstromnachlauf[0]},   {Text6, Ueberstromnachlauf[1]},
    };
    for (const auto& [box, wert] : boxen)
        box->setText(QString::number(wert));
    // Any frequency byte of 2 or more is stored as 1 (4 kHz), so Option1 is always given index 0
    // or 1; the variable itself is changed, not only the display.
    if (Motorfrequenz >= 2)
        Motorfrequenz = 1;
    plat::setOption(Option1(Motorfrequenz), true);
    // Any nonzero lock byte checks the box; only 0 leaves it clear.
    Check1->setChecked(Ausloesesperre != 0);
}

const kette::Upload& Powerswitch_V1::Uploadkette()
{
    // Built on first use and kept for the window's lifetime; the parse lambda captures this.
    if (m_upload)
        return *m_upload;
    auto u = std::make_unique<kette::Upload>();
    u->fuellbyte = -1;
    u->kennung.text = recordsPowerswitchV1::Firmwarekennung;
    kette::Satzlesen p;
    p.buchstabe = 'P';
    p.label = QStringLiteral(""); // every complete reply is shown
    // Antwortlaenge is 11: STX, nine data bytes and ETX.
    p.regel = Laengenregel{recordsPowerswitchV1::Antwortlaenge, 0, Annahme::Behalten, Annahme::Parsen};
    p.parse = [this](const QByteArray& a) { recordsPowerswitchV1::parse(*this, a); };
    u->saetze.push_back(p);
    m_upload = std::move(u);
    return *m_upload;
}

void Powerswitch_V1::Command4_Click()
{
    // Eigenkette keeps this window from starting a second exchange while one is waiting; it
    // converts to false in that case.
    const kette::Eigenkette kette(*this);
    if (!kette)
        return; // another exchange of this window is waiting
    const kette::Upload& u = Uploadkette();
    kette::Uploadlauf lauf(*this, u);
    // The && stops at the first failing step, in the order identity, date, P; the download button
    // and settings are enabled only when all three succeed.
    if (!(lauf.kennung() && lauf.datum() && lauf.satz(u.saetze.front())))
        return; // the controls stay as they were
    SetzeAnzeige();
    Command5->setEnabled(true);
    aktiv(einstellungen(), true);
}

bool Powerswitch_V1::pruefeKanal(int kanal)
{
    struct Box {
        QLineEdit* text;
        short* ziel;
        int min, max;
    };
    // kanal must be 0 or 1; it indexes the table directly.
    const size_t k = size_t(kanal);
    // Entries below 0 are refused too: no record byte carries them.
    const Box boxen[2][3] = {
        {{Text1, &Startpunkt[0], 1, 254}, {Text2, &Hochlaufverzoegerung[0], 0, 40}, {Text5, &Ueberstromnachlauf[0], 0, 128}},
        {{Text3, &Startpunkt[1], 1, 255}, {Text4, &Hochlaufverzoegerung[1], 0, 40}, {Text6, &Ueberstromnachlauf[1], 0, 128}},
    };
    // Channel 1's start point accepts 1..254 and channel 2's 1..255. Each valid value is written
    // to its variable at once, so if the third box fails, the first two are already updated.
    for (const Box& b : boxen[k]) {
        const std::optional<short> v = imBereich(b.text, b.min, b.max);
        if (!v)
            return false;
        *b.ziel = *v;
    }
    return true;
}

const kette::Download& Powerswitch_V1::Downloadkette()
{
    if (m_download)
        return *m_download;
    auto d = std::make_unique<kette::Download>();
    d->nachFehler = kette::Nachfehler::Stop;
    // The frequency byte comes from the option buttons; Motorfrequenz stays.
    auto satz = [this] {
        // Works on a copy: the option buttons set only the copy's frequency, and the window's
        // Motorfrequenz keeps its uploaded value.
        ParameterPowerswitchV1 p = *this;
        p.Motorfrequenz = Option1(1)->isChecked() ? 1 : 0;
        return recordsPowerswitchV1::baue(p);
    };
    // The check builds the same record and passes on its error, so a build failure shows up before
    // anything is sent.
    d->pruefe = [satz] { return satz().error; };
    kette::Downloadschritt s;
    s.buchstabe = 'P';
    s.label = kette::Text(QStringLiteral(""));
    // The record is built again when the step runs, so it carries the values LeseAnzeige has just
    // written.
    s.baue = satz;
    d->schritte.push_back(s);
    m_download = std::move(d);
    return *m_download;
}

void Powerswitch_V1::Command5_Click()
{
    const kette::Eigenkette kette(*this);
    if (!kette)
        return; // another exchange of this window is waiting
    // LeseAnzeige both checks the boxes and writes the variables, so it must run before the
    // download builds its record.
    const int kanal = LeseAnzeige();
    if (kanal >= 0) {
        // Index 0 shows message 24 and index 1 message 25.
        ZeigeMeldung(Meldung(kanal == 0 ? textePowerswitchV1::FehlerKanal1 : textePowerswitchV1::FehlerKanal2));
        Label1->setText(Meldung(20));
        return;
    }
    kette::Downloadlauf(*this, Downloadkette()).run();
}

int Powerswitch_V1::LeseAnzeige()
{
    for (const int kanal : {0, 1}) {
        if (!pruefeKanal(kanal))
            return kanal;
    }
    // Set only after both channels pass: 0xFF when checked, 0 otherwise.
    Ausloesesperre = Check1->checkState() == Qt::Checked ? 0xFF : 0;
    return -1;
}

/*
 * Shows what up to three charge units report on a serial port at 4800 baud, 8N1. Each 500 ms tick
 * collects input for at most 0.2 s through sammle, which keeps the buffer aligned on STX and takes
 * the record length (17 or 19) from its second byte. A complete record goes to
 * Anzeige_Aktualisieren, which fills the column of the unit in byte 3, the raw byte line and a
 * status history. Command2 toggles between start and stop, and Command1 and Form_Unload close the
 * port. DoEvents can unload and delete the window, so each step after it checks a QPointer.
 */
#include "tools/AkkuLaderegler.h"

#include "app/core/Disk.h"
#include "app/core/Grund.h"
#include "app/core/System.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/SerialControl.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include "tools/Steuerzeichen.h"

#include <QPointer>
#include <QPushButton>
#include <QSerialPort>

using namespace steuerzeichen;

namespace {

// Status text while idle. Anzeige_Aktualisieren recognises it by its first ten characters and
// drops it before writing the first entry.
const char* const kWarten = "Warten auf Auswahl der RS232-Schnittstelle und Start";
// Shown in every value field after a reset.
const char* const kLeer = "  -.-";

// What each byte of a record carries (tool tips of the byte numbers).
const char* const kByteTipps[19] = {
    "STX",
    "Aktuelle Programmversion;",
    "Nummer der sendenden Ladestation;",
    "eingestellter Betriebsmode;",
    "aktueller Ladestatus;",
    "Gesamtbetriebszeit in 0.5Sekunden;",
    "Gesamtbetriebszeit Minuten;",
    "Laufzeit in 0.5Sekunden;",
    "Laufzeit in Minuten;",
    "Aktuelle Potistellung;",
    "Ladestrom ; I ; Berechnet aus Ringpuffer;",
    "GND-Akkuspannung ; USenseLo;",
    "Plus-Akkuspannung ; USenseHi;",
    "Ladespannung; UOut;",
    "Gehäuse-Temperatur;",
    "Versorgungsspannung; UIn;",
    "Dummy/Reserve;",
    "CCRC;",
    "ETX;",
};

// Fixed texts for one unit's fields, shown only in demo mode.
struct Demowerte {
    const char* strom;
    const char* ladespannung;
    const char* versorgung;
    const char* akku;
    const char* temperatur;
    const char* zeiten;
    const char* mode;
};

const Demowerte kDemo[3] = {
    {"13.0", "17.25", "21.10", "14.92", "45", "Zeiten: 2:19 / 1:36", "Mode: 5 / Stat: 1"},
    {"17.0", "18.52", "20.92", "14.83", "47", "Zeiten: 2:19 / 1:29", "Mode: 7 / Stat: 1"},
    {"27.0", "18.23", "22.37", "14.79", "52", "Zeiten: 2:19 / 1:13", "Mode: 9 / Stat: 1"},
};

// Pads to two digits: 5 gives "05", and 123 stays "123".
QString zweistellig(int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar('0')); }

// Minutes and half seconds as "m:ss"; the seconds are rounded halves to even.
QString zeit(int minuten, int halbeSekunden)
{
    // Half seconds are halved and rounded halves to even: 37 gives 18.5, so 18, and 35 gives 17.5,
    // also 18. Minutes 2 with 37 show as "2:18".
    const long long s = plat::roundHalfEvenToInt(halbeSekunden / 2.0);
    return QString::number(minuten) + QChar(':') + zweistellig(int(s));
}

} // namespace

// Timer1 ticks every 500 ms into Timer1_Timer; Command2 starts it and each tick restarts it. The
// widgets are built once here, and Form_Load sets their contents.
AkkuLaderegler::AkkuLaderegler()
{
    setObjectName(QStringLiteral("AkkuLaderegler"));
    MSComm1 = new plat::SerialControl(this);
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, &AkkuLaderegler::Timer1_Timer);
    baueFenster();
}

AkkuLaderegler::~AkkuLaderegler() = default;

void AkkuLaderegler::baueFenster()
{
    setWindowTitle(QStringLiteral("Aktueller Ladezustand"));
    setFont(plat::uiFont());
    sizeTw(this, 10200, 6900);

    auto* schnitt = new QGroupBox(QStringLiteral(" Schnittstelle "), this);
    plat::placeTw(schnitt, 120, 60, 3000, 700);
    Combo1 = new QComboBox(schnitt);
    Combo1->setEditable(true);
    plat::placeTw(Combo1, 120, 280, 2700, 315);
    // Picking an entry stores its port number in Grund::ComPortAkku and in the INI at once, before
    // any start.
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo1_Click(); });

    Command2 = new QPushButton(QStringLiteral("Start Anzeige"), this);
    plat::placeTw(Command2, 3360, 240, 2000, 435);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Command1 = new QPushButton(QStringLiteral("Abbruch"), this);
    plat::placeTw(Command1, 8040, 240, 2000, 435);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // Three columns, one per charge unit.
    for (int k = 0; k < 3; ++k) {
        auto* einheit = new QGroupBox(QStringLiteral(" Ladeeinheit %1").arg(k + 1), this);
        einheit->setObjectName(QStringLiteral("Frame7_%1").arg(k));
        plat::placeTw(einheit, 120 + k * 3360, 900, 3240, 3300);

        auto wert = [&](QWidget* parent, int left, int top, int width) {
            auto* l = new QLabel(parent);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            plat::placeTw(l, left, top, width, 255);
            return l;
        };
        auto einheitLabel = [&](QWidget* parent, const char* text, int left, int top) {
            auto* l = new QLabel(QString::fromUtf8(text), parent);
            plat::placeTw(l, left, top, 360, 255);
        };

        auto* strom = new QGroupBox(QStringLiteral(" Ladestrom "), einheit);
        plat::placeTw(strom, 90, 220, 1500, 540);
        // Label4, Label7, Label17, Label8, Label11 and Label12 to Label14 are indexed by unit,
        // with k being the unit number minus 1.
        Label4.add(k, wert(strom, 60, 220, 960));
        einheitLabel(strom, "A", 1080, 220);

        auto* spg = new QGroupBox(QStringLiteral(" Lade-/Betriebsspg. "), einheit);
        plat::placeTw(spg, 1650, 220, 1500, 800);
        Label7.add(k, wert(spg, 60, 220, 960));
        einheitLabel(spg, "V", 1080, 220);
        Label17.add(k, wert(spg, 60, 480, 960));
        einheitLabel(spg, "V", 1080, 480);

        auto* akku = new QGroupBox(QStringLiteral(" Akkuspannung "), einheit);
        plat::placeTw(akku, 90, 820, 1500, 540);
        Label8.add(k, wert(akku, 60, 220, 960));
        einheitLabel(akku, "V", 1080, 220);

        auto* temp = new QGroupBox(QString::fromUtf8("Kühlkörper-Temp."), einheit);
        plat::placeTw(temp, 1650, 1080, 1500, 540);
        Label11.add(k, wert(temp, 60, 220, 960));
        einheitLabel(temp, "°C", 1080, 220);

        auto* mode = new QGroupBox(QStringLiteral(" Betriebsmode "), einheit);
        plat::placeTw(mode, 90, 1680, 3060, 1500);
        auto zeile = [&](int top) {
            auto* l = new QLabel(mode);
            plat::placeTw(l, 90, top, 2880, 255);
            return l;
        };
        Label12.add(k, zeile(260));
        Label13.add(k, zeile(620));
        Label14.add(k, zeile(980));
    }

    auto* status = new QGroupBox(QStringLiteral(" Status "), this);
    plat::placeTw(status, 120, 4320, 9960, 700);
    Label3 = new QLabel(status);
    plat::placeTw(Label3, 120, 260, 9720, 315);

    auto* satz = new QGroupBox(QStringLiteral(" Empfangener Datensatz "), this);
    plat::placeTw(satz, 120, 5160, 9960, 1560);
    auto* byteText = new QLabel(QStringLiteral("Byte:"), satz);
    plat::placeTw(byteText, 120, 360, 600, 255);
    auto* dataText = new QLabel(QStringLiteral("Data:"), satz);
    plat::placeTw(dataText, 120, 900, 600, 255);

    // The byte numbers stand above the raw line's groups of four characters.
    const QFont fest = plat::fixedFont();
    // Each byte takes four characters of the raw line (a three-wide number plus a space). So byte
    // label i sits at character 4*i+1, over the last two columns of its number, and the raw line
    // is 19 times 4 plus 1, which is 77 characters.
    const int zeichen = QFontMetrics(fest).horizontalAdvance(QChar('0'));
    const int links = plat::twipsToPx(780);
    for (int i = 0; i < 19; ++i) {
        auto* l = new QLabel(i < 9 ? QStringLiteral(" %1").arg(i + 1) : QString::number(i + 1), satz);
        l->setFont(fest);
        l->setToolTip(QString::fromUtf8(kByteTipps[i]));
        l->setGeometry(links + (4 * i + 1) * zeichen, plat::twipsToPx(360), 3 * zeichen,
                       plat::twipsToPx(255));
        Label18.add(i, l);
    }
    Label1 = new QLabel(satz);
    Label1->setFont(fest);
    Label1->setGeometry(links, plat::twipsToPx(900), 77 * zeichen, plat::twipsToPx(255));
}

void AkkuLaderegler::Form_Load()
{
    // Assumes a 19-byte record until sammle sees the 17-byte form.
    Satzlaenge = 19;
    Timer1.stop();

    plat::clearCombo(Combo1);
    plat::addItems(Combo1, {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                            QStringLiteral("COM4")});
    QString wert;
    // The INI value is appended to "COM". With no entry, COM2 is shown and written back as the
    // default.
    if (LeseIniWert(QStringLiteral("COMPORT"), QStringLiteral("AKKULADEREGLER"), wert)) {
        plat::setComboText(Combo1, QStringLiteral("COM") + wert);
    } else {
        plat::setComboText(Combo1, QStringLiteral("COM2"));
        SchreibeIniWert(QStringLiteral("COMPORT"), QStringLiteral("AKKULADEREGLER"), QStringLiteral("2"));
    }

    Anzeige_Nullen();

    // Demo mode overwrites the zeroed fields with the fixed texts and empties the status line.
    if (Grund::DemoModus) {
        Label3->setText(QString());
        for (int k = 0; k < 3; ++k) {
            const Demowerte& d = kDemo[k];
            Label4(k)->setText(QString::fromLatin1(d.strom));
            Label7(k)->setText(QString::fromLatin1(d.ladespannung));
            Label17(k)->setText(QString::fromLatin1(d.versorgung));
            Label8(k)->setText(QString::fromLatin1(d.akku));
            Label11(k)->setText(QString::fromLatin1(d.temperatur));
            Label12(k)->setText(QString::fromLatin1(d.zeiten));
            Label13(k)->setText(QString::fromLatin1(d.mode));
            Label14(k)->setText(QStringLiteral("-.-"));
        }
    }
    AnzeigeAktiv = false;
}

int AkkuLaderegler::portnummerAusBox() const
{
    const QString t = Combo1->currentText();
    // Only the last character counts: "COM3" gives 3, and empty text or text ending in a non-digit
    // gives -1.
    if (t.isEmpty() || !t.back().isDigit())
        return -1;
    return t.back().digitValue();
}

void AkkuLaderegler::Combo1_Click()
{
    const int n = portnummerAusBox();
    if (n < 0)
        return;
    Grund::ComPortAkku = short(n);
    SchreibeIniWert(QStringLiteral("COMPORT"), QStringLiteral("AKKULADEREGLER"), QString::number(n));
}

void AkkuLaderegler::Command2_Click()
{
    if (!AnzeigeAktiv) {
        // The port number goes to Grund::ComPortAkku before the open, so it is set even when the
        // open fails.
        const int n = portnummerAusBox();
        bool ok = n >= 0;
        if (ok) {
            Grund::ComPortAkku = short(n);
            MSComm1->setCommPort(n);
            MSComm1->setSettings(QStringLiteral("4800,n,8,1"));
            MSComm1->setInputLen(0);
            ok = MSComm1->setPortOpen(true);
        }
        if (!ok) {
            AnzeigeAktiv = false;
            ZeigeMeldung(QStringLiteral("Fehler beim Öffnen der Schnittstelle"));
            return;
        }
        Command2->setText(QStringLiteral("Ende Anzeige"));
        AnzeigeAktiv = true;
        Timer1.start();
        plat::DoEvents();
        return;
    }

    // Stop branch: every DoEvents may run an unload that deletes this window. The QPointer then
    // turns null, and the method returns without touching members.
    QPointer<AkkuLaderegler> self(this);
    Timer1.stop();
    plat::DoEvents();
    if (!self)
        return;
    Command2->setText(QStringLiteral("Start Anzeige"));
    AnzeigeAktiv = false;
    plat::DoEvents();
    if (!self)
        return;
    // The port closes after AnzeigeAktiv is false, so a collection woken by the close sees the
    // stop and clears its buffers.
    MSComm1->setPortOpen(false);
    plat::DoEvents();
    if (!self)
        return;
    Anzeige_Nullen();
}

void AkkuLaderegler::schliessePort()
{
    if (MSComm1->portOpen())
        MSComm1->setPortOpen(false);
}

void AkkuLaderegler::Command1_Click()
{
    // Unload follows in any case; the port is closed first only while the display runs.
    if (AnzeigeAktiv)
        schliessePort();
    Unload();
}

void AkkuLaderegler::Form_Unload(int&)
{
    // A collection that runs in a tick sees this and ends without touching the port.
    AnzeigeAktiv = false;
    Timer1.stop();
    schliessePort();
}

void AkkuLaderegler::sammle()
{
    if (MSComm1->inBufferCount() < 1)
        return;
    Eingang = MSComm1->input();
    Puffer += Eingang;

    // A monitor started in the middle of a record (or a line disturbance) leaves
    // characters that belong to no record; they are dropped up to the next STX,
    // so the next whole record is shown. The buffer never holds more than a few
    // records' length.
    if (Puffer.size() > PufferGrenze)
        Puffer = Puffer.right(PufferGrenze);
    // Aligns on the first STX: "xx" followed by STX and the rest loses its first two bytes, and a
    // buffer with no STX is emptied.
    const int stx = Puffer.indexOf(STX);
    if (stx < 0)
        Puffer.clear();
    else if (stx > 0)
        Puffer.remove(0, stx);

    // A second byte of LF marks the 17-byte form, and anything else marks the 19-byte form. The
    // record counts as complete once at least that many bytes are held, starting with STX and
    // ending with ETX. So 25 bytes ending in ETX also count, and Timer1_Timer cuts them down.
    if (Puffer.size() > 2) {
        Satzlaenge = Puffer.at(1) == LF ? 17 : 19;
        Komplett = Puffer.size() >= Satzlaenge && Puffer.front() == STX && Puffer.back() == ETX;
    }
}

void AkkuLaderegler::Timer1_Timer()
{
    QPointer<AkkuLaderegler> self(this);
    // While stopped, the tick returns without restarting the timer, so ticking ends.
    if (!AnzeigeAktiv) {
        plat::DoEvents();
        return;
    }
    // The timer stays off while collecting so ticks cannot overlap; it restarts at the end.
    Timer1.stop();
    plat::DoEvents();
    if (!self)
        return;
    // Eingang and Komplett are reset each tick, while Puffer carries partial records over to the
    // next tick.
    Eingang.clear();
    Komplett = false;
    plat::DoEvents();
    if (!self)
        return;

    // Collect for at most 0.2 s, or until a record is complete, or until a
    // stop or an unload has run meanwhile (then the port is left alone). The
    // wait sleeps until bytes come, the port closes (a stop or an unload
    // closes it) or the window goes away; it never polls.
    plat::Wait wait;
    wait.wakeOn(MSComm1->device()); // readyRead, aboutToClose
    wait.wakeOn(MSComm1, &plat::SerialControl::portClosed);
    wait.wakeOn(this, &plat::Form::unloaded);
    wait.run(
        [&] {
            // Returning true ends the wait. When the display was stopped, the buffers are emptied
            // so nothing stale is shown.
            if (!self)
                return true;
            if (!AnzeigeAktiv) {
                Eingang.clear();
                Puffer.clear();
                return true;
            }
            sammle();
            return Komplett;
        },
        200);
    if (!self)
        return;

    // Only the last Satzlaenge bytes are kept, and they are shown only if they still start with
    // STX and end with ETX.
    if (Komplett) {
        if (Puffer.size() > Satzlaenge)
            Puffer = Puffer.right(Satzlaenge);
        if (Puffer.size() == Satzlaenge && Puffer.front() == STX && Puffer.back() == ETX)
            Anzeige_Aktualisieren();
        if (!self)
            return;
        // The buffer is emptied after a complete record whether or not it was shown.
        Puffer.clear();
    }

    plat::DoEvents();
    if (!self)
        return;
    Timer1.start();
    plat::DoEvents();
    if (!self)
        return;
    plat::DoEvents();
}

void AkkuLaderegler::Anzeige_Aktualisieren()
{
    QPointer<AkkuLaderegler> self(this);
    const QByteArray satz = Puffer.left(qMin<int>(Puffer.size(), Satzlaenge));
    const int laenge = satz.size();
    // b(n) is byte n counted from 1 and read unsigned, so 0xFF gives 255.
    auto b = [&](int n) { return int(quint8(satz.at(n - 1))); };

    QString roh;
    // Each byte is right-aligned in three characters and followed by a space, so 2 becomes "  2 ".
    for (int i = 1; i <= laenge; ++i)
        roh += QStringLiteral("%1 ").arg(b(i), 3);
    Puffer.clear();
    Label1->setText(roh);
    plat::DoEvents();
    if (!self)
        return;
    plat::DoEvents();
    if (!self)
        return;

    // Byte 3 names the unit. If it is outside 1 to 3, or the record is short, only the raw line
    // changes.
    if (laenge != Satzlaenge || b(3) < 1 || b(3) > 3)
        return;
    const int u = b(3);
    const int k = u - 1;

    // Each field scales its byte and shows two decimals; for example, byte 11 at 100 gives 12.00.
    Label4(k)->setText(plat::formatNumber(b(11) * 0.12, 2));
    Label7(k)->setText(plat::formatNumber(b(14) * 0.0947, 2));
    // The 17-byte form (byte 2 is LF) shows "-.-" in place of byte 16's value.
    Label17(k)->setText(b(2) == LF ? QStringLiteral("-.-") : plat::formatNumber(b(16) * 0.11138, 2));
    Label8(k)->setText(plat::formatNumber(b(13) * 0.07885 - b(12) * 0.0196, 2));
    Label11(k)->setText(QString::number(b(15)));
    Label13(k)->setText(QStringLiteral("Mode: ") + zweistellig(b(4)) + QStringLiteral(" / Stat.: ")
                        + zweistellig(b(5)));

    QString log = Label3->text();
    if (log.left(10) == QStringLiteral("Warten auf"))
        log.clear();
    // Each history entry is five characters (unit, colon, two-digit status and a space), for
    // example "2:03 ".
    const QString eintrag = QString::number(u) + QChar(':') + zweistellig(b(5)) + QChar(' ');
    // An entry equal to the last five characters is not repeated. A log of four characters or
    // fewer, such as the emptied wait text, is replaced.
    if (log.size() > 4) {
        if (log.right(5) != eintrag)
            log += eintrag;
    } else {
        log = eintrag;
    }
    // Past 63 characters the oldest entries go: "..." plus the last 60 characters makes 63 again.
    if (log.size() > 63)
        log = QStringLiteral("...") + log.right(60);
    Label3->setText(log);

    // Minutes come from bytes 7 and 9 and half seconds from bytes 6 and 8; for example, byte 7 = 2
    // with byte 6 = 37 gives "2:18".
    Label12(k)->setText(QStringLiteral("Zeiten: ") + zeit(b(7), b(6)) + QStringLiteral(" / ") + zeit(b(9), b(8)));
    plat::DoEvents();
    if (!self)
        return;
    plat::DoEvents();
}

void AkkuLaderegler::Anzeige_Nullen()
{
    // Resets the status to the wait text, empties the raw line and puts "  -.-" in all eight
    // fields of every unit.
    Label3->setText(QString::fromUtf8(kWarten));
    Label1->setText(QString());
    for (int k = 0; k < 3; ++k) {
        for (auto* a : {&Label4, &Label7, &Label8, &Label11, &Label12, &Label13, &Label14, &Label17})
            (*a)(k)->setText(QString::fromLatin1(kLeer));
    }
    plat::DoEvents();
}

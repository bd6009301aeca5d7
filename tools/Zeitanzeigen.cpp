/*
 * Sends times to arena time displays over a serial port and mirrors the last sent digits in four
 * large labels. Every send goes through SendeZeit, which builds the frame STX, 'T', four
 * digit-and-dot pairs, ETX. The times come from the four preset rows, from the PC clock once or
 * every second, or from a countdown that starts at a typed start time. Timer1 fires once a second,
 * and Zeitmodus picks its job: 0 nothing, 1 clock, 2 countdown. Opening the port enables the send
 * buttons and closing disables them; the continuous clock and the countdown each disable the
 * buttons that would send something else.
 */
#include "tools/Zeitanzeigen.h"

#include "app/core/Disk.h"
#include "app/core/Grund.h"
#include "app/core/System.h"
#include "platform/Clock.h"
#include "platform/Numbers.h"
#include "platform/SerialControl.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include "tools/Steuerzeichen.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

using namespace steuerzeichen;

namespace {

// Explanation shown at the top of the window; it states the port settings and the frame layout
// that Command2_Click and SendeZeit use.
const char* const kErklaerung =
    "In diesem Programmteil können zu den Arena-Zeitanzeigen bestimmte Startzeiten, die aktuelle "
    "Uhrzeit oder eine Count-Down-Zeit übertragen werden. Die Übertragung erfolgt über RS232 des PC's. "
    "Die RS232 wird dabei mit 9600,n,8,1 eingestellt. Ein Telegramm ist so aufgebaut: "
    "STX + \"T\" + Zeit1 + Dot1 + Zeit2 + Dot2 + Zeit3 + Dot3 + Zeit4 + Dot4 + ETX "
    "(Zeit = Ziffer oder Leerzeichen, Dot = \".\" oder Leerzeichen). "
    "Alle Zeiten und Dots müssen als ASCII übertragen werden.";

// Presets of the four fixed rows: 02.00, 02.30, 03.00, 04.00.
const char* const kFesteZeiten[4] = {"0200", "0230", "0300", "0400"};

// Exactly one character from 0 to 9; an empty box, a space or two characters fail, so a preset row
// with such a box sends nothing.
bool istZiffer(const QString& t) { return t.size() == 1 && t.at(0) >= QChar('0') && t.at(0) <= QChar('9'); }

// A start-time box: a whole number 0..9 (rounded halves to even), else false.
bool startziffer(const QString& t, short& out)
{
    double v = 0;
    if (!plat::parseNumber(t, v))
        return false;
    const double r = plat::roundHalfEven(v);
    if (r < 0 || r > 9)
        return false;
    out = short(r);
    return true;
}

} // namespace

Zeitanzeigen::Zeitanzeigen()
{
    setObjectName(QStringLiteral("Zeitanzeigen"));
    MSComm1 = new plat::SerialControl(this);
    connect(&Timer1, &QTimer::timeout, this, &Zeitanzeigen::Timer1_Timer);
    baueFenster();
}

Zeitanzeigen::~Zeitanzeigen() = default;

void Zeitanzeigen::baueFenster()
{
    setWindowTitle(QStringLiteral("Zeitanzeigen steuern"));
    setFont(plat::uiFont());
    sizeTw(this, 9480, 7500);

    Label1 = new QLabel(QString::fromUtf8(kErklaerung), this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plat::placeTw(Label1, 120, 120, 9240, 1300);

    auto knopf = [this](QWidget* parent, const QString& text, int l, int t, int w, int h) {
        auto* b = new QPushButton(text, parent);
        plat::placeTw(b, l, t, w, h);
        return b;
    };
    // Preset boxes keep the default length of one character; the countdown boxes pass 32767, so
    // they may hold text like "4.5", which startziffer still rounds to one digit.
    auto box = [](QWidget* parent, const QString& text, int l, int t, int maxLength = 1) {
        auto* e = new QLineEdit(text, parent);
        e->setMaxLength(maxLength);
        e->setAlignment(Qt::AlignCenter);
        plat::placeTw(e, l, t, 330, 315);
        return e;
    };

    auto* schnitt = new QGroupBox(QStringLiteral(" Schnittstelle "), this);
    plat::placeTw(schnitt, 120, 1500, 4560, 1200);
    Combo1 = new QComboBox(schnitt);
    Combo1->setEditable(true);
    plat::placeTw(Combo1, 120, 300, 1800, 315);
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    Command2 = knopf(schnitt, QString::fromUtf8("Port öffnen"), 2040, 240, 2400, 375);
    Command3 = knopf(schnitt, QString::fromUtf8("Port schließen"), 2040, 690, 2400, 375);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    auto* fest = new QGroupBox(QString::fromUtf8(" Feste Zeiten übertragen "), this);
    plat::placeTw(fest, 120, 2820, 4560, 2160);
    // Row i sits at 300 + 450·i twips, and its button is stored at index i in Command4. Its four
    // boxes take the digits of kFesteZeiten[i], so row 2 shows 0 2 . 3 0.
    for (int i = 0; i < 4; ++i) {
        const int top = 300 + i * 450;
        auto* nr = new QLabel(QStringLiteral("%1)").arg(i + 1), fest);
        plat::placeTw(nr, 120, top + 30, 360, 255);
        Label2.add(i, nr);
        const QString z = QString::fromLatin1(kFesteZeiten[i]);
        Text1.add(i, box(fest, z.mid(0, 1), 540, top));
        Text2.add(i, box(fest, z.mid(1, 1), 900, top));
        auto* punkt = new QLabel(QStringLiteral("."), fest);
        plat::placeTw(punkt, 1260, top + 30, 120, 255);
        Text3.add(i, box(fest, z.mid(2, 1), 1380, top));
        Text4.add(i, box(fest, z.mid(3, 1), 1740, top));
        Command4.add(i, knopf(fest, QString::fromUtf8("<= Übertragen"), 2280, top, 2160, 345));
    }
    // The control array passes the button's index, which Command4_Click uses to pick that row's
    // boxes.
    Command4.connect(&QPushButton::clicked, this, [this](int i, bool) { Command4_Click(i); });

    auto* uhr = new QGroupBox(QString::fromUtf8(" Uhrzeit übertragen "), this);
    plat::placeTw(uhr, 4800, 1500, 4560, 1800);
    auto* inhalt = new QLabel(QStringLiteral("Zeitinhalt: "), uhr);
    plat::placeTw(inhalt, 120, 300, 1000, 255);
    Option1 = new QRadioButton(QStringLiteral("Stunde - Minute"), uhr);
    plat::placeTw(Option1, 1020, 270, 1560, 315);
    Option2 = new QRadioButton(QStringLiteral("Minute - Sekunde"), uhr);
    plat::placeTw(Option2, 2580, 270, 1940, 315);
    Option1->setChecked(true);
    Command5 = knopf(uhr, QString::fromUtf8("PC-Uhrzeit einmalig übertragen"), 120, 720, 4320, 375);
    Command6 = knopf(uhr, QString::fromUtf8("PC-Uhrzeit kontinuierlich übertragen"), 120, 1200, 4320, 375);
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });

    auto* count = new QGroupBox(QString::fromUtf8(" Count-Down übertragen "), this);
    plat::placeTw(count, 4800, 3420, 4560, 2160);
    auto* start = new QLabel(QStringLiteral("Startzeit:"), count);
    plat::placeTw(start, 120, 330, 900, 255);
    Text5 = box(count, QStringLiteral("0"), 1080, 300, 32767);
    Text6 = box(count, QStringLiteral("2"), 1440, 300, 32767);
    auto* punkt = new QLabel(QStringLiteral("."), count);
    plat::placeTw(punkt, 1800, 330, 120, 255);
    Text7 = box(count, QStringLiteral("0"), 1920, 300, 32767);
    Text8 = box(count, QStringLiteral("0"), 2280, 300, 32767);
    Command7 = knopf(count, QString::fromUtf8("Startzeit übertragen"), 120, 780, 4320, 375);
    Command8 = knopf(count, QStringLiteral("Count-Down starten"), 120, 1200, 2100, 375);
    Command9 = knopf(count, QStringLiteral("Count-Down stoppen"), 2340, 1200, 2100, 375);
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });

    auto* gesendet = new QGroupBox(QString::fromUtf8(" Übertragene Zeit "), this);
    plat::placeTw(gesendet, 120, 5100, 4560, 900);
    QFont gross = plat::uiFont(18, true);
    auto anzeige = [&](int left) {
        auto* l = new QLabel(QStringLiteral("0"), gesendet);
        l->setFont(gross);
        l->setAlignment(Qt::AlignCenter);
        plat::placeTw(l, left, 300, 450, 480);
        return l;
    };
    Label7 = anzeige(600);
    Label8 = anzeige(1080);
    auto* p = new QLabel(QStringLiteral("."), gesendet);
    p->setFont(gross);
    plat::placeTw(p, 1560, 300, 240, 480);
    Label9 = anzeige(1800);
    Label10 = anzeige(2280);

    Command1 = knopf(this, QStringLiteral("Beenden"), 7200, 6840, 2160, 435);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void Zeitanzeigen::setzeFesteZeiten(bool an)
{
    for (const auto& [i, b] : Command4.items())
        b->setEnabled(an);
}

void Zeitanzeigen::Form_Load()
{
    PortOffen = false;
    Zeitmodus = 0;
    Timer1.stop();

    // The combo box is refilled on each load. The INI value is shown with a COM prefix; without
    // one, COM2 is shown and "2" is written, so the next load finds a value. The port actually
    // opened is taken from the combo text in Command2_Click.
    plat::clearCombo(Combo1);
    plat::addItems(Combo1, {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                            QStringLiteral("COM4")});
    QString wert;
    if (LeseIniWert(QStringLiteral("COMPORT"), QStringLiteral("ZEITANZEIGEN"), wert)) {
        plat::setComboText(Combo1, QStringLiteral("COM") + wert);
    } else {
        plat::setComboText(Combo1, QStringLiteral("COM2"));
        SchreibeIniWert(QStringLiteral("COMPORT"), QStringLiteral("ZEITANZEIGEN"), QStringLiteral("2"));
    }

    Command2->setEnabled(true);
    for (QPushButton* b : {Command3, Command5, Command6, Command7, Command8, Command9})
        b->setEnabled(false);
    setzeFesteZeiten(false);
}

// The timer stops before the port closes, so no tick runs after unloading; the cancel argument is
// left alone, so unloading is never refused.
void Zeitanzeigen::Form_Unload(int&)
{
    Timer1.stop();
    Zeitmodus = 0;
    if (PortOffen) {
        MSComm1->setPortOpen(false);
        PortOffen = false;
    }
}

void Zeitanzeigen::Command1_Click() { Unload(); }

// Nothing is sent and no label changes while PortOffen is false. The frame is STX, 'T', the eight
// arguments in order, then ETX. For 0, ' ', 2, '.', 3, ' ', 0, ' ', the text between STX and ETX
// is "T0 2.3 0 ", and the labels show 0, 2, 3, 0.
void Zeitanzeigen::SendeZeit(const QString& Zeit1, const QString& Dot1, const QString& Zeit2,
                             const QString& Dot2, const QString& Zeit3, const QString& Dot3,
                             const QString& Zeit4, const QString& Dot4)
{
    if (!PortOffen)
        return;
    QByteArray frame;
    frame += STX;
    frame += 'T';
    frame += (Zeit1 + Dot1 + Zeit2 + Dot2 + Zeit3 + Dot3 + Zeit4 + Dot4).toLatin1();
    frame += ETX;
    MSComm1->output(frame);
    Label7->setText(Zeit1);
    Label8->setText(Zeit2);
    Label9->setText(Zeit3);
    Label10->setText(Zeit4);
}

// Blank frame for the countdown blink: 'T' and eight characters, with the dot only in the second
// dot place, the same positions SendeZeit fills; the large labels keep their digits.
void Zeitanzeigen::SendeLoeschZeit()
{
    if (!PortOffen)
        return;
    QByteArray frame;
    frame += STX;
    frame += "T   .    ";
    frame += ETX;
    MSComm1->output(frame);
}

void Zeitanzeigen::Combo1_Click()
{
    const QString t = Combo1->currentText();
    // Only the last character counts: COM3 gives 3, while COM12 would give 2. Text that does not
    // end in a digit leaves the port number and the INI unchanged.
    if (t.isEmpty() || !t.back().isDigit())
        return;
    Grund::ComPortZeit = short(t.back().digitValue());
    SchreibeIniWert(QStringLiteral("COMPORT"), QStringLiteral("ZEITANZEIGEN"), QString::number(Grund::ComPortZeit));
}

void Zeitanzeigen::Command2_Click()
{
    const QString t = Combo1->currentText();
    // Same last-digit rule as Combo1_Click; an empty combo or a final non-digit counts as an open
    // failure, and the port is not touched.
    bool ok = !t.isEmpty() && t.back().isDigit();
    if (ok) {
        Grund::ComPortZeit = short(t.back().digitValue());
        MSComm1->setCommPort(Grund::ComPortZeit);
        MSComm1->setSettings(QStringLiteral("9600,n,8,1"));
        MSComm1->setInputLen(0);
        ok = MSComm1->setPortOpen(true);
    }
    if (!ok) {
        PortOffen = false;
        ZeigeMeldung(QStringLiteral("Fehler beim Öffnen der Schnittstelle"));
        return;
    }
    PortOffen = true;
    // DoEvents lets queued events run, and the window may be gone afterwards, so the buttons are
    // switched only if it still exists.
    QPointer<Zeitanzeigen> self(this);
    plat::DoEvents();
    if (!self)
        return;
    for (QPushButton* b : {Command3, Command5, Command6, Command7})
        b->setEnabled(true);
    setzeFesteZeiten(true);
    for (QPushButton* b : {Command2, Command8, Command9})
        b->setEnabled(false);
}

void Zeitanzeigen::Command3_Click()
{
    MSComm1->setPortOpen(false);
    PortOffen = false;
    Command2->setEnabled(true);
    for (QPushButton* b : {Command3, Command5, Command6, Command7, Command8, Command9})
        b->setEnabled(false);
    setzeFesteZeiten(false);
}

// All four boxes must pass istZiffer before anything is sent; the dots are fixed, so the display
// shows z1 z2 . z3 z4.
void Zeitanzeigen::Command4_Click(int i)
{
    const QString z1 = Text1(i)->text(), z2 = Text2(i)->text(), z3 = Text3(i)->text(), z4 = Text4(i)->text();
    for (const QString& z : {z1, z2, z3, z4})
        if (!istZiffer(z))
            return;
    SendeZeit(z1, QStringLiteral(" "), z2, QStringLiteral("."), z3, QStringLiteral(" "), z4, QStringLiteral(" "));
}

QString Zeitanzeigen::uhrzeitZiffern() const
{
    // Whole seconds since midnight, wrapped into one day, are formatted as hh:mm:ss with leading
    // zeros. For example, 45296 s gives 12:34:56, which yields 1234 with Option1 (hours and
    // minutes) and 3456 otherwise (minutes and seconds).
    const int s = int(std::floor(plat::clock().secondsSinceMidnight())) % 86400;
    const QString hhmmss = QStringLiteral("%1:%2:%3")
                               .arg(s / 3600, 2, 10, QChar('0'))
                               .arg(s / 60 % 60, 2, 10, QChar('0'))
                               .arg(s % 60, 2, 10, QChar('0'));
    if (Option1->isChecked())
        return hhmmss.mid(0, 2) + hhmmss.mid(3, 2);
    return hhmmss.mid(3, 2) + hhmmss.mid(6, 2);
}

void Zeitanzeigen::Command5_Click()
{
    const QString z = uhrzeitZiffern();
    SendeZeit(z.mid(0, 1), QStringLiteral(" "), z.mid(1, 1), QStringLiteral("."), z.mid(2, 1), QStringLiteral(" "),
              z.mid(3, 1), QStringLiteral(" "));
}

void Zeitanzeigen::Command6_Click()
{
    // The same button starts and stops the continuous clock; Zeitmodus 0 means it is not running,
    // and starting puts the timer on a one-second interval.
    if (Zeitmodus == 0) {
        Timer1.setInterval(1000);
        Timer1.start();
        Zeitmodus = 1;
        for (QPushButton* b : {Command5, Command7, Command8, Command9})
            b->setEnabled(false);
        setzeFesteZeiten(false);
        Command6->setText(QString::fromUtf8("PC-Zeitübertragung stoppen"));
    } else {
        Timer1.stop();
        Zeitmodus = 0;
        for (QPushButton* b : {Command5, Command7, Command8, Command9})
            b->setEnabled(true);
        setzeFesteZeiten(true);
        Command6->setText(QString::fromUtf8("PC-Zeit kontinuierlich übertragen"));
    }
}

void Zeitanzeigen::Command7_Click()
{
    // Every box is checked before any digit is taken, so a bad box leaves the
    // previous start time whole.
    short z[4] = {};
    const QLineEdit* boxen[4] = {Text5, Text6, Text7, Text8};
    for (int i = 0; i < 4; ++i)
        if (!startziffer(boxen[i]->text(), z[i]))
            return;
    Ziffer1 = z[0];
    Ziffer2 = z[1];
    Ziffer3 = z[2];
    Ziffer4 = z[3];
    SendeZeit(QString::number(Ziffer1), QStringLiteral(" "), QString::number(Ziffer2), QStringLiteral("."),
              QString::number(Ziffer3), QStringLiteral(" "), QString::number(Ziffer4), QStringLiteral(" "));
    Command8->setEnabled(true);
}

void Zeitanzeigen::Command8_Click()
{
    // The first tick, a second later, already counts down; the start time itself was sent by
    // Command7. Command6 is disabled too, so clock and countdown never run at once.
    Timer1.setInterval(1000);
    Timer1.start();
    Zeitmodus = 2;
    Command9->setEnabled(true);
    for (QPushButton* b : {Command5, Command6, Command7, Command8})
        b->setEnabled(false);
}

void Zeitanzeigen::Command9_Click()
{
    // Stopping keeps Ziffer1..Ziffer4, so a later start continues from the digits last sent.
    Timer1.stop();
    Zeitmodus = 0;
    for (QPushButton* b : {Command5, Command6, Command7, Command8})
        b->setEnabled(true);
    Command9->setEnabled(false);
}

void Zeitanzeigen::Timer1_Timer()
{
    QString z;
    if (Zeitmodus == 1) {
        z = uhrzeitZiffern();
    } else if (Zeitmodus == 2) {
        // Counts down as mm.ss: Ziffer4 wraps from 0 to 9 and borrows from Ziffer3, which wraps to
        // 5 and borrows from Ziffer2, which wraps to 9 and borrows from Ziffer1. For example,
        // 02.00 becomes 01.59. At 00.00 every digit is set back to 0, so the display stays at
        // 00.00 while the timer keeps firing.
        if (Ziffer4 > 0) {
            --Ziffer4;
        } else {
            Ziffer4 = 9;
            if (Ziffer3 > 0) {
                --Ziffer3;
            } else {
                Ziffer3 = 5;
                if (Ziffer2 > 0) {
                    --Ziffer2;
                } else {
                    Ziffer2 = 9;
                    if (Ziffer1 > 0)
                        --Ziffer1;
                    else
                        Ziffer1 = Ziffer2 = Ziffer3 = Ziffer4 = 0;
                }
            }
        }
        // This holds from 00.09 down to 00.00, and at 00.00 it repeats on every tick. The half
        // second of Warte falls inside the one-second tick.
        if (Ziffer1 == 0 && Ziffer2 == 0 && Ziffer3 == 0) {
            // The last ten seconds blink: dark for half a second, then the digits.
            SendeLoeschZeit();
            // DoEvents and Warte both run the event loop, so the window may have been deleted;
            // each one is followed by a check.
            QPointer<Zeitanzeigen> self(this);
            plat::DoEvents();
            if (!self)
                return;
            Warte(500);
            if (!self)
                return;
        }
        z = QString::number(Ziffer1) + QString::number(Ziffer2) + QString::number(Ziffer3) + QString::number(Ziffer4);
    } else {
        return;
    }
    SendeZeit(z.mid(0, 1), QStringLiteral(" "), z.mid(1, 1), QStringLiteral("."), z.mid(2, 1), QStringLiteral(" "),
              z.mid(3, 1), QStringLiteral(" "));
}

/*
 * Sends a fixed test line over a serial port chosen by radio buttons. The buttons set Portnummer,
 * Command2 opens that port at 9600,n,8,1, Command4 writes TestDatenstream as often as Text1 says,
 * and Command3 closes it. Form_Load disables the top-level window named ZUL_KES_Tools_Main, and
 * cancel and unload enable it again and close the port. While the port is open, the radio buttons
 * and cancel are disabled, so Portnummer cannot change under an open port.
 */
#include "tools/RS232Test.h"

#include "app/core/System.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/SerialControl.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// 36 characters: the ten digits, then the 26 capital letters.
const QByteArray RS232Test::TestDatenstream = QByteArrayLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

RS232Test::RS232Test()
{
    setObjectName(QStringLiteral("RS232Test"));
    MSComm1 = new plat::SerialControl(this);
    baueFenster();
}

RS232Test::~RS232Test() = default;

void RS232Test::baueFenster()
{
    setWindowTitle(QStringLiteral("Schnittstellentest"));
    setFont(plat::uiFont());
    sizeTw(this, 5400, 3600);

    auto* auswahl = new QGroupBox(QStringLiteral(" RS232- Auswahl "), this);
    plat::placeTw(auswahl, 120, 120, 2160, 2040);
    // Pointers to the member pointers let one loop create the four buttons and store each one in
    // its own field.
    QRadioButton** optionen[4] = {&Option1, &Option2, &Option3, &Option4};
    for (int i = 0; i < 4; ++i) {
        auto* o = new QRadioButton(QStringLiteral("Com %1").arg(i + 1), auswahl);
        plat::placeTw(o, 240, 300 + i * 420, 1680, 315);
        *optionen[i] = o;
        // Only the button being switched on reports, so one choice calls Option_Click once, with 1
        // to 4 for Com 1 to Com 4.
        connect(o, &QRadioButton::toggled, this, [this, i](bool an) {
            if (an)
                Option_Click(i + 1);
        });
    }
    // The handler is already connected, so this also sets Portnummer to 2 while the window is
    // built.
    Option2->setChecked(true);

    auto knopf = [this](const QString& text, int l, int t, int w) {
        auto* b = new QPushButton(text, this);
        plat::placeTw(b, l, t, w, 435);
        return b;
    };
    Command2 = knopf(QString::fromUtf8("Port öffnen"), 2520, 240, 2760);
    Command3 = knopf(QString::fromUtf8("Port schließen"), 2520, 780, 2760);
    Text1 = new QLineEdit(QStringLiteral("1"), this);
    plat::placeTw(Text1, 120, 2400, 720, 315);
    auto* x = new QLabel(QStringLiteral("x"), this);
    plat::placeTw(x, 900, 2430, 240, 255);
    Command4 = knopf(QStringLiteral("Test - Datenstream senden"), 1200, 2340, 4080);
    Command1 = knopf(QStringLiteral("Abbrechen"), 3120, 2940, 2160);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
}

// The main window is looked up by object name and kept in a guarded pointer; if it is deleted the
// pointer turns null and the search runs again, and if none is found nothing is switched.
void RS232Test::schalteHauptfenster(bool an)
{
    if (!m_hauptfenster) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("ZUL_KES_Tools_Main")) {
                m_hauptfenster = w;
                break;
            }
        }
    }
    if (m_hauptfenster)
        m_hauptfenster->setEnabled(an);
}

void RS232Test::setzeOptionen(bool an)
{
    for (QRadioButton* o : {Option1, Option2, Option3, Option4})
        o->setEnabled(an);
}

void RS232Test::Form_Load()
{
    schalteHauptfenster(false);
    Portnummer = 2;
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    Command3->setEnabled(false);
    Command4->setEnabled(false);
}

void RS232Test::Form_Unload(int&)
{
    schalteHauptfenster(true);
    MSComm1->setPortOpen(false);
}

void RS232Test::Option_Click(int nummer) { Portnummer = short(nummer); }

void RS232Test::Command1_Click()
{
    schalteHauptfenster(true);
    MSComm1->setPortOpen(false);
    Unload();
}

void RS232Test::Command2_Click()
{
    MSComm1->setCommPort(Portnummer);
    MSComm1->setSettings(QStringLiteral("9600,n,8,1"));
    MSComm1->setInputLen(0);
    // On failure the buttons stay as they were, so another port can be chosen and tried.
    if (!MSComm1->setPortOpen(true)) {
        plat::dialogs().plain(QString::fromUtf8("Fehler beim Öffnen des Com-Ports"), QApplication::applicationName());
        return;
    }
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Command3->setEnabled(true);
    Command4->setEnabled(true);
    setzeOptionen(false);
}

void RS232Test::Command3_Click()
{
    MSComm1->setPortOpen(false);
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    Command3->setEnabled(false);
    Command4->setEnabled(false);
    setzeOptionen(true);
}

void RS232Test::Command4_Click()
{
    // The count is parsed as a number and rounded half to even: "2.5" sends twice, "3.5" four
    // times. Text that is not a number, or lies outside -32768..32767, sends nothing, and 0 or
    // less leaves the loop unrun.
    double v = 0;
    if (!plat::parseNumber(Text1->text(), v))
        return;
    const double gerundet = plat::roundHalfEven(v);
    if (gerundet < -32768 || gerundet > 32767)
        return;
    const int n = int(gerundet);

    QPointer<RS232Test> self(this);
    // The close button is off while the stream runs; Warte lets events through, so the guarded
    // pointer is checked after each pause.
    Command3->setEnabled(false);
    for (int i = 1; i <= n; ++i) {
        // A port closed under the stream (the window closed, or a nested
        // stream ended and the port was closed) ends it.
        if (!MSComm1->portOpen())
            break;
        MSComm1->output(TestDatenstream);
        Warte(100);
        if (!self)
            return;
    }
    if (MSComm1->portOpen())
        Command3->setEnabled(true);
}

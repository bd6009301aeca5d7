/*
 * Runs a loopback self test of a USB serial converter whose two data lines the user has bridged.
 * Command3_Click sends SelbsttestTelegramm through a DeviceLink and reports success only if the
 * receive loop ends without timeout or abort. Port search, open, close and cancel are handed to a
 * PortPanel, which the constructor builds over this window's controls, the PortOffen flag and
 * Grund::ComPortFahrtregler. Form_Load searches the ports and leaves only the open button enabled,
 * so a test can run only after the panel has opened the port.
 */
#include "tools/Check_USBKonverter.h"

#include "app/core/Grund.h"
#include "app/core/System.h"
#include "devices/exchange/DeviceLink.h"
#include "devices/chassis/PortPanel.h"
#include "devices/chassis/Steuerelemente.h"
#include "platform/Clock.h"
#include "platform/SerialControl.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

const char* const kAnleitung =
    "Mit diesem Programmteil wird die Funktion des USB-Konverters geprüft. Dazu müssen die beiden "
    "Datenleitungen (normalerweise grüne und blaue Ader am Ausgang des USB-Konverters) miteinander "
    "verbunden werden. Keinesfalls darf eine (oder gar beide) dieser Adern mit dem Pin des schwarzen "
    "Drahtes in Berührung kommen. Die nachfolgende Tests können durchgeführt werden, wenn die beiden "
    "Adern verbunden wurden.";

// Line break used inside the status text between the sent line, the received line and the verdict;
// the order is LF then CR.
const QString kZeilenende = QStringLiteral("\n\r");

} // namespace

// STX, the nine digits separated by spaces, then ETX; the receive callback drops the first and
// last byte of what comes back, so a correct echo appends exactly the digit text.
const QByteArray Check_USBKonverter::SelbsttestTelegramm = QByteArrayLiteral("\x02" "1 2 3 4 5 6 7 8 9" "\x03");

Check_USBKonverter::Check_USBKonverter()
{
    setObjectName(QStringLiteral("Check_USBKonverter"));
    MSComm1 = new plat::SerialControl(this);
    baueFenster();
    // The link works on the same serial control that the panel opens and closes, so the test uses
    // whichever port the panel connected.
    m_link = new DeviceLink(MSComm1, this);
    m_link->setParent(this);

    PortPanel::Steuerung st;
    st.Combo1 = Combo1;
    st.getrenntAktiv = {Combo1, Command2, Command7};
    st.verbundenAktiv = {Command3, Command6};
    // Error number 2 from the panel yields the request to choose a COM port first; any other
    // number yields the generic open error.
    m_panel = std::make_unique<PortPanel>(this, MSComm1, &PortOffen, &Grund::ComPortFahrtregler,
                                          QStringLiteral("FAHRTREGLER"), st, [](int nr) {
                                              return nr == 2 ? QString::fromUtf8(
                                                                   "Sie müssen erst einen COM-Port für die Verbindung "
                                                                   "vom PC zum Fahrtregler einstellen.")
                                                             : QString::fromUtf8("Fehler beim Öffnen der Schnittstelle");
                                          });
}

Check_USBKonverter::~Check_USBKonverter() = default;

void Check_USBKonverter::baueFenster()
{
    setWindowTitle(QString::fromUtf8("Überprüfung des USB-Konverters (Selbsttest)"));
    setFont(plat::uiFont());
    sizeTw(this, 7200, 5400);

    Label1 = new QLabel(QString::fromUtf8(kAnleitung), this);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plat::placeTw(Label1, 120, 120, 6960, 1320);

    auto* com = new QGroupBox(QStringLiteral(" Com-Verbindung "), this);
    plat::placeTw(com, 120, 1560, 3360, 1200);
    Combo1 = new QComboBox(com);
    Combo1->setEditable(true);
    plat::placeTw(Combo1, 120, 300, 3120, 315);
    Command7 = new QPushButton(QStringLiteral("Suche Ports"), com);
    plat::placeTw(Command7, 120, 720, 3120, 375);

    auto knopf = [this](const QString& text, int top) {
        auto* b = new QPushButton(text, this);
        plat::placeTw(b, 3720, top, 3360, 435);
        return b;
    };
    Command2 = knopf(QString::fromUtf8("Port öffnen (Connect)"), 1620);
    Command3 = knopf(QStringLiteral("Konverter testen (TX <=> RX)"), 2160);
    Command6 = knopf(QString::fromUtf8("Port schließen (Disconnect)"), 2700);
    Command1 = knopf(QStringLiteral("Abbruch"), 4800);

    Label7 = ctl::statusanzeige(this, "Label7", 120, 3300, 6960, 1320);
    Label7->setText(QStringLiteral("- Statusanzeige -"));

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
}

void Check_USBKonverter::Form_Load()
{
    SucheCOMPorts_Konverter();
    PortOffen = false;
    Command2->setEnabled(true);
    Command3->setEnabled(false);
    Command6->setEnabled(false);
}

// The cancel argument is not touched, so unloading is never refused here; the panel does its own
// cleanup.
void Check_USBKonverter::Form_Unload(int&) { m_panel->Form_Unload(); }

void Check_USBKonverter::SucheCOMPorts_Konverter() { m_panel->SucheCOMPorts(); }
void Check_USBKonverter::Command7_Click() { SucheCOMPorts_Konverter(); }
void Check_USBKonverter::Command1_Click() { m_panel->Command1_Click(); }
void Check_USBKonverter::Command2_Click() { m_panel->Command2_Click(); }
void Check_USBKonverter::Command6_Click() { m_panel->Command6_Click(); }

void Check_USBKonverter::Command3_Click()
{
    // A click while a test waits for its echo is ignored: the running test
    // owns the port until its second is over.
    if (m_link->wartet())
        return;
    // DoEvents and the receive loop both run the event loop, and the window may be deleted
    // meanwhile; the guarded pointer lets each later step check that it still exists.
    QPointer<Check_USBKonverter> self(this);

    // Emptying the input first keeps bytes left from earlier traffic from being taken as the echo.
    m_link->EingangLeeren();
    m_link->senden(SelbsttestTelegramm);
    plat::DoEvents();
    if (!self)
        return;
    Label7->setText(QStringLiteral("Gesendet: 1 2 3 4 5 6 7 8 9") + kZeilenende + QStringLiteral("Empfangen: "));

    const Austausch e = m_link->Empfangsschleife(
        [this](const QByteArray& puffer) {
            // mid(1, size - 2) strips the framing bytes; for a 19-byte echo of the telegram,
            // mid(1, 17) leaves the 17 characters from 1 to 9.
            Label7->setText(Label7->text() + QString::fromLatin1(puffer.mid(1, puffer.size() - 2)));
            return Annahme::Behalten;
        },
        {}, 0, true);
    // isUnloaded covers a window that was unloaded during the loop but not yet deleted; then no
    // result is shown.
    if (!self || isUnloaded())
        return;

    // Success only for a framed echo within the second; a port that closed
    // under the test (converter pulled out) is a failure, not a pass.
    if (e.fristAbgelaufen || e.abgebrochen)
        ZeigeMeldung(QString::fromUtf8("Fehler bei der Datenübertragung. Keine Rückmeldung oder fehlerhafte Zeichen!"));
    else
        Label7->setText(Label7->text() + kZeilenende + QString::fromUtf8("- Das Gerät ist funktionsfähig -"));
}

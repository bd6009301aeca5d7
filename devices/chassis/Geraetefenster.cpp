/*
 * Base device window. The constructor creates the serial control and re-sorts the keyboard order
 * on every page change. richteEin stores the window's set-up and connects its port buttons and
 * flags to the handlers, which forward to the port panel. The status window, the link and the port
 * panel are each created on their first use and read m_einrichtung only at that moment, so
 * richteEin must run before any of them is first asked for. Link also creates the status window
 * first, because it hands it to the link.
 */
#include "devices/chassis/Geraetefenster.h"
#include "devices/chassis/Steuerelemente.h"

#include "app/core/Disk.h"
#include "app/core/Grund.h"
#include "devices/exchange/DeviceLink.h"
#include "platform/SerialControl.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

Geraetefenster::Geraetefenster(const sprache::Sprachtabelle& texte, QWidget* parent)
    : plat::Form(parent), Meldung(texte.meldungsanzahl), m_texte(texte)
{
    MSComm1 = new plat::SerialControl(this);
    MSComm1->setObjectName(QStringLiteral("MSComm1"));
    // The keyboard order depends on the page shown, so it is rebuilt after each switch.
    Seiten.nachWechsel = [this] { ordneTabfolge(); };
}

Geraetefenster::~Geraetefenster() = default;

void Geraetefenster::SetSprache(short AktSprache)
{
    // nachSprache runs only when SetSprache reports true; fitting the captions runs for every
    // code.
    if (sprache::SetSprache(this, m_texte, Meldung, AktSprache))
        nachSprache();
    ctl::einpassen(this);
}

Geraetefenster::Einrichtung Geraetefenster::Standardeinrichtung(Statusanzeige* Label7, QLabel* Label2, QLabel* Label3,
                                                               QComboBox* Combo1, QPushButton* Command1,
                                                               QPushButton* Command2, QPushButton* Command3,
                                                               QPushButton* Command4, QPushButton* Command6,
                                                               QPushButton* Command8, const QList<QWidget*>& verbunden)
{
    Einrichtung e;
    e.statusLabel = Label7;
    e.kennungLabel = Label2;
    e.datumLabel = Label3;
    e.download = Command4;
    e.port.Combo1 = Combo1;
    e.port.getrenntAktiv = {Combo1, Command2, Command8};
    e.port.verbundenAktiv = QList<QWidget*>{Command3, Command6} + verbunden;
    e.port.beimTrennenAus = {Command4};
    e.suche = Command8;
    e.verbinden = Command2;
    e.trennen = Command6;
    e.abbruch = Command1;
    return e;
}

void Geraetefenster::richteEin(const Einrichtung& e, plat::ControlArray<plat::ClickImage>* flaggen)
{
    m_einrichtung = e;
    // Windows that name no port variable share the speed controller's.
    if (!m_einrichtung.comPort)
        m_einrichtung.comPort = &Grund::ComPortFahrtregler;
    if (QComboBox* c = e.port.Combo1)
        connect(c, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    // Button and handler pairs; a null button is skipped, so a window may lack any of them.
    const std::pair<QPushButton*, void (Geraetefenster::*)()> knoepfe[] = {
        {e.abbruch, &Geraetefenster::Command1_Click},
        {e.verbinden, &Geraetefenster::Command2_Click},
        {e.trennen, &Geraetefenster::Command6_Click},
        {e.suche, &Geraetefenster::Command8_Click},
    };
    for (const auto& [knopf, handler] : knoepfe)
        if (knopf)
            connect(knopf, &QPushButton::clicked, this, [this, h = handler] { (this->*h)(); });
    if (flaggen)
        for (const auto& [i, bild] : flaggen->items()) {
            bild->setCursor(Qt::PointingHandCursor);
            // The flag's index becomes the language code passed to SetSprache.
            connect(bild, &plat::ClickImage::clicked, this, [this, i = i] { Image3_Click(i); });
        }
}

StatusWindow& Geraetefenster::Statusfenster()
{
    if (!m_status)
        m_status = std::make_shared<StatusWindow>(m_einrichtung.statusLabel, [this] { return Meldung(0); },
                                                  m_einrichtung.status);
    return *m_status;
}

bool Geraetefenster::verbunden() const
{
    // Either the flag or an open control counts as connected.
    return PortOffen || MSComm1->portOpen();
}

DeviceLink& Geraetefenster::Link()
{
    // Creates the status window first if needed, and hands the link its address.
    if (!m_link)
        m_link = std::make_shared<DeviceLink>(MSComm1, this, &Statusfenster());
    return *m_link;
}

PortPanel& Geraetefenster::Anschluss()
{
    if (!m_portPanel)
        m_portPanel = std::make_shared<PortPanel>(this, MSComm1, &PortOffen, m_einrichtung.comPort,
                                                  m_einrichtung.iniSchluessel, m_einrichtung.port,
                                                  [this](int i) { return Meldung(i); }, m_einrichtung.portPolitik);
    return *m_portPanel;
}

void Geraetefenster::SucheCOMPorts() { Anschluss().SucheCOMPorts(); }
void Geraetefenster::Combo1_Click() { Anschluss().Combo1_Click(); }
void Geraetefenster::Command1_Click() { Anschluss().Command1_Click(); }
void Geraetefenster::Command2_Click() { Anschluss().Command2_Click(); }
void Geraetefenster::Command6_Click() { Anschluss().Command6_Click(); }
void Geraetefenster::Command8_Click() { Anschluss().Command8_Click(); }

void Geraetefenster::Form_Unload(int& Cancel)
{
    (void)Cancel; // the unloading always goes on
    // Set only by uebernehmeVariablen; a window that never called it keeps nothing.
    if (m_variablenBehalten)
        m_variablenBehalten();
    // Creates the panel here if it was never used, so closing always goes through it.
    Anschluss().Form_Unload();
}

void Geraetefenster::zentrieren()
{
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void Geraetefenster::ordneTabfolge()
{
    const QWidget* status = Statuslabel();
    // The status label's x position splits the page area from the right column; without a label
    // the whole width is page.
    ctl::tabfolgeNachLage(this, status ? status->mapTo(this, QPoint()).x() : width());
}

void Geraetefenster::showEvent(QShowEvent* e)
{
    // Captions fitted first: the keyboard order reads the fitted places.
    ctl::einpassen(this);
    ordneTabfolge();
    plat::Form::showEvent(e);
}

void Geraetefenster::ZeigeSupportbild(const QString& datei)
{
    QString aufruf;
    // On failure nothing is logged; on success the log starts afresh only when Grund::WebAktiv is
    // set.
    if (!ZeigeSupportDatei(datei, 0, aufruf))
        return;
    Statusfenster().SetDataStatusfenster(Grund::WebAktiv, aufruf, QByteArray());
}

void Geraetefenster::ZeigeHandbuch(const QString& datei)
{
    QString aufruf;
    ZeigeSupportDatei(datei, 0, aufruf);
    // Logged even when opening failed, always starting the log afresh.
    Statusfenster().SetDataStatusfenster(true, aufruf, QByteArray());
}

void Geraetefenster::fensterform(const QString& name, int breiteTw, int hoeheTw)
{
    setObjectName(name);
    setFont(ctl::fensterSchrift());
    plat::sizeTw(this, breiteTw, hoeheTw);
    // Fixes the size that sizeTw just set from twips.
    setFixedSize(size());
}

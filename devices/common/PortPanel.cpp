/*
 * Lets a device window pick and open its serial port. SucheCOMPorts probes COM2 to COM12 by
 * opening and closing each, fills Combo1 with COM1 plus those that open, and preselects the port
 * saved under the window's key in the COMPORT section. The Command handlers connect, disconnect
 * and close through the window's open flag and port number, which are held by pointer, and
 * setzeZustand switches the window's widget groups.
 */
#include "devices/common/PortPanel.h"

#include "app/core/Disk.h"
#include "app/core/System.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"

#include <QComboBox>
#include <QWidget>

namespace {
const QString Sektion = QStringLiteral("COMPORT");

std::optional<int> ganzeZahl(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}
} // namespace

PortPanel::PortPanel(plat::Form* fenster, plat::SerialControl* port, bool* portOffen, short* comPort,
                     const QString& iniSchluessel, Steuerung steuerung, std::function<QString(int)> meldung)
    : m_fenster(fenster),
      m_port(port),
      m_portOffen(portOffen),
      m_comPort(comPort),
      m_schluessel(iniSchluessel),
      m_st(std::move(steuerung)),
      m_meldung(std::move(meldung))
{
}

std::optional<int> PortPanel::Portnummer(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    // Only the last one or two characters count: "COM12" gives 12 and "COM3" gives 3, while "COM"
    // gives "M" and therefore no number.
    return ganzeZahl(name.size() >= 5 ? name.right(2) : name.right(1));
}

void PortPanel::setzeZustand(bool verbunden)
{
    for (QWidget* w : m_st.getrenntAktiv)
        if (w)
            w->setEnabled(!verbunden);
    for (QWidget* w : m_st.verbundenAktiv)
        if (w)
            w->setEnabled(verbunden);
    // beimTrennenAus widgets are only ever disabled here, never enabled again.
    if (!verbunden)
        for (QWidget* w : m_st.beimTrennenAus)
            if (w)
                w->setEnabled(false);
}

void PortPanel::SucheCOMPorts()
{
    QComboBox* combo = m_st.Combo1;
    plat::clearCombo(combo);
    plat::addItem(combo, QStringLiteral("COM1"));
    for (int n = 2; n <= 12; ++n) {
        m_port->setCommPort(n);
        m_port->setSettings(QString::fromLatin1(Einstellungen));
        m_port->setInputLen(0);
        // A port is listed only if the open call succeeds and the port then reports itself open;
        // it is closed again either way.
        if (m_port->setPortOpen(true) && m_port->portOpen())
            plat::addItem(combo, QStringLiteral("COM%1").arg(n));
        m_port->setPortOpen(false);
    }
    QString wert;
    std::optional<int> gespeichert;
    if (LeseIniWert(Sektion, m_schluessel, wert))
        gespeichert = ganzeZahl(wert);
    if (gespeichert) {
        m_port->setCommPort(*gespeichert);
        m_port->setSettings(QString::fromLatin1(Einstellungen));
        m_port->setInputLen(0);
        // If the saved port does not open, the combo's text is left as it is.
        if (m_port->setPortOpen(true) && m_port->portOpen())
            plat::setComboText(combo, QStringLiteral("COM") + wert);
        m_port->setPortOpen(false);
    } else {
        // Missing, empty or not a number: the default port.
        plat::setComboText(combo, QStringLiteral("COM2"));
        // Storing "2" means the next scan finds a saved value.
        SchreibeIniWert(Sektion, m_schluessel, QStringLiteral("2"));
    }
    plat::DoEvents();
}

void PortPanel::Combo1_Click()
{
    const std::optional<int> n = Portnummer(m_st.Combo1->currentText());
    if (!n)
        return;
    *m_comPort = short(*n);
    SchreibeIniWert(Sektion, m_schluessel, QString::number(*m_comPort));
}

void PortPanel::Command2_Click()
{
    // Already connected: the button does nothing.
    if (*m_portOffen)
        return;
    const QString text = m_st.Combo1->currentText();
    if (text.isEmpty()) {
        ZeigeMeldung(m_meldung(2));
        return;
    }
    const std::optional<int> n = Portnummer(text);
    bool offen = false;
    if (n) {
        *m_comPort = short(*n);
        m_port->setCommPort(*m_comPort);
        offen = m_port->setSettings(QString::fromLatin1(Einstellungen));
        m_port->setInputLen(0);
        // The port counts as open only if both setSettings and setPortOpen succeed; a name with no
        // readable number skips both and fails.
        offen = offen && m_port->setPortOpen(true);
    }
    if (!offen) {
        *m_portOffen = false;
        ZeigeMeldung(m_meldung(3));
        return;
    }
    plat::DoEvents();
    // Widgets are switched before the shared flag is set to open.
    setzeZustand(true);
    *m_portOffen = true;
}

// Disconnects if needed, then stores the combo's port even when nothing was open.
void PortPanel::Command6_Click()
{
    if (*m_portOffen) {
        m_port->setPortOpen(false);
        *m_portOffen = false;
        setzeZustand(false);
    }
    const std::optional<int> n = Portnummer(m_st.Combo1->currentText());
    if (!n)
        return; // nothing sensible to store
    *m_comPort = short(*n);
    SchreibeIniWert(Sektion, m_schluessel, QString::number(*m_comPort));
}

void PortPanel::Command1_Click()
{
    if (*m_portOffen)
        m_port->setPortOpen(false);
    // m_fenster may be null; then only the port is closed.
    if (m_fenster)
        m_fenster->Unload();
}

void PortPanel::Form_Unload()
{
    if (*m_portOffen && m_port->portOpen())
        m_port->setPortOpen(false);
}

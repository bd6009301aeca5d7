/*
 * Drives a device window's port frame through the window's PortOffen flag and shared port number,
 * both held by pointer. The port search probes COM2 to COM12 by opening and closing each one, then
 * preselects the number stored in section "COMPORT". Connect reads the number from the list text,
 * opens the port with the fixed settings, then switches the enabled states and the flag.
 * Disconnect closes the port. "Abbruch" stores the number of the last connect attempt as Politik
 * says and unloads the window. Politik decides whether a choice in the list or Disconnect also
 * writes the number to the INI file.
 */
#include "devices/chassis/PortPanel.h"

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

// Blanks around the text are dropped first: " 7 " gives 7, while "7a" or "" give nothing.
std::optional<int> ganzeZahl(const QString& text)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return n;
}

// Only ASCII digits count, so a blank or a sign fails; that is why Portnummer trims before it
// calls this.
bool nurZiffern(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// Null entries in a list are skipped.
void setzeAktiv(const QList<QWidget*>& liste, bool aktiv)
{
    for (QWidget* w : liste)
        if (w)
            w->setEnabled(aktiv);
}
} // namespace

PortPanel::PortPanel(plat::Form* fenster, plat::SerialControl* port, bool* portOffen, short* comPort,
                     const QString& iniSchluessel, Steuerung steuerung, std::function<QString(int)> meldung)
    : PortPanel(fenster, port, portOffen, comPort, iniSchluessel, std::move(steuerung), std::move(meldung),
                Politik{})
{
}

PortPanel::PortPanel(plat::Form* fenster, plat::SerialControl* port, bool* portOffen, short* comPort,
                     const QString& iniSchluessel, Steuerung steuerung, std::function<QString(int)> meldung,
                     Politik politik)
    : m_fenster(fenster),
      m_port(port),
      m_portOffen(portOffen),
      m_comPort(comPort),
      m_schluessel(iniSchluessel),
      m_st(std::move(steuerung)),
      m_meldung(std::move(meldung)),
      m_politik(std::move(politik))
{
}

std::optional<int> PortPanel::Portnummer(const QString& name)
{
    // A typed number means that port: "12" is port 12, not the 2 that its
    // last character alone would give.
    const QString getippt = name.trimmed();
    if (nurZiffern(getippt))
        return ganzeZahl(getippt);
    if (name.isEmpty())
        return std::nullopt;
    // The name is not trimmed here: "COM1 " has 5 characters, so it gives "1 ", which ganzeZahl
    // reads as 1.
    return ganzeZahl(name.size() >= 5 ? name.right(2) : name.right(1));
}

// The calls run in this order, so a widget in both verbundenAktiv and beimVerbindenAus ends up
// disabled on connect.
void PortPanel::setzeZustand(bool verbunden)
{
    setzeAktiv(m_st.getrenntAktiv, !verbunden);
    setzeAktiv(m_st.verbundenAktiv, verbunden);
    setzeAktiv(m_st.bleibtNachTrennen, verbunden);
    if (verbunden)
        setzeAktiv(m_st.beimVerbindenAus, false);
    else
        setzeAktiv(m_st.beimTrennenAus, false);
}

void PortPanel::speichere(const QString& schluessel, int nummer)
{
    // The number is written as decimal text, which ganzeZahl reads back at the next search.
    SchreibeIniWert(Sektion, schluessel, QString::number(nummer));
}

void PortPanel::SucheCOMPorts()
{
    QComboBox* combo = m_st.Combo1;
    plat::clearCombo(combo);
    plat::addItem(combo, QStringLiteral("COM1"));
    // COM1 is always listed without a probe. Each probe closes its port again, so the control ends
    // closed but keeps the last number probed.
    for (int n = 2; n <= 12; ++n) {
        m_port->setCommPort(n);
        m_port->setSettings(QString::fromLatin1(Einstellungen));
        m_port->setInputLen(0);
        if (m_port->setPortOpen(true) && m_port->portOpen())
            plat::addItem(combo, QStringLiteral("COM%1").arg(n));
        m_port->setPortOpen(false);
    }
    QString wert;
    const bool vorhanden = LeseIniWert(Sektion, m_schluessel, wert);
    std::optional<int> gespeichert;
    if (vorhanden)
        gespeichert = ganzeZahl(wert);
    // Under TextLeer, a stored value that is no number leaves the list text empty and writes
    // nothing.
    if (vorhanden && !gespeichert && m_politik.ohneNummer == Politik::OhneNummer::TextLeer) {
        // A value that names no port: nothing is preselected, nothing written.
    } else if (gespeichert) {
        m_port->setCommPort(*gespeichert);
        m_port->setSettings(QString::fromLatin1(Einstellungen));
        m_port->setInputLen(0);
        // The stored port is shown only if it opens now; otherwise the cleared list text stays.
        if (m_port->setPortOpen(true) && m_port->portOpen())
            plat::setComboText(combo, QStringLiteral("COM") + wert);
        m_port->setPortOpen(false);
    } else {
        // Missing, empty or not a number: the default port.
        plat::setComboText(combo, QStringLiteral("COM2"));
        // Writing 2 means the next search finds the key and probes COM2.
        speichere(m_schluessel, 2);
    }
    plat::DoEvents();
}

void PortPanel::Combo1_Click()
{
    // Under NurBeiAbbruch, a choice in the list changes neither the shared number nor the INI
    // file.
    if (m_politik.speichern != Politik::Speichern::BeiAuswahlUndTrennen)
        return; // the choice alone stores nothing
    const std::optional<int> n = Portnummer(m_st.Combo1->currentText());
    if (!n)
        return;
    *m_comPort = short(*n);
    speichere(m_schluessel, *m_comPort);
}

void PortPanel::Command2_Click()
{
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
        // If setSettings fails, the short-circuit skips opening the port.
        offen = offen && m_port->setPortOpen(true);
    }
    if (!offen) {
        *m_portOffen = false;
        ZeigeMeldung(m_meldung(3));
        return;
    }
    plat::DoEvents();
    // The enabled states and the flag change only after a successful open.
    setzeZustand(true);
    *m_portOffen = true;
}

void PortPanel::Command6_Click()
{
    if (*m_portOffen) {
        // Unlike setzeZustand(false), this leaves bleibtNachTrennen and beimVerbindenAus as they
        // are.
        m_port->setPortOpen(false);
        *m_portOffen = false;
        // The disconnected state; what stays enabled after a connection stays.
        setzeAktiv(m_st.getrenntAktiv, true);
        setzeAktiv(m_st.verbundenAktiv, false);
        setzeAktiv(m_st.beimTrennenAus, false);
    }
    // The number is stored even when no port was open.
    if (m_politik.speichern != Politik::Speichern::BeiAuswahlUndTrennen)
        return; // Disconnect stores nothing
    const std::optional<int> n = Portnummer(m_st.Combo1->currentText());
    if (!n)
        return; // nothing sensible to store
    *m_comPort = short(*n);
    speichere(m_schluessel, *m_comPort);
}

void PortPanel::Command1_Click()
{
    // The flag is not cleared here; Form_Unload also checks portOpen(), so the port is not closed
    // a second time.
    if (*m_portOffen)
        m_port->setPortOpen(false);
    // Where the window stores its port on "Abbruch": the number of the last
    // connect attempt, whether the port was open or not. Before any attempt
    // the number is 0, which names no port: the stored value is then kept
    // rather than overwritten by 0.
    const int nummer = *m_comPort;
    if (nummer > 0) {
        if (m_politik.speichern == Politik::Speichern::NurBeiAbbruch)
            speichere(m_schluessel, nummer);
        // The extra key is written under either storage rule.
        if (!m_politik.abbruchSchluessel.isEmpty())
            speichere(m_politik.abbruchSchluessel, nummer);
    }
    if (m_fenster)
        m_fenster->Unload();
}

void PortPanel::Form_Unload()
{
    // The port is closed only when both the window's flag and the control say it is open.
    if (*m_portOffen && m_port->portOpen())
        m_port->setPortOpen(false);
}

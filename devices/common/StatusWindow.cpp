#include "devices/common/StatusWindow.h"

#include "platform/Clock.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

// A chain logs a line after every frame and lets the window system run, so a
// label repainted for each line would spend more time painting its growing
// log than the line needs for the bytes. The label is painted at most every
// Malabstand milliseconds; a change in between is painted when that time is
// up. The text itself is always current.
constexpr qint64 Malabstand = 40;

void setzeText(QLabel* label, const QString& text, qint64& letztesMalen)
{
    const qint64 jetzt = plat::clock().monotonicMs();
    if (!label->updatesEnabled()) {
        label->setText(text); // painted when the pending time is up
        return;
    }
    const qint64 seit = jetzt - letztesMalen;
    if (seit >= Malabstand) {
        letztesMalen = jetzt;
        label->setText(text);
        return;
    }
    label->setUpdatesEnabled(false);
    label->setText(text);
    letztesMalen = jetzt + (Malabstand - seit); // when the pending paint comes
    QPointer<QLabel> l(label);
    QTimer::singleShot(int(Malabstand - seit), label, [l] {
        if (l)
            l->setUpdatesEnabled(true); // repaints the whole label
    });
}

} // namespace

StatusWindow::StatusWindow(QLabel* label, std::function<QString()> ueberschrift, Form form)
    : StatusWindow(label, std::move(ueberschrift), [form] {
          Gestalt g;
          g.form = form;
          return g;
      }())
{
}

StatusWindow::StatusWindow(QLabel* label, std::function<QString()> ueberschrift, Gestalt gestalt)
    : m_label(label), m_ueberschrift(std::move(ueberschrift)), m_gestalt(std::move(gestalt))
{
    if (m_label)
        m_label->setTextFormat(Qt::PlainText);
}

QString StatusWindow::teileBeschriftung(const QString& text)
{
    QString rest = text;
    QString out;
    for (int i = 0; i < 4 && rest.size() > 25; ++i) {
        out += rest.left(25) + QLatin1Char(' ');
        rest = rest.mid(25);
    }
    return out + rest;
}

QString StatusWindow::hexBytes(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size() * 5);
    for (const char c : bytes)
        out += QString::asprintf("0x%02X ", unsigned(static_cast<unsigned char>(c)));
    return out;
}

void StatusWindow::SetDataStatusfenster(bool Loeschen, const QString& LabelStr, const QByteArray& ReceiveStr)
{
    const Gestalt& g = m_gestalt;
    const bool frisch = Loeschen || g.form == Form::Ersetzen;
    QString zeile;
    if (g.fuehrendesLeerzeichen)
        zeile += QLatin1Char(' ');
    switch (g.kopf) {
    case Gestalt::Kopf::JedeZeile:
        if (m_ueberschrift)
            zeile += m_ueberschrift();
        break;
    case Gestalt::Kopf::NurBeimLoeschen:
        if (frisch && m_ueberschrift)
            zeile += m_ueberschrift();
        break;
    case Gestalt::Kopf::Fest:
        zeile += g.festerKopf;
        break;
    }
    if (g.beschriftung)
        zeile += (g.teilen ? teileBeschriftung(LabelStr) : LabelStr) + QStringLiteral("   ");
    zeile += hexBytes(ReceiveStr);
    if (m_label)
        setzeText(m_label, (frisch ? QString() : m_label->text()) + zeile, m_letztesMalen);
    plat::DoEvents();
}

void StatusWindow::AddDataStatusfenster(const QByteArray& ReceiveStr)
{
    if (m_label)
        setzeText(m_label, m_label->text() + hexBytes(ReceiveStr), m_letztesMalen);
    plat::DoEvents();
}

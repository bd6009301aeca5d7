#include "devices/common/StatusWindow.h"

#include "platform/Clock.h"

#include <QLabel>

StatusWindow::StatusWindow(QLabel* label, std::function<QString()> ueberschrift, Form form)
    : m_label(label), m_ueberschrift(std::move(ueberschrift)), m_form(form)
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
    const QString zeile = (m_ueberschrift ? m_ueberschrift() : QString()) + teileBeschriftung(LabelStr)
                          + QStringLiteral("   ") + hexBytes(ReceiveStr);
    const bool frisch = Loeschen || m_form == Form::Ersetzen;
    if (m_label)
        m_label->setText((frisch ? QString() : m_label->text()) + QLatin1Char(' ') + zeile);
    plat::DoEvents();
}

void StatusWindow::AddDataStatusfenster(const QByteArray& ReceiveStr)
{
    if (m_label)
        m_label->setText(m_label->text() + hexBytes(ReceiveStr));
    plat::DoEvents();
}

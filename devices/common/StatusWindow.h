#pragma once
// The status window of a device window: a label whose caption logs the frames
// exchanged with the device. Each status line is one blank, the window's
// heading (its message 0), the caption split after every 25 characters (at
// most four times, only where more characters follow), three blanks and the
// bytes as "0xHH ".
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>

class QLabel;

class StatusWindow {
public:
    enum class Form {
        Anhaengen, // a line is appended unless it starts afresh (Loeschen)
        Ersetzen,  // every line replaces the whole log (older windows)
    };

    // label: the status label. ueberschrift: the window's message 0, read at
    // each call so that a language switch applies.
    StatusWindow(QLabel* label, std::function<QString()> ueberschrift, Form form = Form::Anhaengen);

    void SetDataStatusfenster(bool Loeschen, const QString& LabelStr, const QByteArray& ReceiveStr);
    void AddDataStatusfenster(const QByteArray& ReceiveStr);

    QLabel* label() const { return m_label; }

    // The caption with a blank after characters 25, 50, 75 and 100 where more follow.
    static QString teileBeschriftung(const QString& text);
    // "0xHH " for every byte.
    static QString hexBytes(const QByteArray& bytes);

private:
    QLabel* m_label;
    std::function<QString()> m_ueberschrift;
    Form m_form;
    qint64 m_letztesMalen = -1000000; // when the label was last painted (monotonic ms)
};

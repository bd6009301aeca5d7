#pragma once
// The status window of a device window: a label whose caption logs the frames
// exchanged with the device. In its usual form each status line is one blank,
// the window's heading (its message 0), the caption split after every 25
// characters (at most four times, only where more characters follow), three
// blanks and the bytes as "0xHH ", appended to the log. The windows that log
// differently describe their form as a Gestalt.
#include <QByteArray>
#include <QPointer>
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

    // The form of a status line; the defaults are the usual form above.
    struct Gestalt {
        enum class Kopf {
            JedeZeile,       // the window's heading in every line
            NurBeimLoeschen, // the heading only in a line that starts the log afresh
            Fest,            // the fixed text festerKopf in every line
        };
        Form form = Form::Anhaengen;
        Kopf kopf = Kopf::JedeZeile;
        QString festerKopf;                // the heading with Kopf::Fest
        bool fuehrendesLeerzeichen = true; // a blank before each line
        bool teilen = true;                // the caption split after every 25 characters
        bool beschriftung = true;          // the caption and three blanks (false: heading and bytes only)
    };

    // label: the status label. ueberschrift: the window's message 0, read at
    // each call so that a language switch applies.
    StatusWindow(QLabel* label, std::function<QString()> ueberschrift, Form form = Form::Anhaengen);
    // The same with the window's own line form.
    StatusWindow(QLabel* label, std::function<QString()> ueberschrift, Gestalt gestalt);
    ~StatusWindow();
    StatusWindow(const StatusWindow&) = delete;
    StatusWindow& operator=(const StatusWindow&) = delete;

    void SetDataStatusfenster(bool Loeschen, const QString& LabelStr, const QByteArray& ReceiveStr);
    void AddDataStatusfenster(const QByteArray& ReceiveStr);

    QLabel* label() const { return m_label; }

    const Gestalt& gestalt() const { return m_gestalt; }

    // The caption with a blank after characters 25, 50, 75 and 100 where more follow.
    static QString teileBeschriftung(const QString& text);
    // "0xHH " for every byte.
    static QString hexBytes(const QByteArray& bytes);

private:
    class Malen;
    // Sets the label's text; paints it sparingly (see StatusWindow.cpp).
    void setzeText(const QString& text);

    QLabel* m_label;
    std::function<QString()> m_ueberschrift;
    Gestalt m_gestalt;
    QPointer<Malen> m_malen; // belongs to the label
};

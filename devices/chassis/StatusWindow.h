#pragma once
// The status window of a device window: a view whose text logs the frames
// exchanged with the device. In its usual form each status line is one blank,
// the window's heading (its message 0), the caption split after every 25
// characters (at most four times, only where more characters follow), three
// blanks and the bytes as "0xHH ", appended to the log. The windows that log
// differently describe their form as a Gestalt.
#include "devices/exchange/Statusprotokoll.h"

#include <QByteArray>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QString>
#include <QTimer>
#include <QtGlobal>
#include <functional>

// The view of a status log: read-only, wrapped within its width, its newest
// line always at the bottom edge after a change, scrollable back, its text
// selectable and copyable. text() is the log exactly as it was built; the
// view shows it at most every Malabstand milliseconds (a chain logs a line
// after every frame, and laying out a growing log for each line would cost
// more than the line's bytes take on the wire). The last state is shown when
// that time is up.
//
// A chain logs a line between the device's reply and its next frame; that
// line is taken with vormerken() and laid out and painted only from the
// event loop (the view's timer), mostly while the chain waits for the
// device's answer to that frame, so the frame is not held up by the view.
//
// A log grows by a line after every frame, mostly as one paragraph; laying
// out the whole paragraph again for every showing would cost more as the
// log grows. So the view closes the lines that can no longer change (all but
// the last line of the last paragraph) into a paragraph of their own, cut
// where the view wraps them anyway, and lays out only the open end. Such a
// cut is no line end of the log: copying leaves it out, and so does what
// assistive technology reads of the view (its offsets are those of the log),
// and when the width the view wraps at changes the log is laid out afresh.
class Statusanzeige : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr qint64 Malabstand = 80;
    // The state of a paragraph of the view that ends at one of its cuts, not
    // at a line end of the log.
    static constexpr int Schnitt = 1;

    explicit Statusanzeige(QWidget* parent = nullptr);
    const QString& text() const { return m_text; }
    // The new text, shown at once when the last showing is Malabstand ago.
    void setText(const QString& text);
    // The new text, shown from the event loop (at the earliest Malabstand
    // after the last showing), never inside this call.
    void vormerken(const QString& text);
    // Empties the log (the view's own clear() would leave text() as it was).
    void clear() { setText(QString()); }
    // What the view shows at the moment (the text as last laid out).
    const QString& gezeigterText() const { return m_gezeigt; }
    // True while the newest line lies inside the visible area.
    bool endeSichtbar() const;
    // The text between two positions of the view's document as the log holds
    // it: the cuts left out, every other paragraph end one line end. Copying
    // gives it, and so does what assistive technology reads.
    QString protokollZwischen(int von, int bis) const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Every font the view gets is drawn without shaping where its script
    // needs none: a log of Latin letters, digits and "0xHH" in a fixed-pitch
    // font looks exactly the same, and laying out and painting it costs a
    // fraction (shaping the whole log again for every line logged would cost
    // more than the line's bytes take on the wire).
    void changeEvent(QEvent* e) override;
    // The selection as the log holds it: the view's cuts left out.
    QMimeData* createMimeDataFromSelection() const override;
    // The caret passes a cut as it passes a wrap (one step), and a third
    // click selects the whole paragraph of the log.
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    // Shows the text when Malabstand has passed since the last showing and
    // sofortErlaubt, else arms the timer for the rest of that time.
    void nachAbstand(bool sofortErlaubt);
    void ohneFormung();
    void zeigen();
    void zumEnde();
    // Closes the finished lines of the last paragraph (see above).
    void schliessen();
    // The shown text laid out afresh, when the view's cuts no longer lie
    // where it wraps.
    void neuAufbauen();
    bool schnitteVeraltet() const;

    QString m_text;
    QString m_gezeigt;
    QTimer m_zeitgeber;
    qint64 m_letztesZeigen = -1000000; // monotonic ms
    qint64 m_doppelklick = -1000000; // monotonic ms of the last double click
    bool m_imZeigen = false;
    bool m_geschnitten = false;   // the view holds cuts of its own
    int m_schnittBreite = -1;     // the width they were made at
};

class StatusWindow final : public Statusprotokoll {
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

    // anzeige: the status view. ueberschrift: the window's message 0, read at
    // each call so that a language switch applies.
    StatusWindow(Statusanzeige* anzeige, std::function<QString()> ueberschrift, Form form = Form::Anhaengen);
    // The same with the window's own line form.
    StatusWindow(Statusanzeige* anzeige, std::function<QString()> ueberschrift, Gestalt gestalt);
    StatusWindow(const StatusWindow&) = delete;
    StatusWindow& operator=(const StatusWindow&) = delete;

    void SetDataStatusfenster(bool Loeschen, const QString& LabelStr, const QByteArray& ReceiveStr) override;
    void AddDataStatusfenster(const QByteArray& ReceiveStr);

    Statusanzeige* anzeige() const { return m_anzeige; }

    const Gestalt& gestalt() const { return m_gestalt; }

    // The caption with a blank after characters 25, 50, 75 and 100 where more follow.
    static QString teileBeschriftung(const QString& text);
    // "0xHH " for every byte.
    static QString hexBytes(const QByteArray& bytes);

private:
    Statusanzeige* m_anzeige;
    std::function<QString()> m_ueberschrift;
    Gestalt m_gestalt;
};

#include "devices/common/StatusWindow.h"

#include "platform/Clock.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <vector>

// A chain logs a line after every frame and lets the window system run, so a
// label repainted for each line would spend more time painting its growing
// log than the line needs for the bytes. The label is painted at most every
// Malabstand milliseconds; a change in between is painted when that time is
// up. The text itself is always current.
//
// The label shows its text from the top, wrapped; once the log runs past its
// bottom, an appended line changes nothing the user sees, while painting it
// lays out the whole log again. Such lines are painted only when the log has
// been quiet for Malabstand (at the latest Hoechstaufschub after the first of
// them), so a long chain paints its long log about once a second instead of
// 12 times, and the last state is still painted right after the chain.
class StatusWindow::Malen : public QObject {
public:
    static constexpr qint64 Malabstand = 80;
    static constexpr qint64 Hoechstaufschub = 1000;

    explicit Malen(QLabel* label) : QObject(label), m_label(label)
    {
        m_zeitgeber.setSingleShot(true);
        QObject::connect(&m_zeitgeber, &QTimer::timeout, this, [this] { freigeben(); });
        label->installEventFilter(this);
    }

    void setzeText(const QString& text)
    {
        const qint64 jetzt = plat::clock().monotonicMs();
        const QString alt = m_label->text();
        const bool unsichtbar = text.startsWith(alt) && ueberlaeuft(alt);
        if (!m_label->updatesEnabled()) {
            m_label->setText(text); // painted when the pending time is up
            if (!m_gesperrt)
                return; // disabled elsewhere: painted when that ends
            if (unsichtbar && m_aufschubSeit >= 0) {
                aufschieben(jetzt);
            } else if (!unsichtbar) {
                m_aufschubSeit = -1;
                if (m_faellig > m_letztesMalen + Malabstand)
                    faelligUm(qMax(jetzt, m_letztesMalen + Malabstand), jetzt);
            }
            return;
        }
        const qint64 seit = jetzt - m_letztesMalen;
        if (!unsichtbar && seit >= Malabstand) {
            m_letztesMalen = jetzt;
            m_label->setText(text);
            return;
        }
        m_label->setUpdatesEnabled(false);
        m_gesperrt = true;
        m_label->setText(text);
        if (unsichtbar) {
            m_aufschubSeit = jetzt;
            aufschieben(jetzt);
        } else {
            m_aufschubSeit = -1;
            faelligUm(m_letztesMalen + Malabstand, jetzt);
        }
    }

    // Paints what waits now (the status window goes away).
    void abschliessen()
    {
        if (m_gesperrt)
            freigeben();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // Whatever else makes the label paint again paints it at once.
        switch (e->type()) {
        case QEvent::Resize:
            m_voll = QString();
            m_gezaehlt = QString();
            if (m_gesperrt)
                freigeben();
            break;
        case QEvent::Show:
        case QEvent::FontChange:
            m_zeichenbreite.clear();
            m_gezaehlt = QString();
            m_voll = QString();
            if (m_gesperrt)
                freigeben();
            break;
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
            if (m_gesperrt)
                freigeben();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Unseen lines are painted when the log has been quiet for Malabstand,
    // at the latest Hoechstaufschub after the first of them.
    void aufschieben(qint64 jetzt)
    {
        faelligUm(qMin(jetzt + Malabstand, m_aufschubSeit + Hoechstaufschub), jetzt);
    }
    void faelligUm(qint64 faellig, qint64 jetzt)
    {
        m_faellig = faellig;
        m_zeitgeber.start(int(qMax<qint64>(0, faellig - jetzt)));
    }
    void freigeben()
    {
        m_zeitgeber.stop();
        m_gesperrt = false;
        m_aufschubSeit = -1;
        m_letztesMalen = plat::clock().monotonicMs();
        m_label->setUpdatesEnabled(true); // repaints the whole label
    }

    // True when the label, wrapped from its top, surely shows none of the
    // last line of text: then text appended to it shows nothing new (the
    // lines above the last one stay as they are). Two counts of lines that
    // never exceed what the label lays out, kept up as the log grows, so a
    // line costs only its own characters:
    //   - a line holds at most the contents width of glyphs plus the run of
    //     blanks that may end it unseen (a tenth off for kerning where the
    //     font is not of fixed pitch);
    //   - in a font of fixed pitch, the lines wrapped greedily into as many
    //     cells as the contents width holds, breaking wherever a blank or any
    //     character but a letter or digit allows (Qt breaks at no more places).
    // A line is spared, and the smaller of the font's line heights is taken.
    // The answer for a text holds for every text that begins with it.
    bool ueberlaeuft(const QString& text)
    {
        if (!m_label->wordWrap() || m_label->textFormat() != Qt::PlainText
            || m_label->alignment() != (Qt::AlignLeft | Qt::AlignTop))
            return false;
        if (!m_voll.isEmpty() && text.startsWith(m_voll))
            return true;
        const QRect cr = m_label->contentsRect();
        const QFontMetrics fm = m_label->fontMetrics();
        const int zeilenhoehe = qMin(fm.height(), fm.lineSpacing()) - 1;
        if (cr.width() <= 0 || zeilenhoehe <= 0)
            return false;
        if (m_zeichenbreite.empty()) {
            const QFontMetricsF fmf(m_label->font(), m_label);
            m_zeichenbreite.resize(256);
            m_teilung = fmf.horizontalAdvance(QLatin1Char('x'));
            m_festeBreite = m_teilung > 0;
            for (int c = 0; c < 256; ++c) {
                m_zeichenbreite[size_t(c)] = fm.horizontalAdvance(QChar(c));
                if (QChar(c).isPrint() && qAbs(fmf.horizontalAdvance(QChar(c)) - m_teilung) > 0.001)
                    m_festeBreite = false;
            }
        }
        if (m_gezaehlt.isNull() || !text.startsWith(m_gezaehlt)) {
            m_gezaehlt = QString();
            m_breite = m_leerlauf = m_laengsterLeerlauf = 0;
            m_zellen = {};
        }
        const int zellenProZeile = m_festeBreite ? int((cr.width() + 1) / m_teilung) : 0;
        for (qsizetype i = m_gezaehlt.size(); i < text.size(); ++i) {
            const QChar c = text.at(i);
            const bool latin1 = c.unicode() < 256;
            const int b = latin1 ? m_zeichenbreite[c.unicode()] : fm.horizontalAdvance(c);
            m_breite += b;
            if (c.isSpace()) {
                m_leerlauf += b;
                m_laengsterLeerlauf = qMax(m_laengsterLeerlauf, m_leerlauf);
            } else {
                m_leerlauf = 0;
            }
            m_zellen.fuege(c, latin1 && (c == QLatin1Char(' ') || c.isPrint()), zellenProZeile);
        }
        m_gezaehlt = text;
        qint64 zeilen = (m_festeBreite ? m_breite : m_breite * 9 / 10) / (qint64(cr.width()) + m_laengsterLeerlauf);
        if (m_festeBreite && m_zellen.gueltig)
            zeilen = qMax(zeilen, m_zellen.zeilen + (m_zellen.laenge > 0 ? 1 : 0));
        if ((zeilen - 2) * zeilenhoehe < cr.height())
            return false;
        m_voll = text;
        return true;
    }

    // Greedy wrapping into cells of a fixed pitch.
    struct Zellen {
        qint64 zeilen = 0;     // lines ended
        int laenge = 0;        // cells of the present line, blanks at its end included
        int bruch = 0;         // cells before its last place to break (0: none)
        bool wortVorher = false;
        bool gueltig = true;   // every character so far was a printable Latin-1 one
        void fuege(QChar c, bool druckbar, int proZeile)
        {
            if (!gueltig || proZeile <= 0 || !druckbar) {
                gueltig = false;
                return;
            }
            if (c == QLatin1Char(' ')) {
                // Blanks may hang past the end of a line; a break may follow.
                bruch = ++laenge;
                wortVorher = false;
                return;
            }
            const bool wort = c.isLetterOrNumber();
            if (laenge > 0 && !(wort && wortVorher))
                bruch = laenge;
            ++laenge;
            wortVorher = wort;
            if (laenge > proZeile && bruch > 0) {
                ++zeilen;
                laenge -= bruch;
                bruch = 0;
            }
        }
    };

    QLabel* m_label;
    QTimer m_zeitgeber;
    bool m_gesperrt = false;         // updates disabled here until the timer runs out
    qint64 m_letztesMalen = -1000000; // when the label was last painted (monotonic ms)
    qint64 m_faellig = 0;             // when the pending paint comes
    qint64 m_aufschubSeit = -1;       // since when unseen lines wait (-1: none wait)
    QString m_voll;                   // a text known to run past the label's bottom
    QString m_gezaehlt;               // the text whose glyph widths m_breite sums
    qint64 m_breite = 0;
    qint64 m_leerlauf = 0;            // width of the blanks at its end
    qint64 m_laengsterLeerlauf = 0;   // of its widest run of blanks
    std::vector<int> m_zeichenbreite; // by Latin-1 code; empty: to be measured
    bool m_festeBreite = false;       // every printable Latin-1 character is m_teilung wide
    qreal m_teilung = 0;
    Zellen m_zellen;                  // of m_gezaehlt
};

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
    if (m_label) {
        m_label->setTextFormat(Qt::PlainText);
        m_malen = new Malen(m_label);
    }
}

StatusWindow::~StatusWindow()
{
    if (m_malen) {
        m_malen->abschliessen();
        delete m_malen.data();
    }
}

void StatusWindow::setzeText(const QString& text)
{
    if (m_malen)
        m_malen->setzeText(text);
    else if (m_label)
        m_label->setText(text);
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
    static const char ziffern[] = "0123456789ABCDEF";
    QString out(bytes.size() * 5, Qt::Uninitialized);
    QChar* z = out.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *z++ = QLatin1Char('0');
        *z++ = QLatin1Char('x');
        *z++ = QLatin1Char(ziffern[b >> 4]);
        *z++ = QLatin1Char(ziffern[b & 0x0F]);
        *z++ = QLatin1Char(' ');
    }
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
        setzeText((frisch ? QString() : m_label->text()) + zeile);
    plat::DoEvents();
}

void StatusWindow::AddDataStatusfenster(const QByteArray& ReceiveStr)
{
    if (m_label)
        setzeText(m_label->text() + hexBytes(ReceiveStr));
    plat::DoEvents();
}

#pragma once
// Status views as the tests of the status log and of what assistive
// technology reads of it set them up: in a window, with a long log logged as
// the chains log it, and a plain text view beside them.
#include "devices/chassis/StatusWindow.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QWidget>

#include "platform/Clock.h"
#include "platform/Twips.h"

#include <gtest/gtest.h>

// The view's text between two positions of its document as copying gives
// it; the text stays selected in the view.
inline QString kopiert(Statusanzeige* anzeige, int von, int bis)
{
    if (von == bis)
        return QString();
    QTextCursor c(anzeige->document());
    c.setPosition(von);
    c.setPosition(bis, QTextCursor::KeepAnchor);
    anzeige->setTextCursor(c);
    anzeige->copy();
    return QGuiApplication::clipboard()->text();
}

// A status view in a window, in the fixed-pitch font the device windows give it.
inline Statusanzeige* anzeigeIn(QWidget& fenster, int hoehe)
{
    fenster.resize(400, 400);
    auto* anzeige = new Statusanzeige(&fenster);
    anzeige->setGeometry(10, 10, 177, hoehe);
    anzeige->setFont(plat::fixedFont());
    return anzeige;
}

// A plain text view beside the status view, as the status view sets itself
// up, with the same font and size; neither shows a caret.
inline QPlainTextEdit* vorbildNeben(QWidget& fenster, Statusanzeige* anzeige)
{
    auto* vorbild = new QPlainTextEdit(&fenster);
    vorbild->setGeometry(200, 10, 177, anzeige->height());
    vorbild->setFont(plat::fixedFont());
    vorbild->setReadOnly(true);
    vorbild->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    vorbild->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    vorbild->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vorbild->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    vorbild->setFocusPolicy(Qt::NoFocus);
    anzeige->setFocusPolicy(Qt::NoFocus);
    return vorbild;
}

// Logs lines as the chains do, a line every few milliseconds and the view
// showing at its pace, starting afresh with the first.
inline void langesProtokoll(StatusWindow& status, int zeilen)
{
    const QStringList beschriftungen = {QString::fromUtf8("Übertragung Kennlinie: "),
                                        QStringLiteral("Download Waffenkanal:  Fail"), QStringLiteral("Motoren: "),
                                        QString::fromUtf8("Größe äöü fi fl ffi -> <= != ")};
    for (int i = 0; i < zeilen; ++i) {
        QByteArray bytes;
        for (int k = 0; k <= i % 12; ++k)
            bytes.append(char((i * 37 + k * 11) & 0xFF));
        if (i % 5 == 4)
            status.AddDataStatusfenster(bytes);
        else
            status.SetDataStatusfenster(i == 0, beschriftungen[i % beschriftungen.size()], bytes);
        plat::waitMs(i % 4 == 0 ? Statusanzeige::Malabstand : 2);
    }
    plat::waitMs(Statusanzeige::Malabstand + 40);
}

// The plain view shows the status view's text, at its end; true when both
// look alike on the screen and scroll alike.
inline ::testing::AssertionResult siehtAusWie(QWidget& fenster, Statusanzeige* anzeige, QPlainTextEdit* vorbild)
{
    vorbild->setPlainText(anzeige->text());
    plat::waitMs(20);
    vorbild->verticalScrollBar()->setValue(vorbild->verticalScrollBar()->maximum());
    plat::waitMs(20);
    if (anzeige->verticalScrollBar()->value() != anzeige->verticalScrollBar()->maximum())
        return ::testing::AssertionFailure() << "the status view is not at its end";
    if (anzeige->verticalScrollBar()->maximum() != vorbild->verticalScrollBar()->maximum())
        return ::testing::AssertionFailure() << "the status view scrolls to " << anzeige->verticalScrollBar()->maximum()
                                             << ", a plain view to " << vorbild->verticalScrollBar()->maximum();
    const QImage bildschirm = fenster.screen()->grabWindow(fenster.winId()).toImage();
    if (bildschirm.copy(anzeige->geometry()) != bildschirm.copy(vorbild->geometry()))
        return ::testing::AssertionFailure() << "the status view looks other than a plain view of its text";
    return ::testing::AssertionSuccess();
}

// A shown status view with a long log, a plain view beside it.
struct MitLangemProtokoll {
    QWidget fenster;
    Statusanzeige* anzeige = anzeigeIn(fenster, 305);
    QPlainTextEdit* vorbild = vorbildNeben(fenster, anzeige);
    StatusWindow status{anzeige, [] { return QStringLiteral("- Statusanzeige -    "); }};
    MitLangemProtokoll()
    {
        fenster.show();
        langesProtokoll(status, 120);
    }
};


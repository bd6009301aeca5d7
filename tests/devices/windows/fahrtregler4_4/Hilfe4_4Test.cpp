// The help labels of the 4_4 window in a stand-in browser that records what
// it was started with: the mode's support picture beside each weapon mode,
// the manual in " DOC ", each call logged in the status window.
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"

#include "support/Hilfefenster.h"

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

class Hilfe4_4 : public Hilfefenster<Fahrtregler4_4> {};

// Each of the 14 weapon modes, 0 to 13, opens its own picture on the web, and the status window
// afterwards holds only the new entry.
TEST_F(Hilfe4_4, WebaufrufJedesModusLoeschtDenStatus)
{
    for (int modus = 0; modus <= 13; ++modus) {
        // Modes below 5 are preceded by Command7_Click(4), the rest by Command7_Click(5).
        w->Command7_Click(modus < 5 ? 4 : 5);
        // "vorher" is put in first; the expected Label7 text below is the new entry alone, so this
        // text must be gone after the click.
        w->Statusfenster().SetDataStatusfenster(false, QStringLiteral("vorher"), QByteArray());

        klicke(w->Label49(modus));

        // The mode number goes in unpadded, so mode 7 asks for Support_DE_4_4_W7.jpg.
        const QString ziel =
            QStringLiteral("http://seite.example/service/Support_DE/Support_DE_4_4_W%1.jpg").arg(modus);
        EXPECT_EQ(browser.argumente(), QStringList{ziel}) << modus;
        EXPECT_EQ(w->Label7->text(),
                  eintrag(QStringLiteral("Web-Call: ") + browser.programm() + QStringLiteral(" \"") + ziel + "\""));
    }
    // None of the clicks may have raised a scripted message text.
    EXPECT_TRUE(scripted().texts().isEmpty());
}

TEST_F(Hilfe4_4, LokalerAufrufWirdAngehaengt)
{
    // With WebAktiv off the picture is opened from the program folder, so it is created there
    // first.
    Grund::WebAktiv = false;
    QDir().mkpath(ordner.file(QStringLiteral("Support_DE")));
    ordner.write(QStringLiteral("Support_DE/Support_DE_4_4_W7.jpg"), "jpg");
    w->Command7_Click(5);
    // Set with true here, and the expected text is the old contents plus the new entry.
    w->Statusfenster().SetDataStatusfenster(true, QStringLiteral("vorher"), QByteArray());
    const QString vorher = w->Label7->text();

    klicke(w->Label49(7));

    const QStringList args = browser.argumente();
    ASSERT_EQ(args.size(), 1);
    // The browser gets a file URL whose local path is the created picture.
    EXPECT_EQ(QUrl(args[0]).toLocalFile(), ordner.file(QStringLiteral("Support_DE/Support_DE_4_4_W7.jpg")));
    EXPECT_EQ(w->Label7->text(),
              vorher + eintrag(QStringLiteral("Local-Call: ") + browser.programm() + QStringLiteral(" \"") + args[0]
                               + "\""));
}

TEST_F(Hilfe4_4, HandbuchOeffnetDasPdf)
{
    klicke(w->Label51);

    const QString ziel = QStringLiteral("http://seite.example/service/Support_DE/Fahrtregler4_4.pdf");
    EXPECT_EQ(browser.argumente(), QStringList{ziel});
    EXPECT_EQ(w->Label7->text(),
              eintrag(QStringLiteral("Web-Call: ") + browser.programm() + QStringLiteral(" \"") + ziel + "\""));
}

} // namespace

// The help labels of the power switch window in a stand-in browser that
// records what it was started with: the support picture beside each of the
// 17 modes, the manual in " DOC ", each call logged in the status window.
#include "devices/windows/dadaruzarov_uzi1/Dadaruzarov_Uzi1.h"

#include "support/Hilfefenster.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// The Hilfefenster fixture supplies the window, the temporary folder, the recording browser and
// the click and entry helpers used below.
class HilfeUzi1 : public Hilfefenster<Dadaruzarov_Uzi1> {};

TEST_F(HilfeUzi1, WebaufrufJedesModusOhneAnfuehrungszeichen)
{
    for (int modus = 0; modus <= 16; ++modus) {
        // Labels for modes 0..6 are clicked on page 4, modes 7..13 on page 5 and modes 14..16 on
        // page 3.
        w->Command7_Click(modus <= 6 ? 4 : modus <= 13 ? 5 : 3);
        // Passing false starts the status window over, so afterwards Label7 holds only the one
        // web-call entry.
        w->Statusfenster().SetDataStatusfenster(false, QStringLiteral("vorher"), QByteArray());

        klicke(w->Label49(modus));

        // The picture name ends in the mode number, and the browser gets the address unquoted,
        // both as its argument and in the logged call.
        const QString ziel =
            QStringLiteral("http://seite.example/service/Support_DE/Support_DE_PS_D1_W%1.jpg").arg(modus);
        EXPECT_EQ(browser.argumente(), QStringList{ziel}) << modus;
        EXPECT_EQ(w->Label7->text(), eintrag(QStringLiteral("Web-Call: ") + browser.programm() + " " + ziel))
            << modus;
    }
    EXPECT_TRUE(scripted().texts().isEmpty());
}

TEST_F(HilfeUzi1, LokalFehlendesBildMeldetUndStartetNichts)
{
    // With web access off, the picture is looked for in the local Support_DE folder. The folder
    // exists but the picture does not, so a single message appears and the status window is
    // untouched.
    Grund::WebAktiv = false;
    QDir().mkpath(ordner.file(QStringLiteral("Support_DE")));
    w->Command7_Click(3);
    // Passing true appends to the status window, so the expected text is the earlier text plus one
    // entry.
    w->Statusfenster().SetDataStatusfenster(true, QStringLiteral("vorher"), QByteArray());
    const QString vorher = w->Label7->text();

    klicke(w->Label49(16));

    EXPECT_FALSE(browser.gestartet());
    ASSERT_EQ(scripted().texts().size(), 1);
    EXPECT_TRUE(scripted().texts().first().startsWith(QString::fromUtf8("Das gewünschte Support-File (")));
    EXPECT_TRUE(scripted().texts().first().endsWith(QStringLiteral("Support_DE_PS_D1_W16.jpg) existiert nicht.")));
    EXPECT_EQ(w->Label7->text(), vorher);
}

TEST_F(HilfeUzi1, LokalerAufrufInAnfuehrungszeichenWirdAngehaengt)
{
    Grund::WebAktiv = false;
    QDir().mkpath(ordner.file(QStringLiteral("Support_DE")));
    // With the picture file present, the log shows the browser argument in double quotes, appended
    // after the earlier text.
    ordner.write(QStringLiteral("Support_DE/Support_DE_PS_D1_W15.jpg"), "jpg");
    w->Command7_Click(3);
    w->Statusfenster().SetDataStatusfenster(true, QStringLiteral("vorher"), QByteArray());
    const QString vorher = w->Label7->text();

    klicke(w->Label49(15));

    const QStringList args = browser.argumente();
    ASSERT_EQ(args.size(), 1);
    EXPECT_EQ(w->Label7->text(), vorher + eintrag(QStringLiteral("Local-Call: ") + browser.programm()
                                                  + QStringLiteral(" \"") + args[0] + "\""));
}

TEST_F(HilfeUzi1, HandbuchOeffnetDasPdf)
{
    w->Statusfenster().SetDataStatusfenster(false, QStringLiteral("vorher"), QByteArray());

    // Unlike the picture web call, the manual's address appears in quotes in the logged web call.
    klicke(w->Label51);

    const QString ziel = QStringLiteral("http://seite.example/service/Support_DE/Dadaruzarov_Uzi1.pdf");
    EXPECT_EQ(browser.argumente(), QStringList{ziel});
    EXPECT_EQ(w->Label7->text(),
              eintrag(QStringLiteral("Web-Call: ") + browser.programm() + QStringLiteral(" \"") + ziel + "\""));
}

} // namespace

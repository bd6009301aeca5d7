// The help labels of the 4_7 window: the "?" beside each weapon mode opens its
// support picture, the "?" in " DOC " the manual, in a stand-in browser that
// records what it was started with; the call is logged in the status window.
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"

#include "platform/Clock.h"
#include "support/Hilfefenster.h"
#include "support/PortSieben.h"

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The message expected when no browser path is set.
const QString BrowserMeldung = QStringLiteral(
    " Bitte zuerst bei den Einstellungen einen gültigen Pfad für den Aufruf des Webbrowsers hinterlegen.");

class Hilfe4_7 : public Hilfefenster<Fahrtregler4_7> {
protected:
    Hilfe4_7() : Hilfefenster(portsieben::Ini) {}
};

int seiteVon(int modus)
{
    // Gives the page that shows a mode's help label: modes 0..6 and 17 are on page 4, 7..13 on
    // page 5 and 14..16 on page 6. For example, mode 12 gives page 5.
    return modus <= 6 || modus == 17 ? 4 : modus <= 13 ? 5 : 6;
}

class Supportbild : public Hilfe4_7, public ::testing::WithParamInterface<int> {};

// Web mode: the picture with the label's own number, the call alone in the
// status window. Beside modes 12 and 13 stand each other's labels.
TEST_P(Supportbild, OeffnetDasBildDesLabels)
{
    const int modus = GetParam();
    // The picture number for the label beside the mode: 12 and 13 swap, and every other mode keeps
    // its own number.
    const int bild = modus == 12 ? 13 : modus == 13 ? 12 : modus;
    w->Command7_Click(seiteVon(modus));
    // Passing false before a Web call leaves only the new entry in the status label afterwards, as
    // the check below shows.
    w->Statusfenster().SetDataStatusfenster(false, QStringLiteral("vorher"), QByteArray());
    plat::ClickLabel* l = hilfeNeben(modus);
    ASSERT_NE(l, nullptr);

    klicke(l);

    const QString ziel = QStringLiteral("http://seite.example/service/Support_DE/Support_DE_4_7_W%1.jpg").arg(bild);
    EXPECT_EQ(browser.argumente(), QStringList{ziel});
    EXPECT_EQ(w->Label7->text(),
              eintrag(QStringLiteral("Web-Call: ") + browser.programm() + QStringLiteral(" \"") + ziel + "\""));
    // No message box appears when the call succeeds.
    EXPECT_TRUE(scripted().texts().isEmpty());
}

// Range(0, 18) covers modes 0 to 17.
INSTANTIATE_TEST_SUITE_P(JederModus, Supportbild, ::testing::Range(0, 18));

TEST_F(Hilfe4_7, LokaleAufrufeWerdenAngehaengt)
{
    // With Web mode off, the pictures are looked up in the program folder's Support_DE directory.
    // Only pictures 3 and 12 are created here.
    Grund::WebAktiv = false;
    QDir().mkpath(ordner.file(QStringLiteral("Support_DE")));
    for (const char* name : {"Support_DE_4_7_W3.jpg", "Support_DE_4_7_W12.jpg"})
        ordner.write(QStringLiteral("Support_DE/") + QString::fromLatin1(name), "jpg");
    w->Command7_Click(4);
    // With true, the status keeps its earlier text, so each call is appended to it.
    w->Statusfenster().SetDataStatusfenster(true, QStringLiteral("vorher"), QByteArray());
    const QString vorher = w->Label7->text();

    QString erwartet = vorher;
    for (int modus : {3, 13}) { // beside mode 13 stands the label of picture 12
        w->Command7_Click(seiteVon(modus));
        klicke(hilfeNeben(modus));
        const QStringList args = browser.argumente();
        ASSERT_EQ(args.size(), 1);
        const int bild = modus == 13 ? 12 : modus;
        // The browser receives a file URL that points at the picture in the temporary folder.
        EXPECT_EQ(QUrl(args[0]).toLocalFile(),
                  ordner.file(QStringLiteral("Support_DE/Support_DE_4_7_W%1.jpg").arg(bild)));
        erwartet += eintrag(QStringLiteral("Local-Call: ") + browser.programm() + QStringLiteral(" \"") + args[0] + "\"");
    }
    EXPECT_EQ(w->Label7->text(), erwartet);
    EXPECT_TRUE(scripted().texts().isEmpty());
}

TEST_F(Hilfe4_7, FehlendesBildMeldetUndLaesstDenStatusStehen)
{
    Grund::WebAktiv = false;
    QDir().mkpath(ordner.file(QStringLiteral("Support_DE")));
    w->Command7_Click(4);
    w->Statusfenster().SetDataStatusfenster(true, QStringLiteral("vorher"), QByteArray());
    const QString vorher = w->Label7->text();

    // Label49(5) is the help label beside mode 5, whose picture was not created.
    klicke(w->Label49(5));

    EXPECT_EQ(scripted().texts(),
              QStringList{QStringLiteral("Das gewünschte Support-File (") + Grund::Programmpfad
                          + QStringLiteral("Support_DE/Support_DE_4_7_W5.jpg) existiert nicht.")});
    EXPECT_EQ(w->Label7->text(), vorher);
    // Gives a browser start time to show up before checking that it did not happen.
    plat::waitMs(200);
    EXPECT_FALSE(browser.gestartet());
}

TEST_F(Hilfe4_7, HandbuchImWeb)
{
    klicke(w->Label51);

    const QString ziel = QStringLiteral("http://seite.example/service/Support_DE/Fahrtregler4_7.pdf");
    EXPECT_EQ(browser.argumente(), QStringList{ziel});
    EXPECT_EQ(w->Label7->text(),
              eintrag(QStringLiteral("Web-Call: ") + browser.programm() + QStringLiteral(" \"") + ziel + "\""));
}

TEST_F(Hilfe4_7, HandbuchOhneBrowserHinterlaesstLeerenEintrag)
{
    Grund::Browserpfad.clear();
    w->Statusfenster().SetDataStatusfenster(false, QStringLiteral("vorher"), QByteArray());

    klicke(w->Label51);

    EXPECT_EQ(scripted().texts(), QStringList{BrowserMeldung});
    // The status still gets an entry, but its text is empty.
    EXPECT_EQ(w->Label7->text(), eintrag(QString()));
}

} // namespace

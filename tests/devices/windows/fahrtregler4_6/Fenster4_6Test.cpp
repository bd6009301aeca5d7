// The 4_6 window without a device: the controls it lacks and the places that
// differ from the 4_5, its texts, the battery page with its own cell ranges,
// the display's LED and monoblock rules and the read-back's LED mode.
#include "devices/windows/fahrtregler4_5/Fahrtregler4_5.h"
#include "devices/windows/fahrtregler4_6/Fahrtregler4_6.h"

#include "app/core/Grund.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Twips.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Each test gets a new 4_6 window with no port or device: SetUp creates it through the form
// registry, and TearDown unloads it and puts the shared language and edition back.
class Fenster4_6 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary folder becomes the program folder before the window exists, so the window
        // is created against it.
        ordner.useAsProgramFolder();
        // Language 0 is set before the window is built, so the window starts with those texts.
        // TearDown sets it again because Grund::Sprache is shared by every test.
        Grund::Sprache = 0;
        w = plat::Forms::instance<Fahrtregler4_6>();
        // Drops any message scripted while the window was created, so scripted().texts() holds
        // only what the test itself caused.
        scripted().clear();
    }
    void TearDown() override
    {
        plat::Forms::unload<Fahrtregler4_6>();
        // Delivers pending deferred deletions now, so an object queued for deletion is gone before
        // the next test creates its window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Grund::Sprache = 0;
        // The edition is global, and TexteDer4_6 and MonoblockImmerAngebotenOhneMeldung switch it
        // to Tavren. It goes back to ZUL here, and SetzeEdition applies the change.
        Grund::EditionKonstante = QStringLiteral("ZUL");
        Grund::SetzeEdition();
    }
    // A device's own values: LiPo 3 cells, LED mode m.
    void werte(short ledModus)
    {
        w->Auslieferzustand = false;
        w->Akkutyp = 1;
        w->Zellenzahl = 3;
        w->Warngrenze1 = 3.4f;
        w->Warngrenze2 = 3.2f;
        w->LedModus = ledModus;
        // Pushes the variables into the controls. The tests then read the controls, or call
        // LeseAnzeige to take them back into the variables.
        w->SetzeAnzeige();
    }
    TempFolder ordner;
    Fahrtregler4_6* w = nullptr;
};

TEST_F(Fenster4_6, OhneDieSteuerelementeDer4_5)
{
    // The 4_5-only controls are looked up by object name and must not exist at all, not merely be
    // hidden; "Option2(4)" is among them.
    for (const char* name : {"Frame14", "Label51", "Check7", "Text12(0)", "Text12(1)", "Label39", "Label40",
                             "Option2(4)", "Check10(0)", "Check10(1)", "Label56"})
        EXPECT_EQ(w->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    // The LED option array has exactly four entries, 0..3, which is the range the LED tests below
    // loop over.
    EXPECT_EQ(w->Option2.items().size(), 4u);
    EXPECT_EQ(w->objectName(), QStringLiteral("Fahrtregler4_6"));
}

TEST_F(Fenster4_6, PlaetzeDieSichVonDer4_5Unterscheiden)
{
    // Converts twips with the same plat::twipsToPx the window uses, so expected and actual
    // rectangles round alike. QRect takes the third and fourth values as width and height.
    auto platz = [](int l, int t, int b, int h) {
        return QRect(plat::twipsToPx(l), plat::twipsToPx(t), plat::twipsToPx(b), plat::twipsToPx(h));
    };
    const struct {
        QWidget* w;
        QRect soll;
    } faelle[] = {
        // Moved down from top 960 to below the two lines of Check6, one line
        // high so that it stays clear of Check9.
        {w->Check4, platz(3000, 1140, 2655, 255)},
        {w->Frame5, platz(6000, 5520, 3615, 1575)},
        {w->Frame7, platz(6000, 7080, 3615, 1335)},
        {w->Label19, platz(120, 720, 1815, 255)},
        {w->Label26, platz(120, 960, 615, 255)},
        {w->Command10, platz(1320, 960, 2175, 330)}, // on the third row, clear of the second
    };
    // Comparing whole geometries catches both a wrong position and a wrong size.
    for (const auto& f : faelle)
        EXPECT_EQ(f.w->geometry(), f.soll) << f.w->objectName().toStdString();
    EXPECT_EQ(w->Check1->height(), plat::twipsToPx(375));
    EXPECT_EQ(w->Label1->height(), plat::twipsToPx(735));
    EXPECT_EQ(w->Frame6->height(), plat::twipsToPx(3975));
    EXPECT_EQ(w->Frame11->height(), plat::twipsToPx(2175));
    EXPECT_EQ(w->Text3->x(), plat::twipsToPx(2400));
    EXPECT_EQ(w->Text4->x(), plat::twipsToPx(2400));
    // The lower frames hold every control of their rows.
    for (QGroupBox* rahmen : {w->Frame6, w->Frame7, w->Frame5, w->Frame11})
        for (QWidget* k : rahmen->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            EXPECT_LE(k->geometry().bottom(), rahmen->height()) << k->objectName().toStdString();
}

// Each case switches the language, then checks the window title and one control's text. Language 0
// gives the German texts and language 2 the English ones.
TEST_F(Fenster4_6, TexteDer4_6)
{
    const struct {
        short sprache;
        const char* titel;
        QWidget* steuerelement;
        const char* text;
    } faelle[] = {
        {0, "Fahrtregler4_6", w->Option5(0), "wie Spectrum"},
        {2, "Speedcontroller4_6", w->Option2(0), "No LED alarm blinking / no control of undervoltage"},
        {2, "Speedcontroller4_6", w->Option10(1), "Invert the steering and movement if bot is on his back"},
        {0, "Fahrtregler4_6", w->Option10(2),
         " Lenkungeingang bei Rückwärtsfahrt (Verwendung bei Gyroskop des Lenksignals auf Empfängerkanal 1 für "
         "Vorwärtsfahrt)"},
    };
    for (const auto& f : faelle) {
        // SetSprache re-texts the window in place, so the loop can switch back and forth without
        // creating a new window.
        w->SetSprache(f.sprache);
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(f.titel));
        EXPECT_EQ(static_cast<QAbstractButton*>(f.steuerelement)->text(), QString::fromUtf8(f.text));
    }
    w->SetSprache(0);
    EXPECT_TRUE(w->Meldung(4).contains(QStringLiteral("Fahrtreglers4_6")));
    EXPECT_TRUE(w->Label37->text().contains(QString::fromUtf8("Bügelschalterfür die")));
    EXPECT_TRUE(w->Label1->text().contains(QStringLiteral("Version 4_6")));
    // The Tavren edition names no model here.
    Grund::EditionKonstante = QStringLiteral("Tavren");
    Grund::SetzeEdition();
    w->SetSprache(0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Fahrtregler4_6"));
    w->SetSprache(2);
    // Under Tavren, message 4 in language 2 carries no model number at all.
    EXPECT_FALSE(w->Meldung(4).contains(QStringLiteral("4_")));
}

// Each case picks a type and a cell count, then applies another type through Combo3_LostFocus. A
// count inside the new type's range stays, as with LiPo 8S. Pb-Gel 15S switched to LiFePO4 shows
// 9S, the top of LiFePO4's 3..9 range.
TEST_F(Fenster4_6, ZellbereicheDerEigenenAkkutabelle)
{
    const struct {
        const char* vorher; // type applied first, with its cell text
        const char* zellenVorher;
        const char* typ;
        const char* zellen; // what the cell box shows after the type is applied
    } faelle[] = {
        {"LiPo", "8S", "LiPo", "8S"},
        {"NiCd", "21S", "NiCd", "21S"},
        {"Pb-Gel", "15S", "LiFePO4", "9S"},
    };
    for (const auto& f : faelle) {
        plat::setComboText(w->Combo3, QString::fromLatin1(f.vorher));
        // Fills the cell box for the chosen type, so 8S and 21S can only be chosen because the 4_6
        // table reaches 8 LiPo and 22 NiCd cells.
        w->SelektAkkuspannungen();
        plat::setComboText(w->Combo4, QString::fromLatin1(f.zellenVorher));
        w->SelektZellenzahl();
        plat::setComboText(w->Combo3, QString::fromLatin1(f.typ));
        w->Combo3_LostFocus();
        EXPECT_EQ(w->Combo4->currentText(), QString::fromLatin1(f.zellen)) << f.typ;
    }
}

// LeseAnzeige builds LedModus from the option index plus 64 for Check3(0) and 128 for Check3(1): 3
// + 64 + 128 = 195.
TEST_F(Fenster4_6, LedModusDerAnzeigeUndDerRueckleseung)
{
    // Option 3 with both reductions: 3 + 64 + 128.
    werte(0);
    plat::setOption(w->Option2(3), true);
    w->Check3(0)->setChecked(true);
    w->Check3(1)->setChecked(true);
    ASSERT_TRUE(w->LeseAnzeige());
    EXPECT_EQ(w->LedModus, 195);

    // A mode without an option selects none; the page still shows the
    // device's battery values, and the read-back keeps the mode.
    werte(0x42);
    // werte(0x42) has just shown option 2 with the first reduction. Mode 0x84 must clear both: it
    // has no option in 0..3, and only its 0x80 bit shows, as Check3(1).
    w->LedModus = 4 + 0x80;
    w->Zellenzahl = 7;
    w->Leistungsreduzierung2 = 2;
    w->SetzeAnzeige();
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(w->Option2(i)->isChecked()) << i;
    EXPECT_FALSE(w->Check3(0)->isChecked());
    EXPECT_TRUE(w->Check3(1)->isChecked());
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("7S"));
    EXPECT_EQ(w->Combo5(1)->currentText(), QStringLiteral("25%"));
    // With no option selected, the read-back keeps 0x84 instead of rebuilding it from the
    // controls. The second reduction, shown as 25%, stays 2.
    ASSERT_TRUE(w->LeseAnzeige());
    EXPECT_EQ(w->LedModus, 4 + 0x80);
    EXPECT_EQ(w->Leistungsreduzierung2, 2);
}

// With Akkutyp 0 the type box is empty, and every one of the four LED options stays enabled.
TEST_F(Fenster4_6, OhneAkkutypAlleVierLedOptionenFrei)
{
    werte(0);
    w->Akkutyp = 0;
    w->SetzeAnzeige();
    EXPECT_TRUE(w->Combo3->currentText().isEmpty());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(w->Option2(i)->isEnabled()) << i;
}

TEST_F(Fenster4_6, MonoblockImmerAngebotenOhneMeldung)
{
    for (const char* edition : {"ZUL", "Tavren"}) {
        Grund::EditionKonstante = QString::fromLatin1(edition);
        Grund::SetzeEdition();
        // Level and mode are set before werte because werte ends in SetzeAnzeige, which shows
        // them.
        w->FirmwareStufe = 1;
        w->Monoblockmodus = 2;
        werte(1);
        EXPECT_TRUE(w->Option11(2)->isChecked()) << edition;
        EXPECT_TRUE(w->Option11(2)->isEnabled()) << edition;
        EXPECT_TRUE(w->Command7(4)->isEnabled()) << edition;
        EXPECT_FALSE(w->Label38->isHidden()) << edition;
        // The read-back takes the panel's mode without a level.
        plat::setOption(w->Option11(1), true);
        ASSERT_TRUE(w->LeseAnzeige());
        EXPECT_EQ(w->Monoblockmodus, 1);
    }
    // Checked once after both editions: neither the display nor the read-back put up a message.
    EXPECT_TRUE(scripted().texts().isEmpty()) << scripted().texts().join('|').toStdString();
}

TEST_F(Fenster4_6, StatuszeileVon30ZeichenBleibtGanz)
{
    const QString lang = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcd");
    ASSERT_EQ(lang.size(), 30);
    // A status line of exactly 30 characters must appear whole, followed by three spaces and the
    // byte as 0x06.
    w->Statusfenster().SetDataStatusfenster(true, lang, QByteArray("\x06", 1));
    EXPECT_TRUE(w->Label7->text().contains(lang + QStringLiteral("   0x06"))) << w->Label7->text().toStdString();
}

// Fields that no 4_6 control shows (the ramps, turning on the spot and the pass-through byte) keep
// their values through LeseAnzeige.
TEST_F(Fenster4_6, RuecklesenLaesstDieVariablenDer4_5InRuhe)
{
    werte(1);
    w->Anfahrrampe = 11;
    w->Bremsrampe = 22;
    w->DrehenAufDerStelle = true;
    w->DurchreichByte = 0xAB;
    ASSERT_TRUE(w->LeseAnzeige());
    EXPECT_EQ(w->Anfahrrampe, 11);
    EXPECT_EQ(w->Bremsrampe, 22);
    EXPECT_TRUE(w->DrehenAufDerStelle);
    EXPECT_EQ(w->DurchreichByte, 0xAB);
}

} // namespace

// The check boxes and option buttons of the control factory wrap their
// caption over the lines their height holds and show only whole lines; a
// caption that needs more room than its design gives grows inside its frame
// where it covers no other control.
#include "devices/chassis/Steuerelemente.h"

#include "platform/Twips.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString LangeBeschriftung = QStringLiteral("Beim Lenken während der Fahrt das kurvenäußere Rad zusätzlich mit beschleunigen");

// A frame on a window with the dialog font, as the device windows have it.
struct Probefenster {
    Probefenster()
    {
        w.setFont(ctl::fensterSchrift());
        w.resize(800, 600);
        rahmen = ctl::frame(&w, "Frame1", -1, QStringLiteral(" Rahmen "), 120, 120, 9000, 6000);
    }
    QWidget w;
    QGroupBox* rahmen = nullptr;
};

// The text area beside the box.
QRect textflaeche(QAbstractButton* b)
{
    QStyleOptionButton o;
    o.initFrom(b);
    o.text = b->text();
    const bool check = qobject_cast<QCheckBox*>(b) != nullptr;
    return b->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
}

// How many lines of the dialog font a height holds.
int zeilenFuer(int hoeheTw)
{
    const QFontMetrics fm(ctl::fensterSchrift());
    int n = 1;
    while (fm.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft, QStringList(n + 1, QStringLiteral("x")).join('\n'))
               .height()
           <= plat::twipsToPx(hoeheTw))
        ++n;
    return n;
}

struct Umbruchfall {
    const char* name;
    bool option;   // option button, else check box
    int breiteTw;  // the control's width
    int hoeheTw;   // and height
};

class Umbruch : public ::testing::TestWithParam<Umbruchfall> {};

// The caption is cut only after a whole line, at a word boundary: the lines
// shown are the first words of the caption in order, each within the text
// area, and as many as the height holds.
TEST_P(Umbruch, ZeigtGanzeZeilenAnWortgrenzen)
{
    const Umbruchfall f = GetParam();
    Probefenster fenster;
    QAbstractButton* b = f.option ? static_cast<QAbstractButton*>(ctl::option(fenster.rahmen, "Option1", -1, 240, 360,
                                                                               f.breiteTw, f.hoeheTw, LangeBeschriftung))
                                  : ctl::check(fenster.rahmen, "Check1", -1, 240, 360, f.breiteTw, f.hoeheTw, LangeBeschriftung);
    EXPECT_TRUE(b->property("wordWrap").toBool());
    const QRect r = textflaeche(b);
    const QStringList zeilen = plat::wrapCaption(b->font(), b->text(), r.width(), r.height());

    ASSERT_FALSE(zeilen.isEmpty());
    const QStringList woerter = LangeBeschriftung.split(QLatin1Char(' '));
    const QStringList gezeigt = zeilen.join(QLatin1Char(' ')).split(QLatin1Char(' '));
    ASSERT_LE(gezeigt.size(), woerter.size());
    EXPECT_EQ(gezeigt, woerter.mid(0, gezeigt.size())) << zeilen.join('|').toStdString();

    const QFontMetrics fm(b->font());
    for (const QString& z : zeilen)
        EXPECT_LE(fm.horizontalAdvance(z), r.width()) << z.toStdString();
    const QRect gebraucht = fm.boundingRect(r, Qt::AlignLeft | Qt::AlignVCenter, zeilen.join('\n'));
    EXPECT_TRUE(r.contains(gebraucht)) << zeilen.size() << " lines";

    // Every line the height holds is used while words are left.
    if (gezeigt.size() < woerter.size()) {
        EXPECT_EQ(zeilen.size(), zeilenFuer(f.hoeheTw));
    }
}

INSTANTIATE_TEST_SUITE_P(Steuerelemente, Umbruch,
                         ::testing::Values(Umbruchfall{"KaestchenEineZeile", false, 2535, 255},
                                           Umbruchfall{"KaestchenDreiZeilen", false, 2535, 735},
                                           Umbruchfall{"KaestchenZweiZeilenBreit", false, 4455, 435},
                                           Umbruchfall{"OptionEineZeile", true, 3000, 255},
                                           Umbruchfall{"OptionZweiZeilen", true, 3000, 435},
                                           Umbruchfall{"OptionGanz", true, 9015, 435}),
                         [](const ::testing::TestParamInfo<Umbruchfall>& i) { return std::string(i.param.name); });

TEST(Steuerelemente, EinWortBreiterAlsDasKaestchenEndetMitAuslassung)
{
    const QFont schrift = ctl::fensterSchrift();
    const QStringList zeilen = plat::wrapCaption(schrift, QStringLiteral("Empfängerkanalzuordnung"), 40, 100);
    ASSERT_EQ(zeilen.size(), 1);
    EXPECT_TRUE(zeilen[0].endsWith(QChar(0x2026))) << zeilen[0].toStdString();
    EXPECT_LE(QFontMetrics(schrift).horizontalAdvance(zeilen[0]), 40);
}

// A click on the caption's second line ticks the box and selects the option.
TEST(Steuerelemente, DieGanzeFlaecheNimmtDenKlick)
{
    Probefenster fenster;
    QCheckBox* c = ctl::check(fenster.rahmen, "Check1", -1, 240, 360, 2535, 735, LangeBeschriftung);
    QRadioButton* o = ctl::option(fenster.rahmen, "Option1", -1, 3000, 360, 2535, 735, LangeBeschriftung);
    fenster.w.show();
    const QPoint unten(c->width() - 5, c->height() - 5);
    QTest::mouseClick(c, Qt::LeftButton, {}, unten);
    QTest::mouseClick(o, Qt::LeftButton, {}, unten);
    EXPECT_TRUE(c->isChecked());
    EXPECT_TRUE(o->isChecked());
}

// ---- Fitting captions into their frames ----------------------------------------

class Einpassen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One line high, wide enough for half the caption.
        knopf = ctl::option(fenster.rahmen, "Option1", -1, 240, 360, 3000, 255, LangeBeschriftung);
        entwurf = knopf->geometry();
    }
    Probefenster fenster;
    QRadioButton* knopf = nullptr;
    QRect entwurf;
};

TEST_F(Einpassen, WaechstNachUntenWoPlatzIst)
{
    ctl::einpassen(&fenster.w);
    EXPECT_EQ(knopf->pos(), entwurf.topLeft());
    EXPECT_EQ(knopf->width(), entwurf.width());
    EXPECT_GT(knopf->height(), entwurf.height());
    const QRect r = textflaeche(knopf);
    EXPECT_TRUE(r.contains(knopf->fontMetrics().boundingRect(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                                                               knopf->text())));
}

TEST_F(Einpassen, UeberdecktKeinAnderesSteuerelement)
{
    QCheckBox* darunter = ctl::check(fenster.rahmen, "Check1", -1, 240, 660, 3000, 255, QStringLiteral("kurz"));
    ctl::einpassen(&fenster.w);
    EXPECT_EQ(knopf->geometry(), entwurf);
    EXPECT_FALSE(knopf->geometry().intersects(darunter->geometry()));
}

TEST_F(Einpassen, BleibtImRahmen)
{
    knopf->move(knopf->x(), fenster.rahmen->height() - knopf->height() - 2);
    entwurf = knopf->geometry();
    ctl::einpassen(&fenster.w);
    EXPECT_EQ(knopf->geometry(), entwurf);
}

TEST_F(Einpassen, KehrtZurEntworfenenGroesseZurueckWennDieBeschriftungPasst)
{
    ctl::einpassen(&fenster.w);
    ASSERT_NE(knopf->geometry(), entwurf);
    knopf->setText(QStringLiteral("kurz"));
    ctl::einpassen(&fenster.w);
    EXPECT_EQ(knopf->geometry(), entwurf);
}

TEST_F(Einpassen, EinNeuPlatziertesSteuerelementBehaeltSeinenPlatz)
{
    ctl::einpassen(&fenster.w);
    plat::placeTw(knopf, 240, 1800, 9000, 255);
    const QRect neu = knopf->geometry();
    ctl::einpassen(&fenster.w);
    EXPECT_EQ(knopf->geometry(), neu);
}

TEST_F(Einpassen, WirdBreiterWennEinWortNichtPasst)
{
    QCheckBox* schmal = ctl::check(fenster.rahmen, "Check1", -1, 4000, 360, 480, 255, QStringLiteral(" =>=>"));
    const QRect vorher = schmal->geometry();
    ctl::einpassen(&fenster.w);
    EXPECT_EQ(schmal->pos(), vorher.topLeft());
    EXPECT_EQ(schmal->height(), vorher.height());
    EXPECT_GT(schmal->width(), vorher.width());
    EXPECT_LE(knopf->fontMetrics().horizontalAdvance(schmal->text()), textflaeche(schmal).width());
}

} // namespace

// Every caption a device window shows can be read whole: in every view of
// every window of the table (its pages, the firmware levels and modes that
// change its captions, both languages where it has English), the caption of
// each shown label, check box, option button, command button and frame title,
// measured with the control's own font and wrapped where the control wraps,
// lies inside the part of the control that its frame leaves visible.
//
// The visible part is taken from the widgets as they are: the control's rect
// cut by the contents rect of every widget above it up to the window, so a
// control that runs past its frame, or a frame past the window, counts only
// with what is left. A frame's contents rect leaves out its border lines and
// its title band; a control reaching into the title band is still drawn
// whole over it (children paint over their frame, which clips them only at
// its edges), so there the frame's top edge counts: whether a control covers
// the frame's title is a question of overlapping controls, not of a cut
// caption.
#include "support/Ansichten.h"
#include "support/Fenstertafel.h"
#include "support/TempFolder.h"

#include "app/core/Grund.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cstdio>

namespace {

// One caption that does not fit.
struct Abgeschnitten {
    QString ansicht, sprache, steuerelement, text, wie;
};

QString rechteck(const QRect& r)
{
    return QStringLiteral("%1x%2 at (%3,%4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// Where a shown control's caption is drawn, in the control's coordinates,
// and the area the control draws it in (an empty rect: no caption).
struct Beschriftung {
    QString text;
    QRect gezeichnet;
    QRect flaeche;
};

int bundig(const QWidget* w) { return w->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft; }

Beschriftung beschriftung(QWidget* c)
{
    const QFontMetrics fm = c->fontMetrics();
    // Check boxes, option buttons and labels say themselves whether they wrap.
    const bool umbruch = c->property("wordWrap").toBool();
    if (auto* l = qobject_cast<QLabel*>(c)) {
        if (l->text().isEmpty())
            return {};
        const int rand = l->margin();
        const QRect r = l->contentsRect().adjusted(rand, rand, -rand, -rand);
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
            QTextDocument d;
            d.setDefaultFont(l->font());
            d.setDocumentMargin(0);
            d.setHtml(l->text());
            if (umbruch)
                d.setTextWidth(r.width());
            const QSize s = d.size().toSize();
            return {l->text(), QStyle::alignedRect(l->layoutDirection(), l->alignment(), s, r), r};
        }
        const int flags = int(l->alignment()) | (umbruch ? Qt::TextWordWrap : 0);
        return {l->text(), fm.boundingRect(r, flags, l->text()), r};
    }
    if (auto* g = qobject_cast<QGroupBox*>(c)) {
        if (g->title().isEmpty())
            return {};
        QStyleOptionGroupBox o;
        o.initFrom(g);
        o.text = g->title();
        o.textAlignment = g->alignment();
        o.lineWidth = 1;
        o.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isFlat())
            o.features |= QStyleOptionFrame::Flat;
        const QRect feld = g->style()->subControlRect(QStyle::CC_GroupBox, &o, QStyle::SC_GroupBoxLabel, g);
        const QSize s(fm.horizontalAdvance(g->title()), fm.height());
        return {g->title(), QStyle::alignedRect(g->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, s, feld),
                g->rect()};
    }
    auto* k = qobject_cast<QAbstractButton*>(c);
    if (!k || k->text().isEmpty())
        return {};
    QStyleOptionButton o;
    o.initFrom(k);
    o.text = k->text();
    QStyle::SubElement feld;
    int flags = Qt::TextShowMnemonic | Qt::AlignVCenter | bundig(k);
    if (qobject_cast<QCheckBox*>(k)) {
        feld = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<QRadioButton*>(k)) {
        feld = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<QPushButton*>(k)) {
        feld = QStyle::SE_PushButtonContents;
        flags = Qt::TextShowMnemonic | Qt::AlignCenter;
    } else {
        return {};
    }
    const QRect r = k->style()->subElementRect(feld, &o, k);
    if (umbruch)
        flags |= Qt::TextWordWrap;
    return {k->text(), fm.boundingRect(r, flags, k->text()), r};
}

// The part of c the widgets above it leave visible, in fenster's coordinates.
QRect sichtbarerTeil(QWidget* c, QWidget* fenster)
{
    QRect teil(c->mapTo(fenster, QPoint(0, 0)), c->size());
    for (QWidget* p = c->parentWidget(); p; p = p->parentWidget()) {
        QRect innen = p->contentsRect();
        if (qobject_cast<QGroupBox*>(p))
            innen.setTop(0);
        teil &= QRect(p == fenster ? innen.topLeft() : p->mapTo(fenster, innen.topLeft()), innen.size());
        if (p == fenster)
            break;
    }
    return teil;
}

QString sprachname()
{
    switch (Grund::Sprache) {
    case 0: return QStringLiteral("de");
    case 2: return QStringLiteral("en");
    default: return QString::number(Grund::Sprache);
    }
}

// Measures every shown caption of each view.
class Messer : public Betrachter {
public:
    void ansicht(QWidget* fenster, const QString& name) override
    {
        QApplication::processEvents();
        ++m_ansichten;
        for (QWidget* c : fenster->findChildren<QWidget*>()) {
            if (!c->isVisible() || c->objectName().isEmpty() || c->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const Beschriftung b = beschriftung(c);
            if (b.text.isEmpty())
                continue;
            ++m_beschriftungen;
            m_verschiedene.insert(c->objectName() + QLatin1Char('|') + b.text);
            const QRect gezeichnet(c->mapTo(fenster, b.gezeichnet.topLeft()), b.gezeichnet.size());
            const QRect sichtbar = sichtbarerTeil(c, fenster);
            if (b.flaeche.contains(b.gezeichnet) && sichtbar.contains(gezeichnet))
                continue;
            m_abgeschnitten.push_back(
                {name, sprachname(), c->objectName(), b.text,
                 QStringLiteral("needs %1, has %2, visible %3")
                     .arg(rechteck(gezeichnet),
                          rechteck(QRect(c->mapTo(fenster, b.flaeche.topLeft()), b.flaeche.size())),
                          rechteck(sichtbar))});
        }
    }
    const std::vector<Abgeschnitten>& abgeschnitten() const { return m_abgeschnitten; }
    int ansichten() const { return m_ansichten; }
    int beschriftungen() const { return m_beschriftungen; }
    int verschiedene() const { return int(m_verschiedene.size()); }

private:
    std::vector<Abgeschnitten> m_abgeschnitten;
    int m_ansichten = 0;
    int m_beschriftungen = 0;
    QSet<QString> m_verschiedene;
};

class Beschriftungen : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        ordner.useAsProgramFolder();
        Grund::Sprache = 0;
    }
    void TearDown() override { Grund::Sprache = 0; }
    TempFolder ordner;
};

TEST_P(Beschriftungen, JedeBeschriftungIstGanzLesbar)
{
    const Fenstereintrag& e = eintragFuer(GetParam());
    ASSERT_TRUE(e.ansichten);
    Messer m;
    {
        const std::unique_ptr<Fensterbedienung> b = e.mache();
        e.ansichten(*b, m);
    }
    EXPECT_GT(m.ansichten(), 0);
    EXPECT_GT(m.beschriftungen(), 0);

    QStringList liste;
    QSet<QString> verschiedene;
    for (const Abgeschnitten& a : m.abgeschnitten()) {
        liste << QStringLiteral("%1 | %2 | %3 | %4 | \"%5\" | %6")
                     .arg(QString::fromStdString(GetParam()), a.ansicht, a.sprache, a.steuerelement, a.text, a.wie);
        verschiedene.insert(a.steuerelement + QLatin1Char('|') + a.text);
    }
    std::printf("%s: %d captions shown (%d different) in %d views, %d cut (%d different)\n", GetParam().c_str(),
                m.beschriftungen(), m.verschiedene(), m.ansichten(), int(m.abgeschnitten().size()),
                int(verschiedene.size()));
    EXPECT_TRUE(liste.isEmpty()) << "window | view | language | control | caption | extent\n"
                                 << liste.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Fenster, Beschriftungen, ::testing::ValuesIn(fensternamen()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

} // namespace

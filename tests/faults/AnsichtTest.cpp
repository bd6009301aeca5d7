// What the user sees in every device window: the status window shows its
// newest line after a chain, no two shown controls lie on each other unless
// the design puts one on the other, and the Tab key goes through the window
// in reading order.
#include "devices/chassis/Steuerelemente.h"
#include "platform/Clock.h"
#include "Tafelzeile.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QScrollBar>
#include <QSet>

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace {

class Ansicht : public Tafelzeile {
protected:
    // The window shown, on each of its pages in turn (one pass without pages).
    void jedeSeite(const std::function<void(int)>& pruefe)
    {
        Geraetefenster* w = b->fenster();
        w->show();
        std::set<int> seiten;
        for (const auto& [s, rahmen] : w->Seiten.rahmen())
            seiten.insert(s);
        if (seiten.empty()) {
            pruefe(-1);
            return;
        }
        for (int s : seiten) {
            w->Seiten.zeige(s);
            pruefe(s);
        }
    }
};

QString gezeigteMeldungen() { return scripted().texts().join(QLatin1Char('|')); }

// After an upload and after a download the newest line of the log, with the
// download's success text, is in sight, and the view shows the whole log.
TEST_P(Ansicht, DasStatusfensterZeigtNachJederKetteSeineNeuesteZeile)
{
    Geraetefenster* w = b->fenster();
    w->show();
    Statusanzeige* s = w->Statuslabel();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(b->verbinden()) << gezeigteMeldungen().toStdString();
    ASSERT_TRUE(b->hochladen()) << gezeigteMeldungen().toStdString();
    plat::waitMs(Statusanzeige::Malabstand + 40);
    EXPECT_EQ(s->gezeigterText(), s->text());
    EXPECT_TRUE(s->endeSichtbar()) << s->text().size() << " characters";
    EXPECT_EQ(s->verticalScrollBar()->value(), s->verticalScrollBar()->maximum());

    if (b->angaben().vollerDownload)
        b->angaben().vollerDownload(w, ordner);
    scripted().clear();
    const QString vorher = s->text();
    b->knopf(Knopf::Download)->click();
    ASSERT_EQ(gezeigteMeldungen(), QString());
    plat::waitMs(Statusanzeige::Malabstand + 40);
    EXPECT_NE(s->text(), vorher);
    EXPECT_EQ(s->gezeigterText(), s->text());
    EXPECT_TRUE(s->endeSichtbar()) << s->text().size() << " characters";
    b->knopf(Knopf::Trennen)->click();
}

// The places where the design puts one control on another on purpose (a box
// on a picture): "window: name / name", the names as the window's controls
// are named.
const QSet<QString>& gewollteUeberlappungen()
{
    static const QSet<QString> liste = {
        QStringLiteral("fahrtregler4_1: Image1 / Text7"),
        QStringLiteral("fahrtregler4_5: Check8 / Image1"),
        QStringLiteral("fahrtregler4_5: Image1 / Text6"),
        QStringLiteral("fahrtregler4_6: Check8 / Image1"),
        QStringLiteral("fahrtregler4_6: Image1 / Text6"),
        QStringLiteral("fahrtregler4_7: Image1 / Text7"),
        QStringLiteral("fahrtregler_ant3: Image1 / Text7"),
        QStringLiteral("fahrtregler_kandor9: Image1 / Text7"),
    };
    return liste;
}

// A part of a control (the edit field of a combo box, the scroll bars of a
// view) is no control of its own.
bool teilEinesSteuerelements(const QWidget* w, const QWidget* fenster)
{
    for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractScrollArea*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

QString steuername(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

constexpr int Kantentoleranz = 2; // pixels

// Every pair of shown controls (frames included) of the page whose places
// overlap, neither inside the other, as "a / b" with the names sorted.
QStringList ueberlappungen(QWidget* fenster)
{
    struct Stueck {
        QWidget* w;
        QRect r;
    };
    std::vector<Stueck> stuecke;
    for (QWidget* k : fenster->findChildren<QWidget*>()) {
        if (k->isWindow() || !k->isVisibleTo(fenster) || teilEinesSteuerelements(k, fenster))
            continue;
        stuecke.push_back({k, QRect(k->mapTo(fenster, QPoint(0, 0)), k->size())});
    }
    QStringList paare;
    for (size_t i = 0; i < stuecke.size(); ++i)
        for (size_t j = i + 1; j < stuecke.size(); ++j) {
            const Stueck& a = stuecke[i];
            const Stueck& c = stuecke[j];
            if (a.w->isAncestorOf(c.w) || c.w->isAncestorOf(a.w))
                continue;
            // The design lets neighbours share an edge of a pixel or two (a
            // row of option buttons 240 twips apart, 255 high); more is an
            // overlap.
            const QRect schnitt = a.r.intersected(c.r);
            if (schnitt.width() <= Kantentoleranz || schnitt.height() <= Kantentoleranz)
                continue;
            QStringList n{steuername(a.w), steuername(c.w)};
            n.sort();
            paare << n.join(QStringLiteral(" / "));
        }
    paare.removeDuplicates();
    return paare;
}

TEST_P(Ansicht, KeineGezeigtenSteuerelementeUeberlappenUngewollt)
{
    const QString fenster = QString::fromStdString(GetParam());
    QStringList gefunden;
    jedeSeite([&](int seite) {
        for (const QString& p : ueberlappungen(b->fenster())) {
            const QString eintrag = fenster + QStringLiteral(": ") + p;
            if (!gewollteUeberlappungen().contains(eintrag))
                gefunden << QStringLiteral("page %1: ").arg(seite) + eintrag;
        }
    });
    gefunden.removeDuplicates();
    EXPECT_TRUE(gefunden.isEmpty()) << gefunden.join(QLatin1Char('\n')).toStdString();
}

// The Tab key starts at the port list, goes through the fixed area before
// the page, through each frame's controls in reading order, and ends with the
// column at the right (status window and buttons) from top to bottom.
TEST_P(Ansicht, DieTabfolgeFolgtDerLage)
{
    jedeSeite([&](int seite) {
        SCOPED_TRACE(seite);
        Geraetefenster* w = b->fenster();
        const QList<QWidget*> folge = ctl::tabfolge(w);
        ASSERT_FALSE(folge.isEmpty());
        EXPECT_EQ(folge.first(), b->portliste()) << steuername(folge.first()).toStdString();

        const int rechts = w->Statuslabel()->mapTo(w, QPoint()).x();
        auto istRechts = [&](QWidget* k) {
            QWidget* oben = k;
            while (oben->parentWidget() != w)
                oben = oben->parentWidget();
            return oben->x() >= rechts;
        };
        auto aufSeite = [&](QWidget* k) {
            for (const auto& [s, rahmen] : w->Seiten.rahmen())
                if (rahmen == k || rahmen->isAncestorOf(k))
                    return true;
            return false;
        };
        auto oben = [&](QWidget* k) { return k->mapTo(w, QPoint()).y(); };
        int seitenUnten = w->height();
        for (const auto& [s, rahmen] : w->Seiten.rahmen())
            if (rahmen->isVisible())
                seitenUnten = qMin(seitenUnten, rahmen->mapTo(w, QPoint(0, rahmen->height())).y());
        int abschnitt = 0; // 0 fixed area, 1 page, 2 right column
        for (int i = 0; i < folge.size(); ++i) {
            QWidget* k = folge[i];
            const int hier = istRechts(k) ? 2 : aufSeite(k) ? 1 : 0;
            // A control of the fixed area below the page comes after it.
            const bool unterDerSeite = hier == 0 && oben(k) >= seitenUnten;
            if (!unterDerSeite) {
                EXPECT_GE(hier, abschnitt) << steuername(k).toStdString() << " comes after a control of a later part";
            }
            if (!unterDerSeite)
                abschnitt = qMax(abschnitt, hier);
            if (i == 0)
                continue;
            QWidget* vorher = folge[i - 1];
            if (hier == 2 && istRechts(vorher)) {
                EXPECT_GE(oben(k), oben(vorher)) << steuername(vorher).toStdString() << " before "
                                                 << steuername(k).toStdString();
            }
            // Two controls of one frame: the later one lies in a later row, or
            // in the same row further right.
            if (k->parentWidget() == vorher->parentWidget() && k->parentWidget() != w) {
                const bool spaetereZeile = k->y() - vorher->y() >= plat::twipsToPx(120);
                const bool gleicheZeile = qAbs(k->y() - vorher->y()) < plat::twipsToPx(120);
                EXPECT_TRUE(spaetereZeile || (gleicheZeile && k->x() > vorher->x()))
                    << steuername(vorher).toStdString() << " before " << steuername(k).toStdString();
            }
        }
        EXPECT_EQ(abschnitt, 2);
    });
}

INSTANTIATE_TEST_SUITE_P(Fenster, Ansicht, ::testing::ValuesIn(fensternamen()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

} // namespace

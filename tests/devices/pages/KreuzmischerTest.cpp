// The cross mixer's box rules and wheel tables.
#include "devices/pages/Kreuzmischer.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

using kreuzmischer::Tabellen;

// This is a straight curve: point i, for i from 1 to n, is schritt * i, while index 0 and every
// index above n stay 0.
std::array<short, 46> gerade(int n, int schritt)
{
    std::array<short, 46> k{};
    for (int i = 1; i <= n; ++i)
        k[size_t(i)] = short(schritt * i);
    return k;
}

TEST(Kreuzmischer, BoxRules)
{
    struct {
        const char* text;
        int innenStand, innenMax, aussenMax, kurve;
    } faelle[] = {
        // text      Text10  Text8 (0..90)  Text9 (10..100)  Text7 (1..9)
        {"-120", 100, 0, 10, 1},
        {"5", 10, 5, 10, 5},
        {"37", 37, 37, 37, 9},
        {"-50", 50, 0, 10, 1},
        {"95", 95, 90, 95, 9},
        {"12.5", 12, 12, 12, 9},
        {"13.5", 14, 14, 14, 9},
        {"", 10, 0, 10, 1},
        {"abc", 10, 0, 10, 1},
        {"99999999", 100, 90, 100, 9},
    };
    // InnenStandProzent takes the amount of the number and keeps it in 10..100, so -50 gives 50
    // and 5 gives 10. Begrenzt clamps into its given range. Both give their lower bound for empty
    // or unreadable text, round halves to even (12.5 to 12, 13.5 to 14) and clamp 99999999 to the
    // top.
    for (const auto& f : faelle) {
        const QString t = QString::fromLatin1(f.text);
        EXPECT_EQ(kreuzmischer::InnenStandProzent(t), f.innenStand) << f.text;
        EXPECT_EQ(kreuzmischer::Begrenzt(t, 0, 90), f.innenMax) << f.text;
        EXPECT_EQ(kreuzmischer::Begrenzt(t, 10, 100), f.aussenMax) << f.text;
        EXPECT_EQ(kreuzmischer::Begrenzt(t, 1, 9), f.kurve) << f.text;
    }
}

TEST(Kreuzmischer, FortyPointCurveOfSixPerStep)
{
    // Text10 "-50", Text8 "0", Text9 "75", 40 points i = 6 * i.
    const auto k = gerade(40, 6);
    Tabellen t;
    ASSERT_TRUE(kreuzmischer::Berechne(127, 0, 127, 191, k.data(), 40, t));
    const short innenAnfang[] = {66, 67, 68, 68, 69, 70};
    const short aussenAnfang[] = {66, 64, 62, 60};
    // Innen climbs slowly from 66 while Aussen falls from 66 by 2 per entry. Points 31 to 40 all
    // give 96 and 4, KreuzIndex ends at 40, and entry 41 stays 0 with only forty points.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(t.Innen[size_t(i)], innenAnfang[i]) << i;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.Aussen[size_t(i)], aussenAnfang[i]) << i;
    for (int i = 31; i <= 40; ++i) {
        EXPECT_EQ(t.Innen[size_t(i)], 96) << i;
        EXPECT_EQ(t.Aussen[size_t(i)], 4) << i;
    }
    EXPECT_EQ(t.KreuzIndex, 40);
    EXPECT_EQ(t.Innen[41], 0);
}

TEST(Kreuzmischer, FortyOnePointsRunToFortyOneAndRepeatEntryThirtyOne)
{
    auto k = gerade(41, 6);
    Tabellen t;
    ASSERT_TRUE(kreuzmischer::Berechne(127, 0, 127, 191, k.data(), 41, t));
    // A forty-first point fills entry 41 with a copy of entry 31.
    EXPECT_EQ(t.Innen[41], t.Innen[31]);
    EXPECT_EQ(t.Aussen[41], t.Aussen[31]);
}

TEST(Kreuzmischer, EntriesStayInsideOneByte)
{
    // Text10 "-100", Text8 "0" and a curve whose point 1 is 255 reach 259.
    auto k = gerade(40, 6);
    k[1] = 255;
    Tabellen t;
    ASSERT_TRUE(kreuzmischer::Berechne(255, 0, 255, 191, k.data(), 40, t));
    // Entry 1 would reach 259 and is clamped to 255, and no entry leaves 0..255.
    EXPECT_EQ(t.Innen[1], 255);
    for (int i = 0; i <= 40; ++i) {
        EXPECT_GE(t.Innen[size_t(i)], 0);
        EXPECT_LE(t.Innen[size_t(i)], 255);
        EXPECT_LE(t.Aussen[size_t(i)], 255);
    }
}

TEST(Kreuzmischer, CurveAboveTheOuterLineGivesIndexZero)
{
    std::array<short, 46> k{};
    for (int i = 1; i <= 40; ++i)
        k[size_t(i)] = 255;
    Tabellen t;
    t.KreuzIndex = 17;
    ASSERT_TRUE(kreuzmischer::Berechne(26, 0, 26, 26, k.data(), 40, t));
    // A KreuzIndex left from before is overwritten with 0 when the curve lies above the outer line
    // everywhere.
    EXPECT_EQ(t.KreuzIndex, 0);
}

TEST(Kreuzmischer, ShortOrIncompleteCurvesLeaveTheTablesAlone)
{
    Tabellen t;
    t.Innen.fill(7);
    t.Aussen.fill(8);
    t.KreuzIndex = 9;
    const Tabellen vorher = t;
    const auto k = gerade(40, 6);
    EXPECT_FALSE(kreuzmischer::Berechne(127, 0, 127, 191, k.data(), 2, t));

    std::array<bool, 46> da{};
    for (int i = 1; i <= 40; ++i)
        da[size_t(i)] = i != 17;
    EXPECT_FALSE(kreuzmischer::Berechne(127, 0, 127, 191, k.data(), 39, t, da.data()));
    // Each call that returns false leaves both tables and KreuzIndex exactly as they were. With
    // point 17 back and forty points, the same call succeeds.
    EXPECT_EQ(t.Innen, vorher.Innen);
    EXPECT_EQ(t.Aussen, vorher.Aussen);
    EXPECT_EQ(t.KreuzIndex, 9);

    da[17] = true;
    EXPECT_TRUE(kreuzmischer::Berechne(127, 0, 127, 191, k.data(), 40, t, da.data()));
}

TEST(Kreuzmischer, TextsFollowTheUsersNumberFormat)
{
    const QLocale alt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Under a German default locale, Text writes -50 unchanged and Begrenzt reads a decimal comma,
    // with 12,5 rounding to 12.
    EXPECT_EQ(kreuzmischer::Text(-50), QStringLiteral("-50"));
    EXPECT_EQ(kreuzmischer::Begrenzt(QStringLiteral("12,5"), 0, 90), 12);
    QLocale::setDefault(alt);
}

} // namespace

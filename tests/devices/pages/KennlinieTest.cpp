// The curve file reader and the curve drawing, on files written into a
// fresh working folder.
#include "devices/pages/Kennlinie.h"

#include "support/TempFolder.h"

#include "platform/Controls.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// count lines "v" joined with eol, values from..from+count-1 wrapped to 0..255.
QByteArray werte(int anzahl, const QByteArray& eol = "\r\n", int start = 1)
{
    QByteArray b;
    for (int i = 0; i < anzahl; ++i)
        b += QByteArray::number((start + i) % 256) + eol;
    return b;
}

// These are the values werte writes, as the reader should return them: folge(3, 21) gives 21, 22,
// 23, and both wrap at 256, so werte(300) writes 0 as its 256th line.
std::vector<short> folge(int anzahl, int start = 1)
{
    std::vector<short> v;
    for (int i = 0; i < anzahl; ++i)
        v.push_back(short((start + i) % 256));
    return v;
}

struct Fall {
    const char* name;
    QByteArray inhalt;
    std::vector<short> erwartet;
};

class KennlinieDateiTest : public ::testing::TestWithParam<Fall> {};

TEST_P(KennlinieDateiTest, ReadsTheAcceptedValuesInOrder)
{
    TempFolder ordner;
    ordner.useAsProgramFolder();
    ordner.write(QStringLiteral("Motorkennlinien/k.txt"), GetParam().inhalt);

    // Dateipfad builds the path inside Motorkennlinien from the folder, with its trailing slash,
    // and the bare name.
    const kennlinie::Leseergebnis r =
        kennlinie::LeseDatei(kennlinie::Dateipfad(ordner.path() + "/", QStringLiteral("k.txt")));
    EXPECT_TRUE(r.gefunden);
    EXPECT_EQ(r.werte, GetParam().erwartet);
}

// Traced cases: quotes are dropped before a line is judged, so 1"3 reads 13 and ";x" becomes a
// comment. Fractions round half to even, so 12.5 gives 12 and 13.5 gives 14, while 255.5 rounds to
// 256 and is skipped like 300. More than forty lines are all read, but the two-hundred-line file
// yields only a hundred values.
INSTANTIATE_TEST_SUITE_P(
    Dateien, KennlinieDateiTest,
    ::testing::Values(
        Fall{"CommentBlankAnd300",
             "; Motor A\r\n\r\n" + werte(20) + "300\r\n" + werte(20, "\r\n", 21), folge(40)},
        Fall{"QuotesAreIgnored", "\"12\"\r\n\"\"\r\n1\"3\r\n\";x\"\r\n", {12, 13}},
        Fall{"CommentOnlyAtFirstCharacter", " ;7\r\n;7\r\n7\r\n", {7}},
        Fall{"BlanksAroundAndFractionsHalvesToEven", "  12  \r\n12.5\r\n13.5\r\n255.4\r\n255.5\r\n-0.4\r\n",
             {12, 12, 14, 255, 0}},
        Fall{"NegativeAndTooLargeSkipped", "-1\r\n256\r\n70000\r\n5\r\n", {5}},
        Fall{"TextAndDigitsWithLettersSkipped", "12abc\r\nabc\r\n1e2\r\n0x10\r\n 12 3\r\n9\r\n", {9}},
        Fall{"ThirtyNine", werte(39), folge(39)},
        Fall{"Forty", werte(40), folge(40)},
        Fall{"FortyOne", werte(41), folge(41)},
        Fall{"FortyFiveAllRead", werte(45), folge(45)},
        Fall{"TwoValues", "100\r\n200\r\n", {100, 200}},
        Fall{"CrOnly", werte(40, "\r"), folge(40)},
        Fall{"LfOnly", werte(40, "\n"), folge(40)},
        Fall{"CrLfWithBlankLines", "1\r\n\r\n2\r\n\n3", {1, 2, 3}},
        Fall{"LastLineWithoutLineEnd", "4\r\n5", {4, 5}},
        Fall{"TwoHundredValuesStopAtHundred", werte(200), folge(100)},
        Fall{"EmptyFile", "", {}}),
    [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST(KennlinieDatei, DecimalCommaUnderAGermanLocale)
{
    const QLocale alt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Under a German default locale both the comma and the point work as decimal separator, and
    // 12.5 still rounds down to 12.
    EXPECT_EQ(kennlinie::Zeilenwert("12,5"), std::optional<short>(12));
    EXPECT_EQ(kennlinie::Zeilenwert("12.5"), std::optional<short>(12));
    QLocale::setDefault(alt);
}

TEST(KennlinieDatei, BinaryFileStopsAtItsFirstNulAndNeverHangs)
{
    TempFolder ordner;
    QByteArray binaer = "10\r\n20\r\n";
    // The NUL after the second value ends reading, so neither 30 nor the random bytes behind it
    // are looked at, whatever they hold.
    binaer.append('\0');
    binaer += "\r\n30\r\n";
    for (int i = 0; i < 300000; ++i)
        binaer.append(char(QRandomGenerator::global()->bounded(256)));
    ordner.write(QStringLiteral("bin.txt"), binaer);

    const kennlinie::Leseergebnis r = kennlinie::LeseDatei(ordner.file(QStringLiteral("bin.txt")));
    EXPECT_EQ(r.werte, (std::vector<short>{10, 20}));
}

// Reading stops at 1 MiB: the value behind ten megabytes is never reached.
TEST(KennlinieDatei, TenMegabytesOfTextAreReadOnlyUpToTheLimit)
{
    TempFolder ordner;
    // One endless line, then comment lines: nothing in it is a value.
    QByteArray gross(6 * 1024 * 1024, '7');
    gross += "\r\n";
    const QByteArray kommentar = "; nichts als Kommentar in dieser Zeile\r\n";
    // Comment lines pad the file past ten megabytes so that 42 lies far beyond the reading limit.
    while (gross.size() < 10 * 1024 * 1024)
        gross += kommentar;
    gross += "42\r\n";
    ordner.write(QStringLiteral("gross.txt"), gross);

    const kennlinie::Leseergebnis r = kennlinie::LeseDatei(ordner.file(QStringLiteral("gross.txt")));
    // A file that is found but yields no value gives gefunden true with an empty list, which is
    // distinct from a missing file.
    EXPECT_TRUE(r.gefunden);
    EXPECT_TRUE(r.werte.empty());
}

TEST(KennlinieDatei, MissingFileIsNotFound)
{
    TempFolder ordner;
    EXPECT_FALSE(kennlinie::LeseDatei(ordner.file(QStringLiteral("fehlt.txt"))).gefunden);
    EXPECT_FALSE(kennlinie::LeseDatei(QString()).gefunden);
}

TEST(KennlinieDatei, TypedNamesStayInsideTheCurveFolder)
{
    // Every name is cut to its last part after a slash or backslash and placed in Motorkennlinien
    // under p, so ../../etc/passwd becomes passwd there. A name that ends in a separator, or is
    // .., gives an empty path.
    const QString p = QStringLiteral("/arbeit/");
    const QString ordner = QStringLiteral("/arbeit/Motorkennlinien/");
    struct {
        const char* name;
        QString erwartet;
    } faelle[] = {
        {"a.txt", ordner + "a.txt"},
        {"../../etc/passwd", ordner + "passwd"},
        {"..\\geheim.txt", ordner + "geheim.txt"},
        {"/tmp/x.txt", ordner + "x.txt"},
        {"unter/", QString()},
        {"..", QString()},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(kennlinie::Dateipfad(p, QString::fromLatin1(f.name)), f.erwartet) << f.name;
}

TEST(KennlinieDatei, ListsTheTxtFilesOfTheCurveFolderOnly)
{
    TempFolder ordner;
    const QString p = ordner.path() + "/";
    EXPECT_TRUE(kennlinie::Kennlinienfiles(p).isEmpty());
    ordner.write(QStringLiteral("Motorkennlinien/b.txt"), "1");
    ordner.write(QStringLiteral("Motorkennlinien/A.TXT"), "1");
    ordner.write(QStringLiteral("Motorkennlinien/c.csv"), "1");
    ordner.write(QStringLiteral("d.txt"), "1");
    // Only the .txt files of Motorkennlinien are listed, the upper-case extension included. The
    // c.csv file and the d.txt file in the program folder itself are left out.
    EXPECT_EQ(kennlinie::Kennlinienfiles(p), (QStringList{"A.TXT", "b.txt"}));
}

TEST(KennlinieZeichnung, PointsMapToTheThousandGrid)
{
    // X is 25 per point, so point 40 reaches 1000 and point 41 lies beyond it. Y scales 0..255
    // onto 0..1000 with rounding: 128 * 1000 / 255 = 501.96 gives 502.
    EXPECT_EQ(kennlinie::X(1), 25);
    EXPECT_EQ(kennlinie::X(40), 1000);
    EXPECT_EQ(kennlinie::X(41), 1025);
    EXPECT_EQ(kennlinie::Y(0), 0);
    EXPECT_EQ(kennlinie::Y(128), 502);
    EXPECT_EQ(kennlinie::Y(255), 1000);
}

TEST(KennlinieZeichnung, SegmentsAreThreePixelsWideAndGapsStayOpen)
{
    plat::PictureBox bild;
    bild.Scale(-100, 1100, 1100, -100);
    std::array<short, 46> p{};
    std::array<bool, 46> da{};
    for (int i = 1; i <= 5; ++i) {
        p[size_t(i)] = short(i * 50);
        da[size_t(i)] = true;
    }

    // Two points draw nothing. Five points draw four segments joining neighbours, each of width 3,
    // and the picture's draw width is 1 again afterwards.
    kennlinie::Zeichne(&bild, p.data(), 2);
    EXPECT_TRUE(bild.segments().isEmpty());

    kennlinie::Zeichne(&bild, p.data(), 5);
    ASSERT_EQ(bild.segments().size(), 4);
    EXPECT_EQ(bild.segments()[0].line, QLineF(25, kennlinie::Y(50), 50, kennlinie::Y(100)));
    for (const auto& s : bild.segments())
        EXPECT_EQ(s.width, 3);
    EXPECT_EQ(bild.drawWidth(), 1);

    bild.Cls();
    da[3] = false;
    // With point 3 missing, the segments into and out of it are dropped, leaving 1 to 2 and 4 to
    // 5. The second segment starts at X(4) = 100.
    kennlinie::Zeichne(&bild, p.data(), 5, da.data());
    ASSERT_EQ(bild.segments().size(), 2);
    EXPECT_EQ(bild.segments()[1].line.x1(), 100);
}

} // namespace

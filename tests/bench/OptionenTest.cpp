// The benchmark's command line: every value it takes is a whole number within
// its range, every other value, option or argument stops it before anything
// runs with a message that names the option and the value, and --help names
// each range; and what a setting leaves its time gates to judge against.
#include "bench/Grenzen.h"
#include "bench/Optionen.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using bench::Aufruf;
using bench::liesOptionen;

// Puts a program path in front because the parser takes the first element as the program name. The
// messages begin with its base name, "bench_austausch: ".
Aufruf lies(const std::vector<const char*>& argumente)
{
    QStringList l{QStringLiteral("/somewhere/bench_austausch")};
    for (const char* a : argumente)
        l << QString::fromUtf8(a);
    return liesOptionen(l);
}

// One rejected command line: the arguments after the program name, and a part of the text the
// message must contain.
struct Falsch {
    std::vector<const char*> argumente;
    std::string meldung; // what the message says, in part
};

// Lets gtest show a failing case as its arguments rather than as raw bytes of the struct.
void PrintTo(const Falsch& f, std::ostream* os)
{
    for (const char* a : f.argumente)
        *os << a << ' ';
}

class FalscheOption : public ::testing::TestWithParam<Falsch> {};

TEST_P(FalscheOption, StopsBeforeAnythingRunsAndSaysWhy)
{
    const Aufruf a = lies(GetParam().argumente);
    // Aufruf::Art::Fehler is the result that stops the run before anything is started.
    EXPECT_EQ(a.art, Aufruf::Art::Fehler);
    EXPECT_NE(a.text.find(GetParam().meldung), std::string::npos) << a.text;
    // rfind with a start position of 0 can only match at the very beginning, so this checks that
    // the message starts with the program name.
    EXPECT_EQ(a.text.rfind("bench_austausch: ", 0), 0u) << a.text;
}

// The cases cover text, a negative value, and each bound missed by one. They add a unit suffix, a
// decimal, an empty value after "=", and a number too large for a 64-bit integer. That last number
// is reported as outside the range, not as "not a whole number". The last three cases are parsed
// by Qt, so only the quoted name is matched, whatever language its translation uses.
INSTANTIATE_TEST_SUITE_P(
    Werte, FalscheOption,
    ::testing::Values(Falsch{{"--latenz", "abc"}, "--latenz 'abc': not a whole number; it takes 0 to 100 (ms)"},
                      Falsch{{"--latenz", "-5"}, "--latenz '-5': outside 0 to 100 (ms)"},
                      Falsch{{"--latenz", "101"}, "--latenz '101': outside 0 to 100"},
                      Falsch{{"--latenz", "5ms"}, "--latenz '5ms': not a whole number"},
                      Falsch{{"--latenz", "2.5"}, "--latenz '2.5': not a whole number"},
                      Falsch{{"--latenz="}, "--latenz '': not a whole number"},
                      Falsch{{"--laeufe", "0"}, "--laeufe '0': outside 1 to 1000 (runs)"},
                      Falsch{{"--laeufe", "99999999999999999999"}, "--laeufe '99999999999999999999': outside 1 to 1000"},
                      Falsch{{"--abstand", "0"}, "--abstand '0': outside 260 to 4160 (us a byte); an unpaced line"},
                      Falsch{{"--abstand", "259"}, "--abstand '259': outside 260 to 4160"},
                      Falsch{{"--abstand", "4161"}, "--abstand '4161': outside 260 to 4160"},
                      Falsch{{"--fenster", "fahrtregler9_9"}, "--fenster 'fahrtregler9_9': no such device window"},
                      // Qt's own words (in the language of its translation)
                      Falsch{{"--latenz"}, "'--latenz'"},
                      Falsch{{"--schnell"}, "'schnell'"},
                      Falsch{{"fahrtregler4_7"}, "unexpected argument 'fahrtregler4_7'"}));

// Both ends of each range are accepted: the first call checks the low ends of runs and latency and
// the high end of the spacing, the second the opposite ends. The "=" form is tested too.
// --verborgen clears gezeigt and --ungebunden clears binden, while the other switches set their
// flags.
TEST(Optionen, TakeEveryValueWithinItsRangeAndTheSwitches)
{
    const Aufruf a = lies({"--fenster", "powerswitch_v1", "--laeufe", "1", "--latenz", "0", "--abstand", "4160",
                           "--verborgen", "--x11", "--wandler", "--ungebunden", "--arten"});
    ASSERT_EQ(a.art, Aufruf::Art::Laufen) << a.text;
    const bench::Einstellung& e = a.einstellung;
    EXPECT_EQ(e.fenster, "powerswitch_v1");
    EXPECT_EQ(e.laeufe, 1);
    EXPECT_EQ(e.latenzMs, 0);
    EXPECT_EQ(e.abstandUs, 4160);
    EXPECT_FALSE(e.gezeigt);
    EXPECT_TRUE(e.x11 && e.wandler && e.arten);
    EXPECT_FALSE(e.binden);

    const Aufruf grenzen = lies({"--laeufe=1000", "--latenz", "100", "--abstand", "260"});
    ASSERT_EQ(grenzen.art, Aufruf::Art::Laufen) << grenzen.text;
    EXPECT_EQ(grenzen.einstellung.laeufe, 1000);
    EXPECT_EQ(grenzen.einstellung.latenzMs, 100);
    EXPECT_EQ(grenzen.einstellung.abstandUs, 260);
}

TEST(Optionen, WithoutAnyTheTimeGatesJudgeAndEachSettingOffTheirGroundSaysWhyNot)
{
    // With no arguments the defaults are 5 runs, 2 ms latency and 1040 us a byte.
    const Aufruf standard = lies({});
    ASSERT_EQ(standard.art, Aufruf::Art::Laufen);
    EXPECT_EQ(standard.einstellung.laeufe, 5);
    EXPECT_EQ(standard.einstellung.latenzMs, 2);
    EXPECT_EQ(standard.einstellung.abstandUs, 1040);
    EXPECT_TRUE(standard.einstellung.zeitGates());
    // Hiding the window, the converter and running unbound keep the time gates on.
    EXPECT_TRUE(lies({"--verborgen", "--wandler", "--ungebunden"}).einstellung.zeitGates());

    // Each setting that turns the gates off adds its own reason: --x11, any latency other than 2
    // ms, any spacing other than 1040 us, and --arten. Two such settings together name both
    // reasons.
    EXPECT_NE(lies({"--x11"}).einstellung.ohneZeitGates().find("set offscreen"), std::string::npos);
    EXPECT_NE(lies({"--latenz", "0"}).einstellung.ohneZeitGates().find("latency of 2 ms"), std::string::npos);
    EXPECT_NE(lies({"--abstand", "2080"}).einstellung.ohneZeitGates().find("1040 us a byte"), std::string::npos);
    EXPECT_NE(lies({"--arten"}).einstellung.ohneZeitGates().find("--arten"), std::string::npos);
    const std::string beide = lies({"--x11", "--latenz", "50"}).einstellung.ohneZeitGates();
    EXPECT_NE(beide.find("X server"), std::string::npos) << beide;
    EXPECT_NE(beide.find("latency"), std::string::npos) << beide;
}

// The own share of a chain is judged in round trips against its chain's
// limit, but where its window runs alone with a limit of its own, in
// milliseconds against that.
TEST(Optionen, TheOwnShareIsJudgedInMillisecondsOnlyWhereItsWindowRunsAloneWithALimitOfItsOwn)
{
    struct Fall {
        std::vector<const char*> argumente;
        const char* kette;
        bool inMs;
        double grenze;
    };
    // The expected millisecond limit for powerswitch_v1 upload is taken from the first AlleinZiele
    // entry.
    const double ms = bench::AlleinZiele[0].eigenanteilMs;
    // Only powerswitch_v1 upload is judged in milliseconds. Its download, the default window and
    // both chains of fahrtregler4_7 are judged against their chain's round-trip target.
    for (const Fall& f : {Fall{{"--fenster", "powerswitch_v1"}, "upload", true, ms},
                          Fall{{"--fenster", "powerswitch_v1"}, "download", false, bench::ZielEigenRundlaeufeDownload},
                          Fall{{}, "upload", false, bench::ZielEigenRundlaeufeUpload},
                          Fall{{"--fenster", "fahrtregler4_7"}, "upload", false, bench::ZielEigenRundlaeufeUpload},
                          Fall{{"--fenster", "fahrtregler4_7"}, "download", false, bench::ZielEigenRundlaeufeDownload}}) {
        const Aufruf a = lies(f.argumente);
        ASSERT_EQ(a.art, Aufruf::Art::Laufen) << a.text;
        const bench::Einstellung::EigenZiel z = a.einstellung.eigenanteilZiel(f.kette);
        const std::string fall = a.einstellung.fenster + " " + f.kette;
        EXPECT_EQ(z.inMs, f.inMs) << fall;
        EXPECT_DOUBLE_EQ(z.grenze, f.grenze) << fall;
        // figur returns its first argument for a target in milliseconds and its second otherwise:
        // 0.05 for powerswitch_v1 upload, 0.7 for the rest.
        EXPECT_DOUBLE_EQ(z.figur(0.05, 0.7), f.inMs ? 0.05 : 0.7) << fall;
    }
}

TEST(Optionen, HelpNamesEveryOptionWithItsRange)
{
    // Both spellings must give the same complete text.
    for (const char* h : {"--help", "-h"}) {
        const Aufruf a = lies({h});
        ASSERT_EQ(a.art, Aufruf::Art::Hilfe) << h;
        // The ranges in the help text must match the bounds the error messages above state.
        EXPECT_NE(a.text.find("Usage: bench_austausch"), std::string::npos) << a.text;
        for (const char* teil : {"--fenster <NAME>", "powerswitch_v1", "--laeufe <N>", "1 to 1000", "--latenz <MS>",
                                 "0 to 100 ms", "--abstand <US>", "260 to 4160 us a byte", "--verborgen", "--x11",
                                 "--wandler", "--ungebunden", "--arten"})
            EXPECT_NE(a.text.find(teil), std::string::npos) << teil;
    }
    // Help wins over a bad value beside it.
    EXPECT_EQ(lies({"--latenz", "abc", "--help"}).art, Aufruf::Art::Hilfe);
}

} // namespace

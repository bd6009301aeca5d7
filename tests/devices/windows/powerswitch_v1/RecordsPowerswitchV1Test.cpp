// The power switch V1 record as bytes: built from the variables, read from a reply.
#include "devices/windows/powerswitch_v1/RecordsPowerswitchV1.h"

#include <gtest/gtest.h>

namespace {

using P = ParameterPowerswitchV1;

QByteArray antwort(const char* hex) { return QByteArray(1, '\x02') + QByteArray::fromHex(hex) + QByteArray(1, '\x03'); }

TEST(RecordsPowerswitchV1, BeideRichtungen)
{
    P p;
    ASSERT_TRUE(recordsPowerswitchV1::parse(p, antwort("01140a64ff288000ee")));
    EXPECT_EQ(p.Motorfrequenz, 1);
    EXPECT_EQ(p.Startpunkt[0], 20);
    EXPECT_EQ(p.Hochlaufverzoegerung[0], 10);
    EXPECT_EQ(p.Ueberstromnachlauf[0], 100);
    EXPECT_EQ(p.Startpunkt[1], 255);
    EXPECT_EQ(p.Hochlaufverzoegerung[1], 40);
    EXPECT_EQ(p.Ueberstromnachlauf[1], 128);
    EXPECT_EQ(p.Ausloesesperre, 0);
    // d9 is not read; the record always carries 0xFF there.
    EXPECT_EQ(recordsPowerswitchV1::baue(p).frame, QByteArray("\x02P", 2) + QByteArray::fromHex("01140a64ff288000ff") + '\x03');
}

TEST(RecordsPowerswitchV1, KurzeAntwortAendertNichts)
{
    P p;
    EXPECT_FALSE(recordsPowerswitchV1::parse(p, antwort("01140a64ff288000ee").left(10)));
    EXPECT_EQ(p.Startpunkt[0], 0);
}

TEST(RecordsPowerswitchV1, NegativerWertWirdNichtGebaut)
{
    P p;
    p.Hochlaufverzoegerung[1] = -1;
    const rec::Built b = recordsPowerswitchV1::baue(p);
    ASSERT_FALSE(b.ok());
    EXPECT_EQ(b.error->dataByte, 6);
}

} // namespace

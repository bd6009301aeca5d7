// The download's failure table run over both windows of the antweight
// controller 3 design: they run the same chain, so the same faults must leave
// the same traces.
#include "AmGeraetKandor9.h"

namespace {

// Pairs the antweight controller 3 window with its simulator, so the typed suite below runs each
// table once on that pairing.
struct Ant3Art {
    using Fenster = FahrtreglerAnt3;
    using Sim = SimAnt3;
};
// Pairs the three-channel window with its own simulator; this is the second run of the same
// tables.
struct Kandor9Art {
    using Fenster = Fahrtregler_Kandor9_1;
    using Sim = SimKandor9_1;
};

// The shared device fixture built from one pairing, so each test body is written once through
// `this->` and compiled for both windows.
template <class Art>
class DownloadBeide : public AmGeraetAnt3Bauart<typename Art::Fenster, typename Art::Sim> {
protected:
    void SetUp() override
    {
        AmGeraetAnt3Bauart<typename Art::Fenster, typename Art::Sim>::SetUp();
        // Runs after the base SetUp has built window and device, so every download test starts
        // from a completed upload.
        this->hochladen();
    }
};

using Arten = ::testing::Types<Ant3Art, Kandor9Art>;
TYPED_TEST_SUITE(DownloadBeide, Arten);

TYPED_TEST(DownloadBeide, NichtsQuittiertLaesstFailZeilen)
{
    // Both a silent device and an acknowledgement after noise must count as a lost 'P'.
    for (DeviceSim::Quittung q : {DeviceSim::Quittung::Stille, DeviceSim::Quittung::AckNachRauschen}) {
        // Clears what the first pass recorded so the second pass is checked on its own.
        this->vergiss();
        this->geraet.sim().setQuittung('P', q);

        this->w->Command4->click();

        // Only 'P' goes out: the chain stops at its first unanswered step.
        ASSERT_EQ(this->buchstaben(), QStringLiteral("P"));
        const QByteArray p = this->gesendet().first();
        const QString erwartet = this->zeile(this->w->Meldung(10), p) + this->fail(11, " Fail", " ") +
                                 this->fail(24, ": Fail") + this->fail(24, ": Fail") + this->fail(12, ": Fail", " ") +
                                 this->fail(13, ": Fail", " ") + this->fail(25, ": Fail");
        EXPECT_EQ(this->w->Label7->text(), erwartet);
        // Either fault shows message 19 once.
        EXPECT_EQ(scripted().texts(), this->meldungen({19}));
    }
}

TYPED_TEST(DownloadBeide, TVerlorenEndetVorKurveUndTabellen)
{
    this->dateikurveSenden(41);
    this->geraet.sim().setQuittung('T', DeviceSim::Quittung::Stille);

    this->w->Command4->click();

    EXPECT_EQ(this->buchstaben(), QStringLiteral("PWT"));
    EXPECT_TRUE(this->w->Label7->text().endsWith(this->fail(24, ": Fail") + this->fail(12, ": Fail", " ") +
                                                 this->fail(13, ": Fail", " ") + this->fail(25, ": Fail")));
    EXPECT_EQ(scripted().texts(), this->meldungen({19}));
}

TYPED_TEST(DownloadBeide, KurvenpunktZwoelfVerlorenLaesstElfPunkte)
{
    this->dateikurveSenden(41);
    // Point 12 gets an empty answer, so eleven points are counted.
    this->geraet.sim().setAntwort(Familie::punktrahmen('K', 12, 72), DeviceSim::Antwort(QByteArray()));

    this->w->Command4->click();

    // The six setup letters go out, then twelve 'K' frames, the last one unanswered.
    EXPECT_EQ(this->buchstaben(), QStringLiteral("PWTZSG") + QString(12, QLatin1Char('K')));
    EXPECT_EQ(this->w->IstAnzahl, 11);
    EXPECT_EQ(this->w->IstKennlinie[11], 66);
    EXPECT_TRUE(this->w->Label7->text().endsWith(this->fail(25, ": Fail")));
    EXPECT_EQ(scripted().texts(), this->meldungen({19}));
}

} // namespace

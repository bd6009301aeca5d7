// Every row of the device-window table works on its simulated device: the
// window connects, uploads, downloads all it has, queries its live status
// and sends its remote record, each without a message. The fault tests and
// the benchmark build on these rows.
#include "Tafelzeile.h"

#include <gtest/gtest.h>

namespace {

class Tafel : public Tafelzeile {};

QString texte() { return scripted().texts().join(QLatin1Char('|')); }

TEST_P(Tafel, JedeKetteLaeuftOhneMeldung)
{
    // The row names exactly the chains the window has buttons for.
    std::vector<Knopf> ketten;
    for (Knopf k : {Knopf::Upload, Knopf::Download, Knopf::Status, Knopf::Remote})
        if (b->knopf(k))
            ketten.push_back(k);
    for (const Fenstereintrag& e : fenstertafel())
        if (e.name == GetParam())
            EXPECT_EQ(e.ketten, ketten);

    ASSERT_TRUE(b->verbinden()) << texte().toStdString();
    ASSERT_TRUE(b->hochladen()) << texte().toStdString();

    if (b->angaben().vollerDownload)
        b->angaben().vollerDownload(b->fenster(), ordner);
    scripted().clear();
    b->sim().leereLog();
    b->knopf(Knopf::Download)->click();
    EXPECT_EQ(texte(), QString());
    if (b->angaben().downloadVollstaendig) {
        QString warum;
        EXPECT_TRUE(b->angaben().downloadVollstaendig(b->sim().frames(), warum)) << warum.toStdString();
    }

    if (QPushButton* status = b->knopf(Knopf::Status)) {
        scripted().clear();
        status->setEnabled(true);
        status->click();
        EXPECT_EQ(texte(), QString());
    }
    if (QPushButton* remote = b->knopf(Knopf::Remote)) {
        if (b->angaben().remoteVorbereiten)
            b->angaben().remoteVorbereiten(b->fenster());
        scripted().clear();
        b->sim().leereLog();
        remote->click();
        EXPECT_EQ(texte(), QString());
        bool gesendet = false;
        for (const DeviceSim::Frame& f : b->sim().frames())
            gesendet |= f.bytes.size() > 1 && f.bytes.at(1) == 'R';
        EXPECT_TRUE(gesendet);
    }

    b->knopf(Knopf::Trennen)->click();
    EXPECT_FALSE(b->fenster()->PortOffen);
}

INSTANTIATE_TEST_SUITE_P(Fenster, Tafel, ::testing::ValuesIn(fensternamen()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

} // namespace

// The help labels of the three-channel controller window: the "?" beside
// each lift mode opens its support picture, the "?" in " DOC " the manual,
// in a stand-in browser that records what it was started with.
#include "devices/windows/fahrtregler_kandor9/Fahrtregler_Kandor9_1.h"

#include "support/Hilfefenster.h"
#include "support/PortSieben.h"

#include <gtest/gtest.h>

namespace {

class HilfeKandor9 : public Hilfefenster<Fahrtregler_Kandor9_1, ::testing::TestWithParam<int>> {
protected:
    HilfeKandor9() : Hilfefenster(portsieben::Ini) {}
};

TEST_P(HilfeKandor9, BildDesLabelsNebenDemModus)
{
    const int modus = GetParam();
    const int bild = modus == 12 ? 13 : modus == 13 ? 12 : modus;
    w->Command7_Click(modus < 8 ? 4 : modus < 14 ? 5 : 6);
    plat::ClickLabel* l = hilfeNeben(modus);
    ASSERT_NE(l, nullptr);

    klicke(l);

    EXPECT_EQ(browser.argumente(),
              QStringList{QStringLiteral("http://seite.example/service/Support_DE/Support_DE_4_KANDOR9_1_W%1.jpg")
                              .arg(bild)});
}

INSTANTIATE_TEST_SUITE_P(Fahrtregler_Kandor9_1, HilfeKandor9, ::testing::Values(0, 6, 12, 13, 15));

TEST_F(HilfeKandor9, HandbuchIstDasDes4_7)
{
    klicke(w->Label51);
    const QStringList args = browser.argumente();
    ASSERT_EQ(args.size(), 1);
    EXPECT_TRUE(args[0].endsWith(QStringLiteral("Fahrtregler4_7.pdf"))) << args[0].toStdString();
}

} // namespace

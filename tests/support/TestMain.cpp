// Every test program runs real widgets on the offscreen platform, with the
// scripted dialog service installed.
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
class ResetDialogs : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { scripted().clear(); }
};
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    plat::richteOberflaecheEin();
    plat::setDialogService(&scripted());
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetDialogs);
    return RUN_ALL_TESTS();
}

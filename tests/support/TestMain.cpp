// Every test program runs real widgets on the offscreen platform, with the
// scripted dialog service installed. Every test starts as a fresh run: no
// message answers and no window variables left by the test before.
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "support/ScriptedDialogs.h"

#include "platform/Form.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
class Programmstart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        scripted().clear();
        plat::Forms::wieBeiProgrammstart();
    }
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new Programmstart);
    return RUN_ALL_TESTS();
}

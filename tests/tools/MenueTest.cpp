// The main menu's entries open the service windows modeless, once each.
#include "app/main/Fenster.h"
#include "tools/AkkuLaderegler.h"
#include "tools/Check_USBKonverter.h"
#include "tools/RS232Test.h"
#include "tools/ToolFixture.h"
#include "tools/Zeitanzeigen.h"

namespace {

// Writes an INI whose COMPORT section names COM2 for three tools, and routes COM2 to the
// pseudo-terminal.
class MenueTest : public ToolFixture {
protected:
    void SetUp() override
    {
        prepare(2, "AKKULADEREGLER=2\r\nZEITANZEIGEN=2\r\nFAHRTREGLER=2\r\n");
    }
};

// Looks up the loaded window of type T. The table below keeps one such function per entry, so each
// case can ask again after every menu call.
template <class T>
QWidget* geoeffnet()
{
    return plat::Forms::loaded<T>();
}

TEST_F(MenueTest, EntriesOpenTheirWindows)
{
    const struct {
        const char* eintrag;
        QWidget* (*fenster)();
    } cases[] = {
        {"Menue101", &geoeffnet<AkkuLaderegler>},
        {"Menue101b", &geoeffnet<Zeitanzeigen>},
        {"Menue201", &geoeffnet<RS232Test>},
        {"Menue202", &geoeffnet<Check_USBKonverter>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eintrag);
        ASSERT_TRUE(OeffneFenster(QString::fromLatin1(c.eintrag)));
        QWidget* w = c.fenster();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
        OeffneFenster(QString::fromLatin1(c.eintrag)); // brought up again, not loaded twice
        EXPECT_EQ(c.fenster(), w);
        // Unloading and then flushing deferred deletes lets the next case start with no window
        // from this one left over.
        static_cast<plat::Form*>(w)->Unload();
        flushDeletes();
    }
}

} // namespace

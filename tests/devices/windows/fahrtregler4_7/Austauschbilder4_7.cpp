// Writes pictures of the 4_7 window on its simulated device after an upload
// and after a download (the status window with its newest lines), and of the
// quit question as the program asks it.
//   austauschbilder_fahrtregler4_7 <folder>
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"
#include "app/core/System.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"
#include "devices/windows/fahrtregler4_7/Sim4_7.h"
#include "support/Ansichten.h"
#include "support/Bildschirmfoto.h"

#include <QMessageBox>

namespace {

// Shows a question box as the program's dialog service builds it, saves its
// picture and answers No.
class Fragebild : public plat::QtDialogService {
public:
    Fragebild(Betrachter& f, QString name) : m_f(f), m_name(std::move(name)) {}
    bool question(const QString& text, const QString& title) override
    {
        const auto box = fragebox(text, title);
        box->show();
        m_f.ansicht(box.get(), m_name);
        return false;
    }

private:
    Betrachter& m_f;
    QString m_name;
};

} // namespace

int main(int argc, char** argv)
{
    return fotografiere(argc, argv, [](Betrachter& f) {
        // On the simulated device, port COM7.
        Sim4_7 geraet;
        plat::SerialControl::setResolver([&geraet](int n) {
            return n == 7 ? geraet.slavePath() : QStringLiteral("/nonexistent/zul-port");
        });
        auto* w = plat::Forms::show<Fahrtregler4_7>();
        plat::setComboText(w->Combo1, QStringLiteral("COM7"));
        w->Command2->click();
        w->Command3->click();
        plat::waitMs(Statusanzeige::Malabstand + 40);
        f.ansicht(w, QStringLiteral("fahrtregler4_7_nach_upload"));
        w->Command4->click();
        plat::waitMs(Statusanzeige::Malabstand + 40);
        f.ansicht(w, QStringLiteral("fahrtregler4_7_nach_download"));
        w->Command6->click();
        w->Unload();
        plat::SerialControl::setResolver({});

        Fragebild frage(f, QStringLiteral("frage_beenden"));
        plat::setDialogService(&frage);
        FrageBeenden();
    });
}

// Writes pictures of the 4_1 window: both pages at firmware levels 2 and 5,
// the factory display, and the window opened as model 4_2.
//   screenshot_fahrtregler4_1 <folder>
// Runs without a display (QT_QPA_PLATFORM=offscreen).
#include "devices/fahrtregler4_1/Fahrtregler4_1.h"

#include "app/core/Grund.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Messages go to the console: nothing may wait for a click here.
class Konsole : public plat::DialogService {
public:
    void information(const QString& text, const QString&) override { melde(text); }
    bool question(const QString& text, const QString&) override
    {
        melde(text);
        return false;
    }
    void plain(const QString& text, const QString&) override { melde(text); }
    void runModal(QWidget* window) override { window->hide(); }

private:
    static void melde(const QString& text) { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(ziel.path());
    static Konsole konsole;
    plat::setDialogService(&konsole);
    QTemporaryDir arbeitsordner; // no INI file, no curve files
    Grund::Programmpfad = arbeitsordner.path() + QLatin1Char('/');

    int fehler = 0;
    auto speichern = [&](QWidget* w, const QString& name) {
        QApplication::processEvents();
        if (!w->grab().save(ziel.filePath(name))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
            ++fehler;
        }
    };

    Grund::ModellVariante = 0;
    Fahrtregler4_1* w = plat::Forms::show<Fahrtregler4_1>();
    speichern(w, QStringLiteral("fahrtregler4_1_fabrik.png"));
    for (short stufe : {2, 5}) {
        w->FirmwareStufe = stufe;
        w->Auslieferzustand = false;
        w->Steuerungsart = stufe >= 3 ? 8 : 2;
        w->KreuzmischerAktiv = true;
        w->SetzeAnzeige();
        for (int seite = 0; seite < 2; ++seite) {
            w->Command7_Click(seite);
            speichern(w, QStringLiteral("fahrtregler4_1_stufe%1_seite%2.png").arg(stufe).arg(seite));
        }
    }
    w->Unload();

    Grund::ModellVariante = 1;
    w = plat::Forms::show<Fahrtregler4_1>();
    speichern(w, QStringLiteral("fahrtregler4_2.png"));
    w->Unload();
    return fehler == 0 ? 0 : 1;
}

// Writes pictures of the beetleweight window: every page in German and
// English, and the motor page with a monoblock mode (warning shown).
//   screenshot_fahrtregler_beetle1 <folder>
// Runs without a display (QT_QPA_PLATFORM=offscreen).
#include "devices/fahrtregler_beetle1/FahrtreglerBeetle1.h"

#include "app/core/Grund.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

#include <QApplication>
#include <QDir>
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
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ordner);
    static Konsole konsole;
    plat::setDialogService(&konsole);
    // An empty working folder: no INI file, no curve files.
    QTemporaryDir arbeitsordner;
    Grund::Programmpfad = arbeitsordner.path() + QLatin1Char('/');

    auto* w = plat::Forms::show<FahrtreglerBeetle1>();
    // A device with values of its own: cross-stick steering, a LiPo pack.
    w->Auslieferzustand = false;
    w->Steuerungsart = 1;
    w->KreuzmischerAktiv = true;
    w->Akkutyp = 1;
    w->Zellenzahl = 3;
    w->Warngrenze1 = 3.4f;
    w->Warngrenze2 = 3.2f;
    w->LedModus = 1 + 0x40;
    w->ServoNullpunkt = 94;
    w->SetzeAnzeige();

    int fehler = 0;
    auto speichern = [&](const QString& name) {
        QApplication::processEvents();
        const QString datei = QDir(ordner).filePath(name);
        if (!w->grab().save(datei)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
            ++fehler;
        }
    };
    const struct {
        short code;
        const char* kuerzel;
    } sprachen[] = {{0, "de"}, {2, "en"}};
    for (const auto& s : sprachen) {
        w->SetSprache(s.code);
        for (int seite = 0; seite < 5; ++seite) {
            w->Command7_Click(seite);
            speichern(QStringLiteral("fahrtregler_beetle1_%1_seite%2.png").arg(s.kuerzel).arg(seite));
        }
    }
    w->SetSprache(0);
    w->Monoblockmodus = 1;
    w->SetzeAnzeige();
    w->Command7_Click(0);
    speichern(QStringLiteral("fahrtregler_beetle1_de_monoblock_seite0.png"));
    w->Unload();
    return fehler == 0 ? 0 : 1;
}

// Writes pictures of the 4_4 window: every page in German and English, and
// the drive and H-bridge pages with a parallel-output mode (warnings shown).
//   screenshot_fahrtregler4_4 <folder>
// Runs without a display (QT_QPA_PLATFORM=offscreen).
#include "devices/fahrtregler4_4/Fahrtregler4_4.h"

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
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ordner);
    static Konsole konsole;
    plat::setDialogService(&konsole);
    // An empty working folder: no INI file, no curve files.
    QTemporaryDir arbeitsordner;
    Grund::Programmpfad = arbeitsordner.path() + QLatin1Char('/');

    Fahrtregler4_4* w = plat::Forms::show<Fahrtregler4_4>();
    // A device with its own values, so that every page shows its controls free.
    w->Check2->setChecked(false);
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
        for (int seite = 0; seite < 6; ++seite) {
            w->Command7_Click(seite);
            speichern(QStringLiteral("fahrtregler4_4_%1_seite%2.png").arg(s.kuerzel).arg(seite));
        }
    }
    w->SetSprache(0);
    plat::setOption(w->Option11(3), true);
    w->Command7_Click(4);
    speichern(QStringLiteral("fahrtregler4_4_de_modus3.png"));
    w->Command7_Click(0);
    speichern(QStringLiteral("fahrtregler4_4_de_modus3_seite0.png"));
    w->Unload();
    return fehler == 0 ? 0 : 1;
}

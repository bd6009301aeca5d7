// Writes pictures of the 3_1 window: its three pages with values shown, the
// factory state at firmware level 3 (mixer group visible), in German and in
// English (the window keeps its German texts).
//   screenshot_fahrtregler3_1 <folder>
#include "devices/fahrtregler3_1/Fahrtregler3_1.h"

#include "app/core/Grund.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

class Konsolendialoge : public plat::DialogService {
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
    static Konsolendialoge konsole;
    plat::setDialogService(&konsole);
    QTemporaryDir arbeitsordner;
    Grund::Programmpfad = arbeitsordner.path() + QLatin1Char('/');

    Fahrtregler3_1* w = plat::Forms::show<Fahrtregler3_1>();
    int fehler = 0;
    auto speichern = [&](const QString& name) {
        QApplication::processEvents();
        const QString datei = QDir(ordner).filePath(name);
        if (!w->grab().save(datei)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
            ++fehler;
        }
    };
    w->FirmwareStufe = 3;
    w->SetzeAnzeige();
    speichern(QStringLiteral("fahrtregler3_1_werkszustand_stufe3.png"));
    w->Check2->setChecked(false);
    const struct {
        short code;
        const char* kuerzel;
    } sprachen[] = {{0, "de"}, {2, "en"}};
    for (const auto& s : sprachen) {
        w->SetSprache(s.code);
        for (int seite = 0; seite < 3; ++seite) {
            w->Command7_Click(seite);
            speichern(QStringLiteral("fahrtregler3_1_%1_seite%2.png").arg(s.kuerzel).arg(seite));
        }
    }
    w->SetSprache(0);
    w->Unload();
    return fehler == 0 ? 0 : 1;
}

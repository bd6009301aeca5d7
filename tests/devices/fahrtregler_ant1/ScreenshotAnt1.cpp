// Writes pictures of the Ant 1 window: the factory state after loading and
// the values shown, in German and in English (the window keeps its German
// texts).
//   screenshot_fahrtregler_ant1 <folder>
#include "devices/fahrtregler_ant1/FahrtreglerAnt1.h"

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

    FahrtreglerAnt1* w = plat::Forms::show<FahrtreglerAnt1>();
    int fehler = 0;
    auto speichern = [&](const QString& name) {
        QApplication::processEvents();
        const QString datei = QDir(ordner).filePath(name);
        if (!w->grab().save(datei)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
            ++fehler;
        }
    };
    speichern(QStringLiteral("fahrtregler_ant1_werkszustand.png"));
    w->Stromerhoehung = true;
    w->StromerhoehungDauer = 12;
    w->Steuerungsart = 0x82;
    w->Check2->setChecked(false);
    const struct {
        short code;
        const char* kuerzel;
    } sprachen[] = {{0, "de"}, {2, "en"}};
    for (const auto& s : sprachen) {
        w->SetSprache(s.code);
        speichern(QStringLiteral("fahrtregler_ant1_%1.png").arg(s.kuerzel));
    }
    w->SetSprache(0);
    w->Unload();
    return fehler == 0 ? 0 : 1;
}

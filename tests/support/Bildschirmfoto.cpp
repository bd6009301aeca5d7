#include "support/Bildschirmfoto.h"

#include "app/core/Grund.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Messages go to the console: nothing may wait for a click here.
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

void Fotograf::speichere(QWidget* fenster, const QString& name)
{
    QApplication::processEvents();
    const QString datei = QDir(m_ordner).filePath(name + QStringLiteral(".png"));
    if (!fenster->grab().save(datei)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
        ++m_fehler;
    }
}

void Fotograf::alleSeiten(Geraetefenster* fenster, int seiten, const std::function<void(int)>& zeige,
                          const QString& kuerzel)
{
    const struct {
        short code;
        const char* name;
    } sprachen[] = {{0, "de"}, {2, "en"}};
    for (const auto& s : sprachen) {
        fenster->SetSprache(s.code);
        for (int seite = 0; seite < seiten; ++seite) {
            zeige(seite);
            speichere(fenster, QStringLiteral("%1_%2_seite%3").arg(kuerzel, QLatin1String(s.name)).arg(seite));
        }
    }
    fenster->SetSprache(0);
}

int fotografiere(int argc, char** argv, const std::function<void(Fotograf&)>& bilder)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::richteOberflaecheEin();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    Fotograf f;
    f.m_ordner = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(f.m_ordner);
    static Konsolendialoge konsole;
    plat::setDialogService(&konsole);
    // An empty working folder: no INI file, no curve files.
    QTemporaryDir arbeitsordner;
    Grund::Programmpfad = arbeitsordner.path() + QLatin1Char('/');
    bilder(f);
    return f.fehler() == 0 ? 0 : 1;
}

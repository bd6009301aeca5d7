#include "support/Bildschirmfoto.h"

#include "devices/chassis/StatusWindow.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "support/Ansichten.h"
#include "support/Fenstertafel.h"
#include "support/TempFolder.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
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

class Fotograf : public Betrachter {
public:
    explicit Fotograf(QString ordner) : m_ordner(std::move(ordner)) {}
    void ansicht(QWidget* fenster, const QString& name) override
    {
        QApplication::processEvents();
        // A status view shows its log at most every Malabstand ms: wait until
        // it shows the last state, so that the picture does not depend on how
        // fast the machine ran the chain before it.
        for (const Statusanzeige* s : fenster->findChildren<Statusanzeige*>())
            for (int i = 0; i < 20 && s->gezeigterText() != s->text(); ++i)
                plat::waitMs(Statusanzeige::Malabstand / 4);
        const QString datei = QDir(m_ordner).filePath(name + QStringLiteral(".png"));
        if (!fenster->grab().save(datei)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
            ++m_fehler;
        }
    }
    int fehler() const { return m_fehler; }

private:
    QString m_ordner;
    int m_fehler = 0;
};

} // namespace

int fotografiere(int argc, char** argv, const std::function<void(Betrachter&)>& bilder)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    plat::richteOberflaecheEin();
    // A steady caret: a blinking one would be caught on or off at random, and
    // two runs of the same build would not give the same pictures.
    QApplication::setCursorFlashTime(0);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    Fotograf f(QDir().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    QDir().mkpath(QString::fromLocal8Bit(argv[1]));
    static Konsolendialoge konsole;
    plat::setDialogService(&konsole);
    // An empty working folder: no INI file, no curve files.
    const TempFolder arbeitsordner;
    arbeitsordner.useAsProgramFolder();
    bilder(f);
    return f.fehler() == 0 ? 0 : 1;
}

int fotografiere(int argc, char** argv, const std::string& fenster)
{
    return fotografiere(argc, argv, [&fenster](Betrachter& f) {
        const std::unique_ptr<Fensterbedienung> b = bedienungFuer(fenster);
        eintragFuer(fenster).ansichten(*b, f);
    });
}

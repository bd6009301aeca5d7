// Writes pictures of the 4_5 window into a folder: the five pages in German
// and English with a device's own values shown, and the customer edition's
// two models (their German titles are printed, as a picture of the client
// area carries no title bar).
//   screenshot_fahrtregler4_5 <folder>
// Runs without a display (QT_QPA_PLATFORM=offscreen). Message boxes are
// answered by the scripted dialog service and listed at the end.
#include "devices/fahrtregler4_5/Fahrtregler4_5.h"

#include "app/core/Grund.h"
#include "platform/Form.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]));
    ziel.mkpath(QStringLiteral("."));
    plat::setDialogService(&scripted());
    QTemporaryDir arbeitsordner; // no INI file, no curve files

    auto edition = [&](const char* name) {
        Grund::EditionKonstante = QString::fromLatin1(name);
        Grund::SetzeEdition();
        Grund::Programmpfad = arbeitsordner.path() + QLatin1Char('/');
    };
    int fehler = 0;
    auto bild = [&](QWidget* w, const QString& name) {
        QApplication::processEvents();
        if (!w->grab().save(ziel.filePath(name))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(ziel.filePath(name)));
            ++fehler;
        }
    };

    edition("ZUL");
    Fahrtregler4_5* w = plat::Forms::show<Fahrtregler4_5>();
    w->FirmwareStufe = 4;
    w->Steuerungsart = 8;
    w->Monoblockmodus = 1;
    w->Check2->setChecked(false);
    for (const char* kuerzel : {"de", "en"}) {
        w->SetSprache(kuerzel[0] == 'd' ? 0 : 2);
        for (int seite = 0; seite <= 4; ++seite) {
            w->Command7_Click(seite);
            bild(w, QStringLiteral("fahrtregler4_5_%1_seite%2.png").arg(QLatin1String(kuerzel)).arg(seite));
        }
    }
    w->Unload();

    edition("Tavren");
    Grund::Sprache = 0;
    for (short modell = 0; modell <= 1; ++modell) {
        Grund::ModellVariante = modell;
        Fahrtregler4_5* t = plat::Forms::show<Fahrtregler4_5>();
        bild(t, QStringLiteral("fahrtregler4_5_tavren_modell%1.png").arg(modell));
        std::printf("model %d: %s\n", modell, qPrintable(t->windowTitle()));
        t->Unload();
    }
    for (const QString& text : scripted().texts())
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    return fehler == 0 ? 0 : 1;
}

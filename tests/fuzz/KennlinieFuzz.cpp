// Fuzzes the curve file reader with arbitrary file contents and typed names:
//   - at most MaxWerte values are read, each within 0..255;
//   - a file reads the same with CR-LF, LF-only or CR-only line ends;
//   - every value is what the line rule gives for its line;
//   - a typed name never leads out of the curve folder.
#include "devices/pages/Kennlinie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

void pruefe(bool ok)
{
    if (!ok)
        std::abort();
}

std::vector<short> lies(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(inhalt);
    f.close();
    const kennlinie::Leseergebnis r = kennlinie::LeseDatei(pfad);
    pruefe(r.gefunden);
    return r.werte;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QByteArray inhalt(reinterpret_cast<const char*>(data), int(size));
    const QString ordner = kennlinie::Ordner(dir.path() + QLatin1Char('/'));
    QDir().mkpath(ordner);
    const QString pfad = ordner + QStringLiteral("/f.txt");

    const std::vector<short> werte = lies(pfad, inhalt);
    pruefe(werte.size() <= size_t(kennlinie::MaxWerte));
    for (const short v : werte)
        pruefe(v >= 0 && v <= 255);

    // The same lines with other line ends read the same (a file with NUL or
    // lines too long to look at is left to the first check).
    if (!inhalt.contains('\0')) {
        QByteArray lf = inhalt;
        lf.replace("\r\n", "\n");
        QByteArray cr = lf;
        cr.replace('\n', '\r');
        QByteArray crlf = cr;
        crlf.replace("\r", "\r\n");
        pruefe(lies(pfad, lf) == werte);
        pruefe(lies(pfad, cr) == werte);
        pruefe(lies(pfad, crlf) == werte);

        // Line by line with the line rule.
        std::vector<short> erwartet;
        for (const QByteArray& zeile : lf.split('\n')) {
            for (const QByteArray& teil : zeile.split('\r')) {
                if (teil.size() > kennlinie::MaxZeilenlaenge)
                    continue;
                if (const std::optional<short> v = kennlinie::Zeilenwert(teil))
                    erwartet.push_back(*v);
            }
        }
        if (erwartet.size() > size_t(kennlinie::MaxWerte))
            erwartet.resize(size_t(kennlinie::MaxWerte));
        pruefe(erwartet == werte);
    }

    // A typed name stays in the curve folder.
    const QString name = QString::fromUtf8(inhalt.left(64));
    const QString ziel = kennlinie::Dateipfad(dir.path() + QLatin1Char('/'), name);
    if (!ziel.isEmpty())
        pruefe(QFileInfo(ziel).absolutePath() == QFileInfo(ordner).absoluteFilePath());
    return 0;
}

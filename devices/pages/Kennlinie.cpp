/*
 * Finds the curve folder and its text files, reads a curve file into values and maps points to
 * picture coordinates for drawing. LeseDatei reads the file in chunks, splits the bytes into lines
 * itself and hands each line to Zeilenwert; it stops at the limits from the header. Zeichne draws
 * the segments with X and Y.
 */
#include "devices/pages/Kennlinie.h"

#include "platform/Controls.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

#include <QFile>
#include <QFileInfo>

namespace kennlinie {

QString Ordner(const QString& programmpfad)
{
    QString p = programmpfad;
    // A separator is added only when the path does not already end in one; an empty path leaves
    // the bare relative folder name.
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/')) && !p.endsWith(QLatin1Char('\\')))
        p += plat::pathSeparator();
    return p + QStringLiteral("Motorkennlinien");
}

QStringList Kennlinienfiles(const QString& programmpfad)
{
    const QString ordner = Ordner(programmpfad);
    if (!plat::folderExists(ordner))
        return {};
    return plat::filesEnding(ordner, QStringLiteral(".txt"));
}

QString Dateipfad(const QString& programmpfad, const QString& name)
{
    QString n = name;
    // Both separators are turned into "/", so either one cuts off the folder parts.
    n.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const int schnitt = n.lastIndexOf(QLatin1Char('/'));
    if (schnitt >= 0)
        n = n.mid(schnitt + 1);
    // "." and ".." are refused, so the result cannot name the curve folder itself or its parent.
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String(".."))
        return QString();
    return Ordner(programmpfad) + plat::pathSeparator() + n;
}

std::optional<short> Zeilenwert(const QByteArray& roh)
{
    QByteArray zeile = roh;
    // Quotes go first, so a line of the form "\";..." still counts as a comment.
    zeile.replace('"', QByteArray());
    if (zeile.isEmpty() || zeile.at(0) == ';')
        return std::nullopt;
    const QString text = QString::fromLatin1(zeile).trimmed();
    // A plain decimal number only: no exponent, no letters after the digits.
    for (const QChar c : text)
        if (c.isLetter())
            return std::nullopt;
    double x = 0;
    if (!plat::parseNumber(text, x))
        return std::nullopt;
    // Example: "12.5" gives 12, "13.5" gives 14, "255.5" gives 256 and is refused.
    const double v = plat::roundHalfEven(x);
    if (v < 0.0 || v > 255.0)
        return std::nullopt;
    return short(v);
}

Leseergebnis LeseDatei(const QString& pfad)
{
    Leseergebnis r;
    if (pfad.isEmpty() || !plat::fileExists(pfad))
        return r;
    // Only a plain file: opening a named pipe (or a device) would block the
    // window until something writes to it.
    if (!QFileInfo(pfad).isFile())
        return r;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    // Set as soon as the file opens, even when no value is accepted.
    r.gefunden = true;

    QByteArray zeile;
    // A line that overflowed is dropped as a whole in zeileFertig.
    bool zuLang = false;
    // Makes CR-LF one line end: an LF right after a CR closes no further line.
    bool nachCR = false;
    qint64 gelesen = 0;
    bool ende = false;

    auto zeileFertig = [&] {
        if (!zuLang) {
            if (const std::optional<short> v = Zeilenwert(zeile))
                r.werte.push_back(*v);
        }
        zeile.clear();
        zuLang = false;
        // Reading stops once MaxWerte values are accepted.
        if (int(r.werte.size()) >= MaxWerte)
            ende = true;
    };

    char puffer[65536];
    while (!ende && gelesen < MaxBytes) {
        // Each read is capped by what is left of MaxBytes.
        const qint64 n = f.read(puffer, qMin<qint64>(sizeof puffer, MaxBytes - gelesen));
        if (n <= 0)
            break;
        gelesen += n;
        for (qint64 i = 0; i < n && !ende; ++i) {
            const char c = puffer[i];
            if (c == '\0') {
                // Not a text file: what was read so far stands.
                ende = true;
                zeile.clear();
                zuLang = true;
                break;
            }
            if (c == '\r') {
                zeileFertig();
                nachCR = true;
                continue;
            }
            if (c == '\n') {
                if (!nachCR)
                    zeileFertig();
                nachCR = false;
                continue;
            }
            nachCR = false;
            // Bytes beyond MaxZeilenlaenge are dropped, and the line is marked.
            if (zeile.size() < MaxZeilenlaenge)
                zeile.append(c);
            else
                zuLang = true;
        }
    }
    // The last line of the file needs no line end (a line cut by the byte
    // budget is not taken).
    if (!ende && f.atEnd() && (!zeile.isEmpty() || zuLang))
        zeileFertig();
    if (int(r.werte.size()) > MaxWerte)
        r.werte.resize(MaxWerte);
    return r;
}

int X(int i)
{
    // Example: i = 1 gives 25 and i = 40 gives 1000.
    return int(plat::roundHalfEven(double(i) / 40.0 * 1000.0));
}

int Y(int v)
{
    // Example: v = 128 gives 501.96, so 502; v = 255 gives 1000.
    return int(plat::roundHalfEven(double(v) / 255.0 * 1000.0));
}

void Zeichne(plat::PictureBox* bild, const short* punkte, int anzahl, const bool* vorhanden)
{
    if (!bild || anzahl <= 2)
        return;
    // Segment i joins points i and i + 1, so punkte and vorhanden are read up to index anzahl.
    for (int i = 1; i < anzahl; ++i) {
        if (vorhanden && !(vorhanden[i] && vorhanden[i + 1]))
            continue;
        bild->setDrawWidth(3);
        bild->Line(X(i), Y(punkte[i]), X(i + 1), Y(punkte[i + 1]));
        bild->setDrawWidth(1);
    }
}

} // namespace kennlinie

#pragma once
// Motor curves: the curve file every device window reads and the drawing of a
// curve in a picture box.
//
// A curve file lies in the folder "Motorkennlinien" below the working folder.
// It is text, one item per line; a line ends at CR, CR-LF or LF. Double
// quotes are removed first; an empty line and a line starting with ";" are
// skipped; any other line must hold one number (blanks around it allowed, a
// fraction rounded halves to even). Values outside 0..255 and lines that are
// no number at all ("12abc", text) are skipped. Each accepted value is the
// next point, from point 1.
//
// Reading is bounded: at most MaxWerte values are taken, a line is looked at
// only up to MaxZeilenlaenge bytes (a longer line is no number), reading ends
// after MaxBytes bytes and at the first NUL byte (a file holding NUL is not
// text). So a huge or binary file never stalls the window.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace plat {
class PictureBox;
}

namespace kennlinie {

constexpr int MaxWerte = 100;          // elements 1..100 of a file curve
constexpr int MaxPunkte = 41;          // points of a file curve that count
constexpr int MinSendbar = 40;         // a curve needs this many points to be sent
constexpr int MaxZeilenlaenge = 1024;  // bytes of a line that are looked at
constexpr qint64 MaxBytes = 1 << 20;   // bytes of a file that are read

// The folder of the curve files below the working folder.
QString Ordner(const QString& programmpfad);
// The names of the curve files ("*.txt", any case), sorted; empty when the
// folder is missing.
QStringList Kennlinienfiles(const QString& programmpfad);
// The file a typed or chosen name denotes. Only the name's last part counts
// (folder parts, "/" or "\", are not followed), so the file always lies in
// the curve folder. Empty when nothing of a name is left.
QString Dateipfad(const QString& programmpfad, const QString& name);

// The value of one line (quotes already removed or not), or nothing when the
// line is empty, a comment, no number or outside 0..255.
std::optional<short> Zeilenwert(const QByteArray& zeile);

struct Leseergebnis {
    bool gefunden = false;     // the file exists and could be opened
    std::vector<short> werte;  // accepted values in file order, at most MaxWerte
};
// Reads a curve file with the rules above.
Leseergebnis LeseDatei(const QString& pfad);

// Picture coordinates of point i with value v (x from 0 to 1000 over 40
// points, y from 0 to 1000 over 0..255; halves to even).
int X(int i);
int Y(int v);

// Draws the segments of a curve (points 1..anzahl at punkte[1..]) in bild,
// 3 pixels wide in the foreground colour; nothing is drawn for two points or
// fewer. When vorhanden is given, a segment is drawn only between two points
// that are both there (a point lost in transfer leaves a gap). The picture
// is not cleared here.
void Zeichne(plat::PictureBox* bild, const short* punkte, int anzahl,
             const bool* vorhanden = nullptr);

} // namespace kennlinie

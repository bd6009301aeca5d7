/*
 * Reads and edits INI files as byte lines. splitLines records the line ending and whether the file
 * ended with one. sectionName and keyLine classify each line. iniRead stops at the end of the
 * first matching section. iniWrite edits the line list in place, then writes it back with the
 * recorded ending through QSaveFile.
 */
#include "platform/Ini.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

namespace plat {
namespace {

struct Lines {
    QList<QByteArray> lines; // without line ends
    // Becomes "\r\n" if the file holds even one CRLF, and stays "\n" otherwise.
    QByteArray eol = "\n";
    bool finalEol = true;
};

Lines splitLines(const QByteArray& data)
{
    Lines l;
    if (data.contains("\r\n"))
        l.eol = "\r\n";
    // Empty data gives no lines, and finalEol stays true.
    if (data.isEmpty())
        return l;
    l.finalEol = data.endsWith('\n') || data.endsWith('\r');
    int start = 0;
    const int n = data.size();
    for (int i = 0; i < n; ++i) {
        const char c = data[i];
        // Lone '\r', lone '\n' and "\r\n" each end one line. For example, "a\r\nb" gives "a" and
        // "b", with finalEol false.
        if (c == '\n' || c == '\r') {
            l.lines << data.mid(start, i - start);
            if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        l.lines << data.mid(start);
    return l;
}

// "[name]" -> name (trimmed); empty optional when the line is no section header.
bool sectionName(const QByteArray& line, QByteArray& name)
{
    const QByteArray t = line.trimmed();
    if (!t.startsWith('['))
        return false;
    const int close = t.indexOf(']');
    // A header with no ']' takes the rest of the line, so "[abc" gives abc.
    name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed();
    return true;
}

bool keyLine(const QByteArray& line, QByteArray& key, QByteArray& value)
{
    const QByteArray t = line.trimmed();
    // Lines starting with ';' are comments and never count as keys.
    if (t.isEmpty() || t.startsWith(';'))
        return false;
    const int eq = line.indexOf('=');
    if (eq < 0)
        return false;
    key = line.left(eq).trimmed();
    value = line.mid(eq + 1).trimmed();
    return !key.isEmpty();
}

bool sameName(const QByteArray& a, const QByteArray& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

int iniRead(const QString& file, const QByteArray& section, const QByteArray& key,
            QByteArray& value, int bufferSize)
{
    value.clear();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const Lines l = splitLines(f.readAll());
    bool inSection = false;
    for (const QByteArray& line : l.lines) {
        QByteArray name, k, v;
        if (sectionName(line, name)) {
            // A later section with the same name is never consulted.
            if (inSection)
                break; // the first section of that name decides
            inSection = sameName(name, section);
            continue;
        }
        if (inSection && keyLine(line, k, v) && sameName(k, key)) {
            // One pair of matching quotes is stripped, so "'x'" becomes x, while "'x\"" stays as
            // it is.
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                v = v.mid(1, v.size() - 2);
            // With bufferSize 4, "hello" gives "hel" and 3. A bufferSize of 1 or less always gives
            // an empty value and 0.
            value = v.left(qMax(0, bufferSize - 1));
            return value.size();
        }
    }
    return 0;
}

bool iniWrite(const QString& file, const QByteArray& section, const QByteArray& key,
              const QByteArray& value)
{
    QByteArray old;
    {
        QFile f(file);
        // A missing file starts empty. A file that exists but cannot be read fails the write.
        if (f.exists()) {
            if (!f.open(QIODevice::ReadOnly))
                return false;
            old = f.readAll();
        }
    }
    Lines l = splitLines(old);
    const QByteArray entry = key + '=' + value;

    int sectionStart = -1; // index of the header line
    int lastKey = -1;      // last key line inside the section (or its header)
    bool done = false;
    for (int i = 0; i < l.lines.size() && !done; ++i) {
        QByteArray name, k, v;
        if (sectionName(l.lines[i], name)) {
            if (sectionStart >= 0)
                break;
            if (sameName(name, section)) {
                sectionStart = i;
                // Starting at the header means a section with no keys gets its new key right after
                // the header.
                lastKey = i;
            }
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (keyLine(l.lines[i], k, v) && sameName(k, key)) {
            l.lines[i] = entry;
            done = true;
        } else if (keyLine(l.lines[i], k, v)) {
            // Blank and comment lines never move lastKey, so a new key goes after the last key
            // line and before any trailing comments.
            lastKey = i;
        }
    }
    if (!done) {
        if (sectionStart >= 0) {
            l.lines.insert(lastKey + 1, entry);
        } else {
            // A blank line separates the new section unless the file is empty or already ends in a
            // blank line.
            if (!l.lines.isEmpty() && !l.lines.back().trimmed().isEmpty())
                l.lines << QByteArray();
            l.lines << '[' + section + ']' << entry;
        }
    }

    QByteArray out;
    for (int i = 0; i < l.lines.size(); ++i) {
        out += l.lines[i];
        // The last line gets an ending only if the old file had one, or if a line was added. For
        // example, "[a]\nx=1" written with x=2 stays without a final newline.
        if (i + 1 < l.lines.size() || l.finalEol || !done)
            out += l.eol;
    }
    QSaveFile sf(file);
    if (!sf.open(QIODevice::WriteOnly))
        return false;
    if (sf.write(out) != out.size()) {
        // The temporary file is discarded, and the old file stays as it was.
        sf.cancelWriting();
        return false;
    }
    return sf.commit();
}

} // namespace plat

/*
 * Writes a small sh script that records each argument it is given, one per line, in argumente.txt
 * beside it, and reads that record back. The script writes to a .tmp file and renames it
 * afterwards, so the record only appears once it is complete. gestartet() checks whether the file
 * exists, and argumente() polls for it before reading.
 */
#include "Testbrowser.h"

#include "platform/Clock.h"

#include <QDir>
#include <QFile>

namespace {
// Wraps s in single quotes and turns each quote inside it into '\'' (close, escaped quote,
// reopen). For example it's becomes 'it'\''s', so the protocol path reaches the script unchanged.
QString shellWort(const QString& s)
{
    QString out = s;
    out.replace(QStringLiteral("'"), QStringLiteral("'\\''"));
    return QStringLiteral("'") + out + QStringLiteral("'");
}
} // namespace

Testbrowser::Testbrowser(const QString& folder)
{
    QDir().mkpath(folder);
    m_programm = folder + QStringLiteral("/browser.sh");
    m_protokoll = folder + QStringLiteral("/argumente.txt");
    QFile f(m_programm);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const QString p = shellWort(m_protokoll);
    f.write(QStringLiteral("#!/bin/sh\n"
                           "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > %1.tmp\n"
                           "mv %1.tmp %1\n")
                .arg(p)
                .toUtf8());
    f.close();
    // Owner-only permissions including execute, so the file can be started directly as a program.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool Testbrowser::gestartet() const { return QFile::exists(m_protokoll); }

QStringList Testbrowser::argumente()
{
    // Polls for up to 5000 ms. If the file never appears, the open below fails and an empty list
    // is returned.
    plat::waitFor([this] { return gestartet(); }, 5000);
    QFile f(m_protokoll);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList zeilen = QString::fromUtf8(f.readAll()).split(QChar('\n'));
    // printf ends every argument with a newline, so the split leaves one empty trailing element.
    // Dropping it turns "a\n" into ["a"].
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return zeilen;
}

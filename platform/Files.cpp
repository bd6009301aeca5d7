/*
 * Thin wrappers over QFileInfo, QDir, QFile and QUrl, so the windows get file answers in one form:
 * empty paths count as missing, and folders never count as files.
 */
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace plat {

QChar pathSeparator() { return QChar('/'); }

bool fileExists(const QString& path)
{
    // Empty paths are refused here, before QFileInfo sees them.
    if (path.isEmpty())
        return false;
    const QFileInfo fi(path);
    // A folder that exists still gives false.
    return fi.exists() && !fi.isDir();
}

bool folderExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    return QFileInfo(path).isDir();
}

QStringList filesEnding(const QString& folder, const QString& ending)
{
    QStringList out;
    const QDir d(folder);
    // QDir::Files leaves out folders, and Hidden keeps dot files; the list comes back sorted by
    // name.
    const auto entries = d.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& fi : entries)
        if (fi.fileName().endsWith(ending, Qt::CaseInsensitive))
            out << fi.fileName();
    return out;
}

bool copyFile(const QString& from, const QString& to) { return QFile::copy(from, to); }

QString fileUrl(const QString& path) { return QUrl::fromLocalFile(path).toString(); }

QString currentFolder() { return QDir::currentPath(); }

} // namespace plat

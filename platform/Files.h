#pragma once
// File-system services in the form the windows use them.
#include <QString>
#include <QStringList>

namespace plat {

QChar pathSeparator(); // '/' here
bool fileExists(const QString& path);   // a file (not a folder)
bool folderExists(const QString& path);
// Names (not paths) of the files in folder whose name ends in ending, compared
// without regard to case, sorted by name.
QStringList filesEnding(const QString& folder, const QString& ending);
bool copyFile(const QString& from, const QString& to);
// The proper file:// URL of a local path.
QString fileUrl(const QString& path);
QString currentFolder();

} // namespace plat

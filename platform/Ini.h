#pragma once
// Private-profile INI files: one value per section and key, sections and keys
// found without regard to case, blanks around keys and values trimmed, a write
// changes only its own line and creates file, section or key as needed. A write
// replaces the file atomically. Bytes are kept as they are (8-bit text).
#include <QByteArray>
#include <QString>

namespace plat {

// Reads the value of key in section of file into value, at most bufferSize-1
// bytes. Returns the number of bytes placed in value; 0 for a missing file,
// section or key and for an empty value.
int iniRead(const QString& file, const QByteArray& section, const QByteArray& key,
            QByteArray& value, int bufferSize = 512);

// Writes key=value into section of file. Returns false when the file cannot be
// written (the old file then stays whole).
bool iniWrite(const QString& file, const QByteArray& section, const QByteArray& key,
              const QByteArray& value);

} // namespace plat

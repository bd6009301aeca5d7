/*
 * The PrintTo overloads gtest uses to print these Qt types: strings in quotes, lists joined by '|'
 * in brackets, and byte arrays escaped with their length.
 */
#pragma once
// Readable failure output for Qt values in tests.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']';
}
inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"';
    for (const char c : b) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Printable ASCII passes through except the backslash, which is escaped so that every
        // escape stays unambiguous; e.g. the bytes 41 0D 5C print as A\r\x5C.
        if (u >= 0x20 && u < 0x7f && u != '\\')
            *os << c;
        else if (u == '\r')
            *os << "\\r";
        else if (u == '\n')
            *os << "\\n";
        else {
            static const char* hex = "0123456789ABCDEF";
            *os << "\\x" << hex[u >> 4] << hex[u & 15];
        }
    }
    *os << "\" (" << b.size() << " bytes)";
}

#pragma once
// Bytes written as numbers, for the frames the tests compare.
#include <QByteArray>
#include <initializer_list>

inline QByteArray B(std::initializer_list<int> bytes)
{
    QByteArray b;
    for (int v : bytes)
        b.append(char(v));
    return b;
}

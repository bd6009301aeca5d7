#pragma once
// Starting another program: always with an argument list, never through a shell.
#include <QString>
#include <QStringList>

namespace plat {

// Starts program with the arguments, detached; returns false when it could not be started.
bool startProgram(const QString& program, const QStringList& arguments);

} // namespace plat

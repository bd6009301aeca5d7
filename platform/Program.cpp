/*
 * Starts a program detached through QProcess, with its arguments as a list.
 */
#include "platform/Program.h"

#include <QProcess>

namespace plat {

bool startProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

} // namespace plat

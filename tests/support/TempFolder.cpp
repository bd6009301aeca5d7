/*
 * Makes a temporary directory that lives as long as the object, optionally makes it the working
 * folder, and restores the previous one on destruction; file paths join the directory and the name
 * with '/'.
 */
#include "support/TempFolder.h"

#include "app/core/Grund.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

TempFolder::TempFolder(bool enter) : m_old(QDir::currentPath()), m_entered(enter)
{
    if (enter)
        QDir::setCurrent(m_dir.path());
}

TempFolder::~TempFolder()
{
    if (m_entered)
        QDir::setCurrent(m_old);
}

QString TempFolder::path() const { return m_dir.path(); }
QString TempFolder::file(const QString& name) const { return m_dir.path() + QStringLiteral("/") + name; }

void TempFolder::write(const QString& name, const QByteArray& content) const
{
    const QString p = file(name);
    // Parent folders are created first, so nested names like browser/argumente.txt can be written.
    QDir().mkpath(QFileInfo(p).path());
    QFile f(p);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(content);
}

QByteArray TempFolder::read(const QString& name) const
{
    QFile f(file(name));
    // A missing or unreadable file reads as an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void TempFolder::useAsProgramFolder(const QString& edition) const
{
    Grund::EditionKonstante = edition;
    Grund::SetzeEdition();
    Grund::Programmpfad = m_dir.path() + QStringLiteral("/");
}

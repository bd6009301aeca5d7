#pragma once
// A fresh working folder for a test: the process changes into it and the
// program state points at it; the old folder is restored afterwards.
#include <QString>
#include <QTemporaryDir>

class TempFolder {
public:
    explicit TempFolder(bool enter = true);
    ~TempFolder();
    QString path() const;                  // without trailing separator
    QString file(const QString& name) const; // path + "/" + name
    void write(const QString& name, const QByteArray& content) const;
    QByteArray read(const QString& name) const;
    // Points Grund::Programmpfad/IniDatei at this folder (edition values set).
    void useAsProgramFolder(const QString& edition = QStringLiteral("ZUL")) const;

private:
    QTemporaryDir m_dir;
    QString m_old;
    bool m_entered;
};

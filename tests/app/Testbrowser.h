#pragma once
// A stand-in web browser for tests: a small shell script that writes each
// argument it receives on its own line into a protocol file beside it.
#include <QString>
#include <QStringList>

class Testbrowser {
public:
    // Creates the script (executable) in folder, which is created when missing.
    explicit Testbrowser(const QString& folder);
    const QString& programm() const { return m_programm; }
    // Waits up to a few seconds for the script to finish; the arguments it
    // received, or an empty list with gestartet() false when it never ran.
    QStringList argumente();
    bool gestartet() const;

private:
    QString m_programm;
    QString m_protokoll;
};

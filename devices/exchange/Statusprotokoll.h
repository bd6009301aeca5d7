#pragma once
// Where the link logs a reply it took: the window's status log
// (devices/chassis/StatusWindow.h). The link knows only this.
#include <QByteArray>
#include <QString>

class Statusprotokoll {
public:
    // Loeschen: the line starts the log afresh. LabelStr: the step's caption.
    // ReceiveStr: the reply's bytes.
    virtual void SetDataStatusfenster(bool Loeschen, const QString& LabelStr, const QByteArray& ReceiveStr) = 0;

protected:
    ~Statusprotokoll() = default;
};

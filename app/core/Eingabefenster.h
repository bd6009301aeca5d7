#pragma once
// The modal input window: a prompt, one line of input, "OK" and "Abbruch".
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QPushButton>

class Eingabefenster : public plat::Form {
    Q_OBJECT
public:
    Eingabefenster();

    void vorbereiten(const QString& aufforderung, const QString& wert, bool verdeckt);
    QString antwort() const;
    // Empties the input box (after every use, so no answer stays in memory).
    void leeren();

    void Command1_Click(int index);

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Text1;
    plat::ControlArray<QPushButton> Command1;

protected:
    void closeEvent(QCloseEvent* e) override;
};

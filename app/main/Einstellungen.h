#pragma once
// The settings window: web browser, service web page, local or web support
// files, the working folder and a test call of the browser.
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class Einstellungen : public plat::Form {
    Q_OBJECT
public:
    // Shown in a box whose stored value is unusable; never taken as a value.
    static const QString BrowserPlatzhalter;
    static const QString WebseitePlatzhalter;

    Einstellungen();
    void Form_Load() override;
    void Text1_Change(int index);
    void Check1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click(int index);

    plat::ControlArray<QLabel> Label1;
    plat::ControlArray<QLineEdit> Text1;
    plat::ControlArray<QLabel> Label2;
    QLabel* Label3;
    QLabel* Label4;
    QCheckBox* Check1;
    plat::ControlArray<QPushButton> Command3;
    QPushButton* Command1;
    QPushButton* Command2;
};

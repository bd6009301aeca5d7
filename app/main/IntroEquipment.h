#pragma once
// The information window: program, version, maker; a click on the product
// name asks for the access number of the demonstration mode.
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QGroupBox>
#include <QPushButton>

class IntroEquipment : public plat::Form {
    Q_OBJECT
public:
    IntroEquipment();
    void Form_Load() override;
    void Command1_Click(int index);
    void Label1_Click();

    QGroupBox* Frame3;
    QGroupBox* Frame2;
    plat::ControlArray<QLabel> Label7;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label8;
    QLabel* Label2;
    QLabel* Label9;
    QLabel* Label3;
    plat::ClickLabel* Label1;
    plat::ControlArray<QPushButton> Command1;
};

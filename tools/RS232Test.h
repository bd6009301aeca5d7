#pragma once
// The serial port test: opens one of COM1 to COM4 at 9600 baud and sends a
// fixed line of 36 characters a chosen number of times, 100 ms apart. While
// the window is loaded the main window takes no input.
#include "platform/Form.h"

#include <QPointer>

class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plat { class SerialControl; }

class RS232Test : public plat::Form {
    Q_OBJECT
public:
    RS232Test();
    ~RS232Test() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Option_Click(int nummer); // Option1_Click .. Option4_Click
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

    static const QByteArray TestDatenstream;

    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr, *Option4 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command4 = nullptr;
    QLineEdit* Text1 = nullptr;
    plat::SerialControl* MSComm1 = nullptr;

    short portnummer() const { return Portnummer; }

private:
    void baueFenster();
    void setzeOptionen(bool an);
    void schalteHauptfenster(bool an);

    short Portnummer = 2;
    QPointer<QWidget> m_hauptfenster;
};

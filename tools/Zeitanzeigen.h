#pragma once
// Drives the time displays of the arena at 9600 baud: four fixed times, the
// PC clock once or every second, or a start time and a one-second count-down
// that blinks in its last ten seconds. The window only sends.
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QTimer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace plat { class SerialControl; }

class Zeitanzeigen : public plat::Form {
    Q_OBJECT
public:
    Zeitanzeigen();
    ~Zeitanzeigen() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void SendeZeit(const QString& Zeit1, const QString& Dot1, const QString& Zeit2, const QString& Dot2,
                   const QString& Zeit3, const QString& Dot3, const QString& Zeit4, const QString& Dot4);
    void SendeLoeschZeit();

    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click(int Index);
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Timer1_Timer();

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command5 = nullptr,
                *Command6 = nullptr, *Command7 = nullptr, *Command8 = nullptr, *Command9 = nullptr;
    plat::ControlArray<QPushButton> Command4;
    plat::ControlArray<QLabel> Label2;
    plat::ControlArray<QLineEdit> Text1, Text2, Text3, Text4;
    QLineEdit *Text5 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr;
    QTimer Timer1;
    plat::SerialControl* MSComm1 = nullptr;

    bool portOffen() const { return PortOffen; }
    short zeitmodus() const { return Zeitmodus; }
    QVector<short> ziffern() const { return {Ziffer1, Ziffer2, Ziffer3, Ziffer4}; }

private:
    void baueFenster();
    // The four digits of the PC clock for the chosen option.
    QString uhrzeitZiffern() const;
    void setzeFesteZeiten(bool an);

    bool PortOffen = false;
    short Zeitmodus = 0;
    short Ziffer1 = 0, Ziffer2 = 0, Ziffer3 = 0, Ziffer4 = 0;
};

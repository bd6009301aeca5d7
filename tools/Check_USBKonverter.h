#pragma once
// The converter self test: with the converter's two data lines bridged, a
// frame sent must come back framed within one second. Port search, connect
// and disconnect are those of the speed controller windows, on this window's
// own controls, sharing their port number.
#include "platform/Form.h"

#include <memory>

class DeviceLink;
class PortPanel;
class QComboBox;
class QLabel;
class Statusanzeige;
class QPushButton;
namespace plat { class SerialControl; }

class Check_USBKonverter : public plat::Form {
    Q_OBJECT
public:
    Check_USBKonverter();
    ~Check_USBKonverter() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void SucheCOMPorts_Konverter();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
    void Command7_Click();

    static const QByteArray SelbsttestTelegramm;

    QLabel* Label1 = nullptr;
    Statusanzeige* Label7 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr, *Command3 = nullptr, *Command6 = nullptr,
                *Command7 = nullptr;
    plat::SerialControl* MSComm1 = nullptr;

    bool portOffen() const { return PortOffen; }

private:
    void baueFenster();

    bool PortOffen = false;
    std::unique_ptr<PortPanel> m_panel;
    DeviceLink* m_link = nullptr;
};

#pragma once
// The window of the two-channel power switch V1: a description, the port
// frame, the motor frequency, the settings of both channels, the buttons and
// the status label. No curve, no firmware levels, no factory state.
#include "devices/chassis/Geraetefenster.h"
#include "devices/windows/powerswitch_v1/RecordsPowerswitchV1.h"
#include "platform/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace kette {
struct Upload;
struct Download;
}

class Powerswitch_V1 : public Geraetefenster, public ParameterPowerswitchV1 {
    Q_OBJECT
public:
    explicit Powerswitch_V1(QWidget* parent = nullptr);
    ~Powerswitch_V1() override;

    void Form_Load() override;
    Geraetezustand& Zustand() override { return *this; }

    // This window's own button names: Connect, "Abbruch", Disconnect.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // Variables to controls.
    void SetzeAnzeige() override;

    // "Daten abfragen": identity, date, P; then the display and the settings
    // enabled.
    void Command4_Click();
    // "Daten übertragen": both channels checked, then P.
    void Command5_Click();
    const kette::Upload& Uploadkette();
    const kette::Download& Downloadkette();
    // The controls into the variables: channel 1's boxes, channel 2's, then
    // the trip lock; stops at the first channel with a box out of range and
    // returns its index (0 or 1), else -1.
    int LeseAnzeige();

    QLabel* Label8 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    plat::ControlArray<QRadioButton> Option1; // 0: 1 kHz, 1: 4 kHz
    QGroupBox* Frame2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Text5 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Text6 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command3 = nullptr;
    Statusanzeige* Label1 = nullptr;
    QPushButton* Command2 = nullptr;

private:
    void erzeugeSteuerelemente();
    QList<QWidget*> einstellungen() const;
    // The boxes of a channel into its variables, stopping at the first that
    // fails; false when one fails.
    bool pruefeKanal(int kanal);

    std::unique_ptr<kette::Upload> m_upload;
    std::unique_ptr<kette::Download> m_download;
};

#pragma once
// The charger monitor: receives the records of a battery charge controller
// (up to three charge units) at 4800 baud and shows each unit's values, the
// raw bytes of the last record and a short log of status changes. The window
// only listens; it never sends anything.
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QByteArray>
#include <QTimer>

class QComboBox;
class QLabel;
class QPushButton;
namespace plat { class SerialControl; }

class AkkuLaderegler : public plat::Form {
    Q_OBJECT
public:
    AkkuLaderegler();
    ~AkkuLaderegler() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;

    void Combo1_Click();
    void Command1_Click();
    void Command2_Click();
    void Timer1_Timer();
    void Anzeige_Aktualisieren();
    void Anzeige_Nullen();

    // Controls, named as in the window's design.
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    plat::ControlArray<QLabel> Label4, Label7, Label8, Label11, Label12, Label13, Label14, Label17;
    plat::ControlArray<QLabel> Label18;
    QTimer Timer1;
    plat::SerialControl* MSComm1 = nullptr;

    bool anzeigeAktiv() const { return AnzeigeAktiv; }
    const QByteArray& puffer() const { return Puffer; }
    int satzlaenge() const { return Satzlaenge; }

    // Characters kept while waiting for a record to complete: a few records'
    // length. Anything older is dropped.
    static constexpr int PufferGrenze = 4 * 19;

private:
    void baueFenster();
    int portnummerAusBox() const;
    void sammle();
    void schliessePort();

    bool AnzeigeAktiv = false;
    QByteArray Puffer;
    QByteArray Eingang;
    bool Komplett = false;
    short Satzlaenge = 19;
};

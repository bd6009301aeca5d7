#pragma once
// A small device window for the tests of the shared link, status window and
// port frame: it owns the controls a device window has (port list, the
// buttons of the port frame, the status label) and wires them the way the
// device windows do. Port numbers are mapped to pseudo-terminals (or to
// nothing) through the serial control's resolver.
#include "devices/exchange/DeviceLink.h"
#include "devices/chassis/PortPanel.h"
#include "devices/chassis/StatusWindow.h"

#include "app/core/Grund.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/SerialControl.h"

#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <functional>

// COM numbers to device paths for the tests; an unmapped number names a
// device that does not exist.
inline QMap<int, QString>& testPorts()
{
    static QMap<int, QString> m;
    return m;
}

inline void installiereTestPorts()
{
    plat::SerialControl::setResolver([](int n) {
        return testPorts().value(n, QStringLiteral("/nonexistent/zul-test-port-%1").arg(n));
    });
}

class Anschlussfenster;

// What the next Anschlussfenster takes for its port panel: its global port
// number, its INI key, its storage rules and which buttons it switches (the
// speed controllers' by default).
struct Anschlussart {
    short* comPort = &Grund::ComPortFahrtregler;
    QString schluessel = QStringLiteral("FAHRTREGLER");
    PortPanel::Politik politik;
    std::function<PortPanel::Steuerung(Anschlussfenster&)> steuerung; // empty: the usual lists
};
inline Anschlussart& naechsteAnschlussart()
{
    static Anschlussart a;
    return a;
}

class Anschlussfenster : public plat::Form {
public:
    Anschlussfenster()
        : MSComm1(new plat::SerialControl(this)),
          Label7(new Statusanzeige(this)),
          Combo1(new QComboBox(this)),
          status(Label7, [this] { return Meldung.value(0); }),
          link(MSComm1, this, &status),
          panel(this, MSComm1, &PortOffen, &Grund::ComPortFahrtregler, QStringLiteral("FAHRTREGLER"),
                PortPanel::Steuerung{},
                [this](int i) { return Meldung.value(i); })
    {
        Label7->setText(QStringLiteral("- Statusanzeige -"));
        auto* layout = new QVBoxLayout(this);
        Combo1->setEditable(true);
        layout->addWidget(Combo1);
        for (int i = 1; i <= 10; ++i) {
            Command[i] = new QPushButton(QStringLiteral("Command%1").arg(i), this);
            layout->addWidget(Command[i]);
        }
        layout->addWidget(Label7);
        PortPanel::Steuerung st;
        st.Combo1 = Combo1;
        st.getrenntAktiv = {Combo1, Command[2], Command[8]};
        st.verbundenAktiv = {Command[3], Command[6], Command[10], Command[9]};
        st.beimTrennenAus = {Command[4]};
        const Anschlussart& art = naechsteAnschlussart();
        if (art.steuerung)
            st = art.steuerung(*this);
        panel = PortPanel(this, MSComm1, &PortOffen, art.comPort, art.schluessel, st,
                          [this](int i) { return Meldung.value(i); }, art.politik);
        QObject::connect(Command[1], &QPushButton::clicked, this, [this] { panel.Command1_Click(); });
        QObject::connect(Command[2], &QPushButton::clicked, this, [this] { panel.Command2_Click(); });
        QObject::connect(Command[6], &QPushButton::clicked, this, [this] { panel.Command6_Click(); });
        QObject::connect(Command[8], &QPushButton::clicked, this, [this] { panel.Command8_Click(); });
        QObject::connect(Command[5], &QPushButton::clicked, this, [this] { ++andereKlicks; });
        QObject::connect(Command[3], &QPushButton::clicked, this, [this] {
            if (kette)
                kette();
        });
        QObject::connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int) { panel.Combo1_Click(); });
    }

    void Form_Load() override
    {
        PortOffen = false;
        panel.SucheCOMPorts();
        panel.setzeZustand(false);
    }
    void Form_Unload(int&) override { panel.Form_Unload(); }

    QStringList listItems() const
    {
        QStringList l;
        for (int i = 0; i < Combo1->count(); ++i)
            l << Combo1->itemText(i);
        return l;
    }

    plat::SerialControl* MSComm1;
    Statusanzeige* Label7;
    QComboBox* Combo1;
    QPushButton* Command[11] = {};
    bool PortOffen = false;
    QStringList Meldung{QStringLiteral("- Statusanzeige -    "), QString(),
                        QStringLiteral("Sie müssen erst einen COM-Port für die Verbindung vom PC zum Fahrtregler "
                                       "einstellen."),
                        QStringLiteral("Fehler beim Öffnen der Schnittstelle")};
    StatusWindow status;
    DeviceLink link;
    PortPanel panel;
    int andereKlicks = 0;
    // What Command3 runs (a chain of the test).
    std::function<void()> kette;
};

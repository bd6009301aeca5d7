// The port frame of the 4_7 window: port search, choice, Connect, Disconnect,
// Abbruch and the unloading, on the shared port panel.
#include "devices/fahrtregler4_7/Fahrtregler4_7.h"

#include "app/core/Grund.h"
#include "devices/common/PortPanel.h"

// Creates the shared port panel on the first call and reuses it afterwards, so whichever handler
// below runs first builds it. The panel gets the serial control, the PortOffen flag, the stored
// port variable in Grund and this window's message lookup. Command4, the download button, is
// listed in beimTrennenAus next to the panel's other control lists.
PortPanel& Fahrtregler4_7::Anschluss()
{
    if (!m_portPanel) {
        PortPanel::Steuerung st;
        st.Combo1 = Combo1;
        st.getrenntAktiv = {Combo1, Command2, Command8};
        st.verbundenAktiv = {Command3, Command6, Command10, Command9};
        st.beimTrennenAus = {Command4};
        m_portPanel = std::make_shared<PortPanel>(this, MSComm1, &PortOffen, &Grund::ComPortFahrtregler,
                                                  QStringLiteral("FAHRTREGLER"), st,
                                                  [this](int i) { return Meldung(i); });
    }
    return *m_portPanel;
}

void Fahrtregler4_7::SucheCOMPorts() { Anschluss().SucheCOMPorts(); }
void Fahrtregler4_7::Combo1_Click() { Anschluss().Combo1_Click(); }
void Fahrtregler4_7::Command1_Click() { Anschluss().Command1_Click(); }
void Fahrtregler4_7::Command2_Click() { Anschluss().Command2_Click(); }
void Fahrtregler4_7::Command6_Click() { Anschluss().Command6_Click(); }
void Fahrtregler4_7::Command8_Click() { Anschluss().Command8_Click(); }

// Cancel is never set, so this window never refuses to unload; the panel's own Form_Unload does
// the work.
void Fahrtregler4_7::Form_Unload(int& Cancel)
{
    (void)Cancel; // the unloading always goes on
    Anschluss().Form_Unload();
}

void Fahrtregler4_7::verbindePort()
{
    // QComboBox::activated is emitted only for a choice made by the user, so code that fills or
    // sets Combo1 does not run Combo1_Click.
    connect(Combo1, qOverload<int>(&QComboBox::activated), this, [this](int) { Combo1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
}

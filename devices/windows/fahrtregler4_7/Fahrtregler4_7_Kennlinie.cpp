// The motor curves of the window (file curve and device curve, both drawn on
// page 0), the cross mixer's boxes and tables and the wiring of these
// controls and of the download button.
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"

#include "devices/pages/Kurvenseite.h"

#include "app/core/Grund.h"
#include "app/core/System.h"
#include "platform/Clock.h"

#include <QEvent>
#include <QFocusEvent>

void Fahrtregler4_7::verbindeDownload()
{
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Check8, &QCheckBox::toggled, this, [this] { Check8_Click(); });
    plat::onLostFocus(Text10, [this] { Text10_LostFocus(); });
}

Kurvenseite& Fahrtregler4_7::Kurven()
{
    if (!m_kurven) {
        m_kurven = Standardkurvenseite(*this);
    }
    return *m_kurven;
}

void Fahrtregler4_7::Kennlinienliste() { Kurven().Kennlinienliste(); }

void Fahrtregler4_7::Command5_Click() { Kurven().Command5_Click(); }
void Fahrtregler4_7::SetzeKennlinie() { Kurven().SetzeKennlinie(); }
void Fahrtregler4_7::Text10_LostFocus() { Kurven().Text10_LostFocus(); }
void Fahrtregler4_7::BerechneKreuzmischer() { Kurven().BerechneKreuzmischer(); }

void Fahrtregler4_7::Check8_Click()
{
    KreuzmischerAktiv = !Check8->isChecked();
    SetzeAnzeige();
}

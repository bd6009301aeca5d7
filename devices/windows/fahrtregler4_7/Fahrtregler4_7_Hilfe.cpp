// The help labels: the "?" beside each weapon mode opens the picture that
// explains the mode, the "?" in the frame " DOC " the window's manual. Both
// come from the folder "Support_DE" on the service web page or below the
// working folder and open in the user's browser; the browser call is logged
// in the status window.
#include "devices/windows/fahrtregler4_7/Fahrtregler4_7.h"


namespace {
const QString Handbuch = QStringLiteral("Fahrtregler4_7.pdf");

// The support picture of a weapon mode, by the help label's index.
QString Supportbild(int index)
{
    return QStringLiteral("Support_DE_4_7_W%1.jpg").arg(index);
}
} // namespace

void Fahrtregler4_7::verbindeHilfe()
{
    Label49.connect(&plat::ClickLabel::clicked, this, [this](int i) { Label49_Click(i); });
    connect(Label51, &plat::ClickLabel::clicked, this, [this] { Label51_Click(); });
}

void Fahrtregler4_7::Label49_Click(int Index) { ZeigeSupportbild(Supportbild(Index)); }
void Fahrtregler4_7::Label51_Click() { ZeigeHandbuch(Handbuch); }

// Help: the "?" beside each weapon mode shows the picture that explains the
// mode, the "?" in the frame " DOC " the window's manual; the browser call
// is logged in the status window.
#include "devices/windows/fahrtregler4_4/Fahrtregler4_4.h"

void Fahrtregler4_4::Label49_Click(int Index)
{
    ZeigeSupportbild(QStringLiteral("Support_DE_4_4_W%1.jpg").arg(Index));
}

void Fahrtregler4_4::Label51_Click()
{
    ZeigeHandbuch(QStringLiteral("Fahrtregler4_4.pdf"));
}

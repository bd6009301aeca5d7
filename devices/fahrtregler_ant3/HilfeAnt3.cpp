// The help labels: the "?" beside each weapon mode opens the picture that
// explains the mode (named by the label's index), the "?" in the frame
// " DOC " the window's manual.
#include "devices/fahrtregler_ant3/FahrtreglerAnt3.h"

void FahrtreglerAnt3::Label49_Click(int Index)
{
    ZeigeSupportbild(QStringLiteral("Support_DE_Ant3_W%1.jpg").arg(Index));
}

void FahrtreglerAnt3::Label51_Click()
{
    ZeigeHandbuch(QStringLiteral("Fahrtregler_Ant3.pdf"));
}

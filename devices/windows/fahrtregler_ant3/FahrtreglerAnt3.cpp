/*
 * Describes the antweight controller 3 to the shared Ant3 window design. A once-built Ant3Bauart
 * holds the 17-entry mode table, three groups, the firmware identity, the support image, the
 * manual and the record set. The constructor passes it with the window texts to
 * FahrtreglerAnt3Basis, then calls baue.
 */
#include "devices/windows/fahrtregler_ant3/FahrtreglerAnt3.h"

#include "devices/windows/fahrtregler_ant3/TexteAnt3.h"

const Ant3Bauart& FahrtreglerAnt3::bauart()
{
    // The lambda runs on the first call only, and C++ makes that static initialisation
    // thread-safe, so every window gets a reference to the same object.
    static const Ant3Bauart b = [] {
        Ant3Bauart a;
        a.name = "FahrtreglerAnt3";
        a.modi = {
            {0, 4, 840, 8895},   {1, 4, 1080, 7935},  {2, 4, 1440, 8895},  {3, 4, 1680, 8895},
            {4, 4, 2160, 8895},  {5, 4, 2400, 8535},  {6, 4, 2880, 8535},  {7, 5, 840, 7215},
            {8, 5, 1080, 8895},  {9, 5, 1440, 8895},  {10, 5, 1920, 8895}, {11, 5, 2760, 7455},
            {12, 5, 3240, 8895}, {13, 5, 4080, 8895}, {14, 6, 960, 8895},  {15, 6, 1440, 8895},
            {16, 6, 2040, 8895},
        };
        a.gruppen = {{{0, 6, true}, {7, 13, false}, {14, 16, false}}};
        a.kennung = recordsAnt3::Firmwarekennung;
        a.supportbild = "Support_DE_Ant3_W";
        a.handbuch = "Fahrtregler_Ant3.pdf";
        a.saetze = &recordsAnt3::Saetze;
        return a;
    }();
    return b;
}

FahrtreglerAnt3::FahrtreglerAnt3(QWidget* parent) : FahrtreglerAnt3Basis(TexteAnt3(), bauart(), parent)
{
    baue(this);
}

// Only the weapon list grows; the drive list is passed on as it came.
void FahrtreglerAnt3::gruppenZusatz(std::vector<QWidget*>&, std::vector<QWidget*>& waffe)
{
    // The release-time captions of page 5.
    waffe.push_back(Label47);
    waffe.push_back(Label48);
}

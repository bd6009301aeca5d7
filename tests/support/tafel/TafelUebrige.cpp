// Rows of the remaining device windows.
#include "support/Fenstertafel.h"
#include "support/TempFolder.h"

void tafelUebrige(std::vector<Fenstereintrag>& t)
{
    (void)t;
}

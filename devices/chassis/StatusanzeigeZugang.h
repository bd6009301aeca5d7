#pragma once
// What assistive technology reads of a status view (Statusanzeige): the log
// as copying gives it, its offsets those of the log, never the view's cuts.

// Installs the accessible interface of status views once per program; every
// status view calls it when it is made.
void statusanzeigeZugangAnmelden();

// The picture program of one device window (ZUL_FENSTER, its folder name).
#include "support/Bildschirmfoto.h"

int main(int argc, char** argv) { return fotografiere(argc, argv, ZUL_FENSTER); }

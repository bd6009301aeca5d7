#pragma once
// The small pictures of the device windows (language flags, cross mixer,
// receiver types), drawn by the program itself.
#include <QPixmap>

QPixmap BildFlaggeDeutsch();
QPixmap BildFlaggeBritisch();
// Cross mixer: two wheels with the inner and outer wheel speeds in a turn.
QPixmap BildKreuzmischer();
// Receiver types: a receiver with its channel pins and the two channel orders.
QPixmap BildEmpfaenger();

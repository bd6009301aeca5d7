#pragma once
// Captions, tool tips, title and message texts of the antweight controller 3
// window by language (German and English; the Dutch column is empty).
#include "devices/chassis/Sprachtabelle.h"

const sprache::Sprachtabelle& TexteAnt3();

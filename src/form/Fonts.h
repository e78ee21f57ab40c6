#pragma once

#include <QFont>

// Fonts of the forms. Sizes are in pixels: the forms were laid out with one
// pixel per font size unit, and point sizes would overflow the controls.
// "System" is the interface font (size 0: its default size of 12 pixels);
// fixed-pitch faces ("Consolas", "Courier New") fall back to the system's
// fixed font so that blank-padded rows line up.
QFont FormFont(const char* family, int pixelSize, bool bold = false, bool italic = false);

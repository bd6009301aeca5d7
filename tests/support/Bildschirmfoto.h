#pragma once
// Pictures of a device window for looking at its layout (a program, not a
// test): runs without a display, in an empty working folder, with messages on
// the console, drives the window through the views its row of the window
// table names (support/Ansichten.h) and writes each as <view>.png into the
// folder named on the command line.
//   screenshot_<window> <folder>
#include <functional>
#include <string>

class Betrachter;

// Sets up the application and saves every view of the window; the program's
// exit code.
int fotografiere(int argc, char** argv, const std::string& fenster);

// The same set-up, then bilder(viewer) saves whatever views it shows.
int fotografiere(int argc, char** argv, const std::function<void(Betrachter&)>& bilder);

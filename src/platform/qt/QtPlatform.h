#pragma once
// The Qt display layer, as the program's executable uses it. This header
// has no Qt types: main.cpp needs no Qt header of its own.
//
//   int main(int argc, char** argv) {
//       return RunWithQt(argc, argv, [] { return ProgramMain(); });
//   }
//
// ProgramMain is the program's main routine (Application->Initialize ...
// Application->Run); Run shows the main form and runs Qt's event loop until
// the main form closes.

#include "platform/rtl/System.h"

#include <functional>
#include <memory>
#include <string>

class TControl;

// Creates the QApplication, installs the display layer (TQtDisplay), runs
// ProgramMain, frees the application's forms while Qt still runs, and
// returns ProgramMain's result.
int RunWithQt(int argc, char** argv, const std::function<int()>& ProgramMain);

// The display layer, installed into the running QApplication for the
// object's lifetime: the peer factory (every control shown from then on
// gets a widget), the backend for boxes, dialogs and the message loop, the
// link between the model's clipboard and the desktop's, and the fonts.
// RunWithQt makes one; tests that drive real widgets make their own.
class TQtDisplay {
public:
    TQtDisplay();
    ~TQtDisplay();
    TQtDisplay(const TQtDisplay&) = delete;
    TQtDisplay& operator=(const TQtDisplay&) = delete;

private:
    struct TState;
    std::unique_ptr<TState> FState;
};

// Brings the screen up to date with the model: serves the peers' pending
// updates and lets Qt paint.
void UpdateScreen();

// Draws the control as it is on screen (a form: its whole window with the
// menu bar) into a PNG file at a host path. False when the control has no
// peer or the file cannot be written.
bool SaveScreenshot(const TControl& Control, const std::string& HostPath);

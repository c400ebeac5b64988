#pragma once
// The whole program for the tests that run it (the shell's, the screen
// reader's, the real display's): its windows registered by name, a started
// program, and a count of the times the program ended.

#include "platform/forms/form.h"

#include <QStringList>

#include <QList>

class QWidget;

namespace testsupport {

// The three game windows the chooser opens.
const QStringList& GameWindowNames();

// Registers the shell windows and the game windows, as main() does.
void RegisterWindows();

// Starts the program as main() does and waits until the frame is on screen.
// Ends are counted instead of leaving the test.
platform::Form& StartProgram();
int EndCount();

// Unloads every window and forgets the ends; call between test functions.
void ResetProgram();

// Whether the child window lies wholly inside the frame's client area.
bool InsideClientArea(platform::Form& child);

// The top-level windows on screen now.
QList<QWidget*> VisibleTopLevelWindows();

}  // namespace testsupport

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
const QStringList& gameWindowNames();

// Registers the shell windows and the game windows, as main() does.
void registerWindows();

// Starts the program as main() does and waits until the frame is on screen.
// Ends are counted instead of leaving the test.
platform::Form& startProgram();
int endCount();

// Unloads every window and forgets the ends; call between test functions.
void resetProgram();

// Whether the child window lies wholly inside the frame's client area.
bool insideClientArea(platform::Form& child);

// The top-level windows on screen now.
QList<QWidget*> visibleTopLevelWindows();

}  // namespace testsupport

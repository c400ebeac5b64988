#pragma once
// The program's windows as the tests reach them, and ending them so that the
// next test starts with none.

#include "platform/forms/forms.h"
#include "platform/forms/programend.h"

namespace testsupport {

// The registry of the program's windows, by name.
inline platform::Forms& forms() { return platform::Forms::instance(); }

// Unloads every window and lets Qt delete them and finish their events; a
// program that was ended may run again.
void unloadEveryWindow();

}  // namespace testsupport

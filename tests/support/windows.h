#pragma once
// Ending a test's windows, so that the next test starts with none.

namespace testsupport {

// Unloads every window and lets Qt delete them and finish their events.
void UnloadEveryWindow();

}  // namespace testsupport

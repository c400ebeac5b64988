#pragma once
// Makes the four shell windows known to the platform by name.

void registerShellWindows();

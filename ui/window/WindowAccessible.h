#pragma once

// Screen readers see the program's main window as a frame, titled as on the screen. Left to
// itself Qt shows a plain top-level widget as a filler, which a screen reader does not announce
// as a window. Installed once at start-up, before the window is made.
void InstallWindowAccessible();

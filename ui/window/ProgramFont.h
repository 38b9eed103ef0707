#pragma once

#include <QFont>

// The program's one font, set on the application so that the window, its dialogs, message boxes
// and tooltips all use it: Liberation Sans at 11 pixels, in which every caption of the window
// fits its control.
QFont ProgramFont();

// Sets the program's font on the application, again if something else has replaced it since. A
// platform theme (qt6ct's sets its configured font once the event loop runs) or a style may set
// the application's font after start-up; the window's fixed sizes have room for its captions in
// the program's font only, so the application calls this whenever its font changes.
void HoldProgramFont();

#pragma once

#include <QFont>

// The program's one font, set on the application so that the window, its dialogs, message boxes
// and tooltips all use it: Liberation Sans at 11 pixels, in which every caption of the window
// fits its control.
QFont ProgramFont();

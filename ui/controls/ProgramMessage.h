#pragma once

#include <QMessageBox>
#include <QString>
#include <memory>

class QWidget;

// The program's name, which captions its window while no menu file is named, and every message.
QString ProgramTitle();

// A message box of the program, not yet shown: captioned with the program's name, its text plain,
// as messages quote file names, folders and menu texts, which are not markup. Its parent is the
// window, so that closing the box can never be taken for closing the program's last window. A
// message too long for a screen is shortened in the box (see MessageText.h) and shown whole behind
// its "Show Details" button.
std::unique_ptr<QMessageBox> ProgramMessage(QWidget *parent, QMessageBox::Icon icon,
                                            const QString &text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Shows such a box with OK and waits until the user has read it.
void TellUser(QWidget *parent, QMessageBox::Icon icon, const QString &text);

// The program's name, version and purpose.
void ShowAbout(QWidget *parent);

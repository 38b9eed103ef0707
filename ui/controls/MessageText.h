#pragma once

#include <QString>

// What a message box shows of a message, so that the box fits on any screen whatever the message
// holds: a drop of thousands of files lists each of them, and a path may be 100,000 characters
// long, while a box grows with its text and is never scrolled. The message is returned as it is
// when it is short; otherwise its first lines are kept and the rest counted ("and 9,990 more"),
// and a long name or line is cut in its middle, where its beginning and its end, which tell
// names apart, stay. The whole message then belongs behind the box's "Show Details".
QString ShownMessage(const QString &text);

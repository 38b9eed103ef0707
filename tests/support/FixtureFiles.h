#pragma once

#include <QByteArray>
#include <QString>

// The files that a test lays out before it runs the code under test. Each reports whether the
// whole content arrived, so that a fixture that could not be made fails the test as such rather
// than showing up later as a fault of the code.

// Writes the bytes as the file's whole content, replacing what it held before.
bool WriteFile(const QString &fileName, const QByteArray &content);

// The same, after making the folders that lead to the file.
bool WriteFileAndFolders(const QString &fileName, const QByteArray &content);

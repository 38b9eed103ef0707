#pragma once

#include "FixtureFiles.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// rbmtool as a user runs it: a separate process with arguments, standard streams and an exit
// code.
struct TRun
{
    int Code = -1; // -1 when the program did not start or did not end by itself
    QByteArray Out;
    QByteArray Err;
};

TRun RunTool(const QStringList &arguments, const QString &workDir = QString(),
             const QByteArray &input = QByteArray());

// Runs rbmtool with arguments given as bytes, as a shell passes them: names need not be UTF-8,
// which QProcess cannot pass on. Standard input is empty.
TRun RunToolRaw(const QList<QByteArray> &arguments, const QString &workDir);

// The lines of a text, without the empty one after its last line break.
QList<QByteArray> Lines(const QByteArray &text);

QByteArray ReadFile(const QString &fileName);

// Everything in the folder, hidden files included, sorted by name.
QStringList EntriesOf(const QString &folder);

// Whether standard error holds one line, "rbmtool: " and a message with the fragment in it;
// says what it found when not.
bool IsOneErrorLine(const TRun &run, const QByteArray &fragment, QByteArray &why);

#pragma once

#include "BootMenu.h"
#include "Card.h"
#include "RbmExit.h"

#include <QCommandLineParser>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

// What every command works with: the three standard streams, the messages in one form, and
// reading menus and descriptions from files or from standard input.
class TRbmContext
{
public:
    // The operand that stands for standard input (a menu or its description) or standard output.
    static const QString StandardStream;

    TRbmContext(QIODevice &in, QIODevice &out, QIODevice &err) : In(in), Out(out), Err(err) {}

    // Menus and help for standard output, as UTF-8 text or as bytes.
    void Print(const QString &text);
    void Write(const QByteArray &bytes);

    // One line on standard error, "rbmtool: " first; file names in it are shown escaped.
    void Error(const QString &message);
    // Standard error when it is a terminal, for a progress line that rewrites itself; otherwise
    // nothing, so that a log or a pipe gets no carriage returns.
    QIODevice *ErrorTerminal() const;

    // Reports the exception's message and returns the exit code for bad input.
    int Failed(const std::exception &e);
    // Reports wrong usage with a pointer to the help and returns its exit code.
    int UsageError(const QString &message);

    // How messages and tables name a file operand: standard input has a name of its own.
    static QString ShownName(const QString &file);

    // The menu in the named menu file, or in standard input for "-". When image is given, it
    // receives the bytes the menu was decoded from.
    TBootMenu ReadMenu(const QString &file, QByteArray *image = nullptr);

    // A menu description in JSON from the named regular file, or from standard input for "-".
    QByteArray ReadDescription(const QString &file);

    // The card that --card names, for a command that reads the given menu files. Returns the
    // exit code when the card cannot be used, or nothing when the card, if any, is in card.
    std::optional<int> ReadCard(const QString &command, const QCommandLineParser &parser,
                                const QStringList &files, TCard &card);

private:
    QIODevice &In;
    QIODevice &Out;
    QIODevice &Err;
};

/*
 * Gives the commands their input, output and error reporting over three devices. A "-" operand is
 * read from In, other names go to the file readers, and failures while reading arrive as
 * exceptions that a command passes to Failed. Failed and UsageError both print through Error and
 * return the matching exit code, so a command can return their result directly.
 */
#include "RbmContext.h"

#include "BoundedRead.h"
#include "Card.h"
#include "FileName.h"
#include "MenuFormatError.h"
#include "MenuReader.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace {

// The name under which what is read from standard input appears in messages and tables.
const QString StandardInputName = QStringLiteral("<stdin>");

// A menu description takes a few kilobytes; reading stops well beyond that, so that a device
// without end cannot fill the memory.
constexpr qint64 MaxDescriptionSize = 1024 * 1024;

QByteArray WithinLimit(const QByteArray &content, const QString &name, TMenuSource source)
{
    // Exactly 1048576 bytes still pass; one more throws, so that cut-off input is not decoded as
    // if it were whole.
    if (content.size() > MaxDescriptionSize)
        throw EMenuFormatError(name, QStringLiteral("more than %1 bytes").arg(MaxDescriptionSize),
                               source);
    return content;
}

} // namespace

const QString TRbmContext::StandardStream = QStringLiteral("-");

void TRbmContext::Print(const QString &text)
{
    Out.write(text.toUtf8());
}

void TRbmContext::Write(const QByteArray &bytes)
{
    Out.write(bytes);
}

void TRbmContext::Error(const QString &message)
{
    // A file name in the message may hold control characters or bytes that are not UTF-8.
    Err.write((QStringLiteral("rbmtool: ") + PrintableFileName(message) + u'\n').toUtf8());
}

QIODevice *TRbmContext::ErrorTerminal() const
{
    // A device that is not a QFile, such as a buffer, casts to null, and a file without a
    // descriptor has the handle -1; both count as no terminal.
    const auto *file = qobject_cast<QFile *>(&Err);
    return file && file->handle() >= 0 && ::isatty(file->handle()) ? &Err : nullptr;
}

int TRbmContext::Failed(const std::exception &e)
{
    // The message is decoded as UTF-8, so exceptions have to carry their text in that encoding.
    Error(QString::fromUtf8(e.what()));
    return RbmExit::BadInput;
}

int TRbmContext::UsageError(const QString &message)
{
    Error(message + QStringLiteral(" Try \"rbmtool --help\"."));
    return RbmExit::Usage;
}

QString TRbmContext::ShownName(const QString &file)
{
    return file == StandardStream ? StandardInputName : file;
}

TBootMenu TRbmContext::ReadMenu(const QString &file, QByteArray *image)
{
    // The limit above applies to standard input only; a named menu file is left to ReadBootMenu.
    if (file != StandardStream)
        return ReadBootMenu(file, image);
    const QByteArray bytes = WithinLimit(ReadAtMost(In, StandardInputName, MaxDescriptionSize),
                                         StandardInputName, TMenuSource::MenuFile);
    // Decoding comes before image is assigned, so input that is refused leaves the caller's bytes
    // as they were.
    TBootMenu menu = DecodeBootMenu(bytes, StandardInputName);
    if (image)
        *image = bytes;
    return menu;
}

QByteArray TRbmContext::ReadDescription(const QString &file)
{
    if (file == StandardStream)
        return WithinLimit(ReadAtMost(In, StandardInputName, MaxDescriptionSize), StandardInputName,
                           TMenuSource::Description);
    return WithinLimit(ReadRegularFile(file, MaxDescriptionSize, TMenuSource::Description).Bytes,
                       file, TMenuSource::Description);
}

std::optional<int> TRbmContext::ReadCard(const QString &command, const QCommandLineParser &parser,
                                         const QStringList &files, TCard &card)
{
    const QStringList cards = parser.values(QStringLiteral("card"));
    if (cards.size() > 1)
        return UsageError(command + QStringLiteral(": --card given more than once."));
    // Without --card the result is the same as for success, and card keeps the value that the
    // caller gave it.
    if (cards.isEmpty())
        return std::nullopt;
    // A folder that cannot be used is bad input (1), while a repeated --card or a "-" among the
    // files is wrong usage (2). The folder is checked first, so it decides the code when both are
    // wrong.
    if (!IsFolder(cards.first())) {
        Error(QStringLiteral("Cannot use \"%1\" as the card: it is not a folder.")
                  .arg(PrintableFileName(cards.first())));
        return RbmExit::BadInput;
    }
    if (files.contains(StandardStream))
        return UsageError(command + QStringLiteral(": with --card, menus are read from files "
                                                   "on the card, not from standard input."));
    card = TCard(cards.first());
    return std::nullopt;
}

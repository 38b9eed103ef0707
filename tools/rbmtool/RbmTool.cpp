#include "RbmTool.h"

#include "Ansi.h"
#include "Card.h"
#include "CardCheck.h"
#include "CardLookup.h"
#include "CardReport.h"
#include "FileName.h"
#include "InOutError.h"
#include "MenuFile.h"
#include "MenuFormatError.h"
#include "MenuJson.h"
#include "MenuReader.h"
#include "SlotText.h"
#include "TerminalText.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <exception>
#include <stdexcept>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString Show = QStringLiteral("show");
const QString Build = QStringLiteral("build");
const QString Check = QStringLiteral("check");

// The operand that stands for standard input (a menu or its description) or standard output.
const QString StandardStream = QStringLiteral("-");
// The name under which what is read from standard input appears in messages and tables.
const QString StandardInputName = QStringLiteral("<stdin>");
// The field of "show --json" that names the file of each menu.
const QString FileField = QStringLiteral("file");

// A menu description takes a few kilobytes; reading stops well beyond that, so that a device
// without end cannot fill the memory.
constexpr qint64 MaxDescriptionSize = 1024 * 1024;

const char *const Overview = "Shows, builds and checks the boot menu files (.rbm) of ZIR eruvu.\n"
                             "\n"
                             "Commands:\n"
                             "  show [--json] FILE...       each menu file as a table, or as JSON\n"
                             "  build MENU.json -o OUT.rbm  a menu file from its JSON description\n"
                             "  check FILE...               one line for each file that is no "
                             "menu file\n"
                             "  check --card DIR [--json] FILE...\n"
                             "                              the menus and their sub-menus against "
                             "the card\n"
                             "A FILE or MENU.json \"-\" is read from standard input; \"-o -\" "
                             "writes to standard output.\n"
                             "\n"
                             "Exit codes: 0 ok, 1 bad input or failed write, 2 wrong usage.\n"
                             "\"rbmtool COMMAND --help\" tells more about a command.";

const char *const ShowHelp =
    "Shows each menu file: a line with the file's name, its three options, and its nine slots\n"
    "with their place in the ring, kind, path and name. Control codes in a path or name show\n"
    "as U+FFFD. With --json, the menus as JSON instead: an array with one object for each\n"
    "file, which names the file in \"file\" and holds the menu in the form that \"build\" reads.\n"
    "FILE \"-\" reads a menu file from standard input.\n"
    "With --card DIR, where DIR is the folder that gp:\\ stands for, the table has a column that\n"
    "says whether each target is on the card (not with --json).\n"
    "\n"
    "Exit codes: 0 all shown, 1 a file could not be read or is no menu file, 2 wrong usage.";

const char *const BuildHelp =
    "Writes the menu file OUT.rbm from its JSON description, replacing any file of that name\n"
    "atomically. A description that would not survive the trip into a menu file unchanged is\n"
    "refused with a message naming the field, and nothing is written then. The description is\n"
    "one menu, or an array of one as \"show --json\" prints it. MENU.json \"-\" reads it from\n"
    "standard input; otherwise it must be a regular file. OUT.rbm \"-\" writes the menu file\n"
    "to standard output. Only a regular file that may be written is replaced, keeping its\n"
    "owner and permissions.\n"
    "\n"
    "Exit codes: 0 written, 1 refused or failed, 2 wrong usage.";

const char *const CheckHelp =
    "Reads each file as a menu file and prints one line for each that is not, with the reason.\n"
    "Good files print nothing. FILE \"-\" reads a menu file from standard input.\n"
    "\n"
    "With --card DIR, where DIR is the folder that gp:\\ stands for, it also checks each menu\n"
    "against the card and follows its RBM slots into the menus below it, checking each menu\n"
    "once. For each menu with something to tell it prints the menu and one line for each slot\n"
    "whose target is missing on the card, is a folder or does not begin with gp:\\, for a\n"
    "missing gp:\\gpetc\\boot.gif when the menu shows it as background, and for a sub-menu\n"
    "that leads back to a menu above it (told, not a fault). --json prints every menu checked\n"
    "as one JSON document instead.\n"
    "\n"
    "Exit codes: 0 all are menu files (and all targets are on the card), 1 one or more are not,\n"
    "2 wrong usage.";

QCommandLineOption HelpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("Shows this help."));
}

QCommandLineOption VersionOption()
{
    return QCommandLineOption(QStringLiteral("version"), QStringLiteral("Shows the version."));
}

// The overview names the command that an option belongs to; a command's own help need not.
QString OptionText(const char *text, const QString &command)
{
    return QString::fromUtf8(text) +
           (command.isEmpty() ? QStringLiteral(".") : QStringLiteral(" (%1).").arg(command));
}

QCommandLineOption JsonOption(const QString &command)
{
    return QCommandLineOption(
        QStringLiteral("json"),
        OptionText("The menus as JSON, an array with one object for each file", command));
}

QCommandLineOption CardOption(const QString &command)
{
    return QCommandLineOption(QStringLiteral("card"),
                              OptionText("The folder that gp:\\ stands for", command),
                              QStringLiteral("DIR"));
}

QCommandLineOption OutputOption(const QString &command)
{
    return QCommandLineOption({QStringLiteral("o"), QStringLiteral("output")},
                              OptionText("The menu file to write, - for standard output", command),
                              QStringLiteral("OUT.rbm"));
}

QString FileHelp()
{
    return QStringLiteral("A menu file; - reads one from standard input.");
}

// The options and operands of one command, or of the whole program when command is empty. The
// whole program knows the options of every command, so that an option's value is taken as such
// before the command is known.
void SetUp(QCommandLineParser &parser, const QString &command)
{
    parser.addOption(HelpOption());
    parser.addOption(VersionOption());
    if (command.isEmpty()) {
        parser.setApplicationDescription(QString::fromUtf8(Overview));
        parser.addOption(JsonOption(Show + QStringLiteral(", check")));
        parser.addOption(OutputOption(Build));
        parser.addOption(CardOption(Show + QStringLiteral(", check")));
        parser.addPositionalArgument(QStringLiteral("command"),
                                     QStringLiteral("show, build or check."));
        parser.addPositionalArgument(QStringLiteral("operands"),
                                     QStringLiteral("The files the command works on."),
                                     QStringLiteral("[operands...]"));
    } else if (command == Show) {
        parser.setApplicationDescription(QString::fromUtf8(ShowHelp));
        parser.addOption(JsonOption(QString()));
        parser.addOption(CardOption(QString()));
        parser.addPositionalArgument(QStringLiteral("FILE"), FileHelp(),
                                     QStringLiteral("show FILE..."));
    } else if (command == Build) {
        parser.setApplicationDescription(QString::fromUtf8(BuildHelp));
        parser.addOption(OutputOption(QString()));
        parser.addPositionalArgument(
            QStringLiteral("MENU.json"),
            QStringLiteral("The menu as JSON, in the form \"show --json\" prints; - reads "
                           "standard input."),
            QStringLiteral("build -o OUT.rbm MENU.json"));
    } else if (command == Check) {
        parser.setApplicationDescription(QString::fromUtf8(CheckHelp));
        parser.addOption(CardOption(QString()));
        parser.addOption(
            QCommandLineOption(QStringLiteral("json"),
                               QStringLiteral("With --card: the report as one JSON document.")));
        parser.addPositionalArgument(QStringLiteral("FILE"), FileHelp(),
                                     QStringLiteral("check FILE..."));
    }
}

// Qt's help begins "Usage: " with the program's path as it was started; the name reads better.
QString HelpText(const QCommandLineParser &parser, const QString &programPath)
{
    QString text = parser.helpText();
    const QString usage = QStringLiteral("Usage: ") + programPath;
    if (text.startsWith(usage))
        text.replace(0, usage.size(), QStringLiteral("Usage: rbmtool"));
    return text;
}

QString YesNo(bool value)
{
    return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Rows of cells as lines with the columns aligned, each line indented by indent. Trailing padding
// is left out.
QStringList Aligned(const QList<QStringList> &rows, const QString &indent)
{
    QList<qsizetype> widths;
    for (const QStringList &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i == widths.size())
                widths.append(0);
            widths[i] = qMax(widths[i], row[i].size());
        }
    }
    QStringList lines;
    for (const QStringList &row : rows) {
        qsizetype last = row.size() - 1;
        while (last > 0 && row[last].isEmpty())
            --last;
        QString line = indent;
        for (qsizetype i = 0; i <= last; ++i)
            line += i < last ? row[i].leftJustified(widths[i] + 2) : row[i];
        lines << line;
    }
    return lines;
}

// Whether the card holds what the path names, in the words of the table's "on card" column.
QString Presence(TCardLookup &card, const QByteArray &path)
{
    return DescribeTargetState(card.Resolve(path).State, TTargetWording::Column);
}

// With a card known, the background option says when the card lacks the picture it shows.
QString BootGifText(const TBootMenu &menu, TCardLookup &card)
{
    QString text = YesNo(menu.LoadBootGif);
    if (card.Card().IsKnown() && menu.LoadBootGif && menu.InitSmcOnBoot) {
        const QString presence = Presence(card, BootGifPath);
        if (presence != QLatin1String("present"))
            text += QStringLiteral(" (%1 on the card)").arg(presence);
    }
    return text;
}

// One lookup serves every table of the command, so a big folder of the card is read once.
QString Table(const QString &fileName, const TBootMenu &menu, TCardLookup &card)
{
    const QString indent = QStringLiteral("  ");
    QStringList lines{PrintableFileName(fileName)};
    lines << Aligned(
        {{QStringLiteral("Initialize the SMC on boot:"), YesNo(menu.InitSmcOnBoot)},
         {QStringLiteral("Load icons from FXEs:"), YesNo(menu.LoadFxeIcons)},
         {QStringLiteral("Load gp:\\gpetc\\boot.gif as background:"), BootGifText(menu, card)}},
        indent);
    QStringList heading{QStringLiteral("slot"), QStringLiteral("place"), QStringLiteral("kind"),
                        QStringLiteral("path"), QStringLiteral("name")};
    if (card.Card().IsKnown())
        heading.insert(4, QStringLiteral("on card"));
    QList<QStringList> rows{heading};
    for (int n = 1; n <= SlotCount; ++n) {
        const TMenuSlot &slot = menu.Slots[n];
        QStringList row{QString::number(n), SlotPlace(n), KindCaption(slot.Kind),
                        Printable(slot.Path), Printable(slot.Name)};
        if (card.Card().IsKnown())
            row.insert(4, TakesPath(slot.Kind) ? Presence(card, slot.Path) : QString());
        rows.append(row);
    }
    lines << Aligned(rows, indent);
    return lines.join(u'\n') + u'\n';
}

class TRbmTool
{
public:
    TRbmTool(QIODevice &in, QIODevice &out, QIODevice &err) : In(in), Out(out), Err(err) {}

    int Run(const QStringList &arguments)
    {
        QCommandLineParser whole;
        SetUp(whole, QString());
        if (!whole.parse(arguments))
            return UsageError(whole.errorText());
        const QString command = whole.positionalArguments().value(0);
        if (!command.isEmpty() && command != Show && command != Build && command != Check)
            return UsageError(
                QStringLiteral("Unknown command \"%1\".").arg(PrintableFileName(command)));
        if (whole.isSet(QStringLiteral("version"))) {
            Print(QStringLiteral("rbmtool " RBMTOOL_VERSION "\n"));
            return RbmExit::Ok;
        }
        QCommandLineParser parser;
        SetUp(parser, command);
        if (whole.isSet(QStringLiteral("help"))) {
            Print(HelpText(parser, QCoreApplication::arguments().value(0)));
            return RbmExit::Ok;
        }
        if (command.isEmpty())
            return UsageError(QStringLiteral("No command given."));
        if (!parser.parse(arguments))
            return UsageError(command + QStringLiteral(": ") + parser.errorText());
        const QStringList operands = parser.positionalArguments().mid(1);
        if (command == Build)
            return BuildCommand(parser, operands);
        if (operands.isEmpty())
            return UsageError(command + QStringLiteral(": no menu file given."));
        if (operands.count(StandardStream) > 1)
            return UsageError(command +
                              QStringLiteral(": - (standard input) given more than once."));
        const QStringList cards = parser.values(QStringLiteral("card"));
        if (cards.size() > 1)
            return UsageError(command + QStringLiteral(": --card given more than once."));
        const bool json = parser.isSet(QStringLiteral("json"));
        if (command == Show && json && !cards.isEmpty())
            return UsageError(QStringLiteral("show: --card adds a column to the table, which "
                                             "--json does not have; try \"check --card DIR "
                                             "--json\"."));
        if (command == Check && json && cards.isEmpty())
            return UsageError(QStringLiteral("check: --json needs --card DIR."));
        TCard card;
        if (!cards.isEmpty()) {
            if (!IsFolder(cards.first())) {
                Error(QStringLiteral("Cannot use \"%1\" as the card: it is not a folder.")
                          .arg(PrintableFileName(cards.first())));
                return RbmExit::BadInput;
            }
            card = TCard(cards.first());
        }
        if (card.IsKnown() && operands.contains(StandardStream))
            return UsageError(command + QStringLiteral(": with --card, menus are read from files "
                                                       "on the card, not from standard input."));
        if (command == Show)
            return json ? ShowJson(operands) : ShowTables(operands, card);
        if (card.IsKnown())
            return CardCheckCommand(operands, card, json);
        return CheckCommand(operands);
    }

private:
    int ShowTables(const QStringList &files, const TCard &card)
    {
        int code = RbmExit::Ok;
        bool first = true;
        TCardLookup lookup(card);
        for (const QString &file : files) {
            try {
                const QString table = Table(ShownName(file), ReadMenu(file), lookup);
                Print(first ? table : u'\n' + table);
                first = false;
            } catch (const std::exception &e) {
                code = Failed(e);
            }
        }
        return code;
    }

    // One shape for any number of files: an array of menus, each naming its file. All or
    // nothing: a script must not take the menus of some files for those of all.
    int ShowJson(const QStringList &files)
    {
        QJsonArray menus;
        int code = RbmExit::Ok;
        for (const QString &file : files) {
            try {
                QJsonObject menu = BootMenuToJson(ReadMenu(file));
                menu.insert(FileField, ShownName(file));
                menus.append(menu);
            } catch (const std::exception &e) {
                code = Failed(e);
            }
        }
        if (code != RbmExit::Ok)
            return code;
        Out.write(QJsonDocument(menus).toJson(QJsonDocument::Indented));
        return code;
    }

    int BuildCommand(const QCommandLineParser &parser, const QStringList &operands)
    {
        if (operands.size() != 1)
            return UsageError(QStringLiteral("build: give exactly one menu description (MENU.json "
                                             "or - for standard input)."));
        const QStringList targets = parser.values(QStringLiteral("o"));
        if (targets.isEmpty())
            return UsageError(QStringLiteral("build: no menu file to write; name it with -o "
                                             "OUT.rbm."));
        if (targets.size() > 1)
            return UsageError(QStringLiteral("build: -o given more than once."));
        const QString source = operands.first();
        try {
            const bool fromInput = source == StandardStream;
            const QByteArray json =
                fromInput ? ReadDescription(In, StandardInputName) : ReadWhole(source);
            // Decoded completely before anything is written: a refused description leaves the
            // output file as it was.
            const QString name = ShownName(source);
            const TBootMenu menu = BootMenuFromJson(json, name);
            if (targets.first() == StandardStream)
                Out.write(EncodeBootMenu(menu));
            else
                WriteBootMenu(menu, targets.first());
        } catch (const std::exception &e) {
            return Failed(e);
        }
        return RbmExit::Ok;
    }

    int CheckCommand(const QStringList &files)
    {
        int code = RbmExit::Ok;
        for (const QString &file : files) {
            try {
                ReadMenu(file);
            } catch (const std::exception &e) {
                code = Failed(e);
            }
        }
        return code;
    }

    static QString ShownName(const QString &file)
    {
        return file == StandardStream ? StandardInputName : file;
    }

    // The menu in the named file, or in standard input for "-".
    TBootMenu ReadMenu(const QString &file)
    {
        if (file != StandardStream)
            return ReadBootMenu(file);
        const QByteArray image = ReadAtMost(In, StandardInputName, MaxDescriptionSize);
        if (image.size() > MaxDescriptionSize)
            throw EMenuFormatError(StandardInputName,
                                   QStringLiteral("more than %1 bytes").arg(MaxDescriptionSize));
        return DecodeBootMenu(image, StandardInputName);
    }

    // The menus given are errors when they cannot be read, as without a card; what the card
    // lacks, and the sub-menus that cannot be read, are the report.
    int CardCheckCommand(const QStringList &files, const TCard &card, bool json)
    {
        const std::vector<TMenuCheck> checks = CheckMenuTree(card, files);
        int code = RbmExit::Ok;
        for (const TMenuCheck &check : checks) {
            if (check.ReachedFrom.isEmpty() && !check.Unreadable.isEmpty())
                Error(check.Unreadable);
            if (check.HasProblems())
                code = RbmExit::BadInput;
        }
        if (json)
            Out.write(QJsonDocument(CardReportJson(card, checks)).toJson(QJsonDocument::Indented));
        else
            Print(CardReportText(checks));
        return code;
    }

    // A description is read from a regular file only: a named pipe or a device could keep the
    // program waiting for ever, so it is refused before the first read.
    static QByteArray ReadWhole(const QString &fileName)
    {
#ifdef Q_OS_UNIX
        const QByteArray native = NativeFileNameFor(fileName, TFileAccess::Open);
        const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            throw EInOutError(errno, fileName, TFileAccess::Open);
        QFile file;
        file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
        struct stat info
        {
        };
        if (::fstat(fd, &info) != 0)
            throw EInOutError(errno, fileName, TFileAccess::Open);
        if (S_ISDIR(info.st_mode))
            throw EInOutError(EISDIR, fileName, TFileAccess::Open);
        if (!S_ISREG(info.st_mode))
            throw EMenuFormatError(fileName, QStringLiteral("not a regular file"),
                                   TMenuSource::Description);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
#else
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("Cannot open \"%1\": %2.")
                                         .arg(PrintableFileName(fileName), file.errorString())
                                         .toStdString());
#endif
        return ReadDescription(file, fileName);
    }

    static QByteArray ReadDescription(QIODevice &device, const QString &name)
    {
        const QByteArray content = ReadAtMost(device, name, MaxDescriptionSize);
        if (content.size() > MaxDescriptionSize)
            throw EMenuFormatError(name,
                                   QStringLiteral("more than %1 bytes").arg(MaxDescriptionSize),
                                   TMenuSource::Description);
        return content;
    }

    // Up to limit + 1 bytes of the device: one more than the limit tells that there is more.
    static QByteArray ReadAtMost(QIODevice &device, const QString &name, qint64 limit)
    {
        QByteArray content(limit + 1, '\0');
        qint64 done = 0;
        while (done < content.size()) {
            const qint64 n = device.read(content.data() + done, content.size() - done);
            if (n < 0)
                throw std::runtime_error(QStringLiteral("Cannot read \"%1\": %2.")
                                             .arg(PrintableFileName(name), device.errorString())
                                             .toStdString());
            if (n == 0)
                break;
            done += n;
        }
        content.truncate(done);
        return content;
    }

    int Failed(const std::exception &e)
    {
        Error(QString::fromUtf8(e.what()));
        return RbmExit::BadInput;
    }

    int UsageError(const QString &message)
    {
        Error(message + QStringLiteral(" Try \"rbmtool --help\"."));
        return RbmExit::Usage;
    }

    void Error(const QString &message)
    {
        // A file name in the message may hold control characters or bytes that are not UTF-8.
        Err.write((QStringLiteral("rbmtool: ") + PrintableFileName(message) + u'\n').toUtf8());
    }

    void Print(const QString &text)
    {
        Out.write(text.toUtf8());
    }

    QIODevice &In;
    QIODevice &Out;
    QIODevice &Err;
};

} // namespace

int RunRbmTool(const QStringList &arguments, QIODevice &in, QIODevice &out, QIODevice &err)
{
    return TRbmTool(in, out, err).Run(arguments);
}

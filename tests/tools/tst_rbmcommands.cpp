// The table of rbmtool's commands against what is written by hand around it: the manual page
// and the bash completion must name every command, every form and every option it lists.

#include "RbmCommands.h"
#include "SlotKind.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString ReadText(const QString &fileName)
{
    // A file that cannot be opened gives an empty text, so callers check for that before they
    // search it.
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One section of the manual page's source, from its heading to the next one.
QString Section(const QString &page, const QString &heading)
{
    // The line break after the heading makes it match as a whole line. The one before it stays in
    // the result, so a pattern that begins with a line break can match the section's first line
    // too.
    const qsizetype start = page.indexOf(QStringLiteral("\n# ") + heading + u'\n');
    if (start < 0)
        return {};
    // The search starts one past the section's own line break, or it would find the same heading
    // again. With no heading after it, the length -1 takes the rest of the page.
    const qsizetype end = page.indexOf(QStringLiteral("\n# "), start + 1);
    return page.mid(start, end < 0 ? -1 : end - start);
}

// The page's text without scdoc's marks for bold and underlined words.
QString Unmarked(QString text)
{
    // Removes the characters wherever they stand, so a form that itself held * or _ would no
    // longer match.
    return text.remove(u'*').remove(u'_');
}

// What the completion offers for the words of a command line, the last being completed, in the
// folder given (the test's own when none is).
QSet<QString> Completions(const QStringList &words, const QString &folder = QString())
{
    // Single quotes keep backslashes such as the one in gp:\games, and turn an empty word into an
    // element of its own. A word must not hold a single quote itself.
    QStringList quoted;
    for (const QString &word : words)
        quoted << u'\'' + word + u'\'';
    // COMP_CWORD counts from 0, so for the two words rbmtool and '' it is 1, the last one. When
    // nothing is offered, printf still prints one empty line, which the loop below skips.
    const QString script = QStringLiteral("source '%1'; COMP_WORDS=(%2); COMP_CWORD=%3; _rbmtool; "
                                          "printf '%s\\n' \"${COMPREPLY[@]}\"")
                               .arg(QStringLiteral(RBMTOOL_BASH), quoted.join(u' '))
                               .arg(words.size() - 1);
    QProcess bash;
    bash.setWorkingDirectory(folder);
    bash.start(QStringLiteral("bash"), {QStringLiteral("--norc"), QStringLiteral("-c"), script});
    // Stands for a failed run as an offer that no test expects, so the comparison fails and shows
    // it. An empty set would pass where no offers are expected.
    if (!bash.waitForFinished(30000) || bash.exitStatus() != QProcess::NormalExit)
        return {QStringLiteral("(bash did not finish)")};
    QSet<QString> offered;
    for (const QString &line : QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n')) {
        if (!line.isEmpty())
            offered.insert(line);
    }
    return offered;
}

QSet<QString> OptionWords(const TRbmCommand &command)
{
    // --help is offered for each command without being in its option list. Other names get one
    // dash when they are a single letter and two otherwise, such as -o and --output.
    QSet<QString> words{QStringLiteral("--help")};
    for (const TRbmOption &option : command.Options) {
        for (const QString &name : option.Names)
            words.insert((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    }
    return words;
}

} // namespace

// Most rows and expectations are drawn from RbmCommands() and SlotKinds, so a new command or kind
// is tested without a change here. The exceptions are the set of names in tableIsWhole and the
// command lines written out for slots and files.
class TestRbmCommands : public QObject
{
    Q_OBJECT

private slots:
    void tableIsWhole();
    void manualPageNamesEveryCommand_data();
    void manualPageNamesEveryCommand();
    void completionOffersEveryCommand();
    void completionOffersEachCommandsOptions_data();
    void completionOffersEachCommandsOptions();
    void completionOffersSlotsAndKinds();
    void completionOffersFilesInAnyCase_data();
    void completionOffersFilesInAnyCase();
};

// A command without a name, a form or a run would drop out of the help or the dispatch.
void TestRbmCommands::tableIsWhole()
{
    QSet<QString> names;
    for (const TRbmCommand *command : RbmCommands()) {
        QVERIFY(!command->Name.isEmpty());
        QVERIFY2(!names.contains(command->Name), qPrintable(command->Name));
        names.insert(command->Name);
        QVERIFY2(command->Run, qPrintable(command->Name));
        QVERIFY2(!command->Forms.isEmpty(), qPrintable(command->Name));
        for (const QString &form : command->Forms)
            QVERIFY2(form.startsWith(command->Name + u' '), qPrintable(form));
        QVERIFY2(command->Usage.startsWith(command->Name + u' '), qPrintable(command->Usage));
        // Compares pointers: the lookup must return the table's own entry, not another one of the
        // same name.
        QCOMPARE(FindRbmCommand(command->Name), command);
    }
    // The names are written out by hand on purpose of comparison, so adding or removing a command
    // means changing this set too. The parentheses keep the commas from splitting the macro's
    // arguments.
    QCOMPARE(names, (QSet<QString>{"show", "build", "check", "new", "set", "clear", "swap", "copy",
                                   "add", "options"}));
    QCOMPARE(FindRbmCommand(QStringLiteral("frobnicate")), nullptr);
}

void TestRbmCommands::manualPageNamesEveryCommand_data()
{
    QTest::addColumn<QString>("name");
    for (const TRbmCommand *command : RbmCommands())
        QTest::newRow(qPrintable(command->Name)) << command->Name;
}

void TestRbmCommands::manualPageNamesEveryCommand()
{
    QFETCH(QString, name);
    // The name comes from the table, so the lookup finds it; tableIsWhole checks that for each
    // command.
    const TRbmCommand &command = *FindRbmCommand(name);
    const QString page = ReadText(QStringLiteral(RBMTOOL_MAN));
    QVERIFY(!page.isEmpty());
    // The synopsis loses its marks because a form must equal a whole line of it. The other two
    // sections keep theirs, as the bold marks are part of what is searched for.
    const QStringList synopsis = Unmarked(Section(page, QStringLiteral("SYNOPSIS"))).split(u'\n');
    const QString commands = Section(page, QStringLiteral("COMMANDS"));
    const QString options = Section(page, QStringLiteral("OPTIONS"));

    for (const QString &form : command.Forms)
        QVERIFY2(synopsis.contains(QStringLiteral("rbmtool ") + form), qPrintable(form));
    // Each command is described under its name, at the start of a line.
    QVERIFY2(commands.contains(QRegularExpression(QStringLiteral("\n\\*%1\\*").arg(name))),
             qPrintable(name));
    // The last name of an option is its long one. It has to open a line or follow another name and
    // a comma, as in "*-o*, *--output*", so a mention within a sentence does not count.
    for (const TRbmOption &option : command.Options) {
        const QString longName = QStringLiteral("*--") + option.Names.last() + u'*';
        QVERIFY2(options.contains(QStringLiteral("\n") + longName) ||
                     options.contains(QStringLiteral(", ") + longName),
                 qPrintable(longName));
    }
}

void TestRbmCommands::completionOffersEveryCommand()
{
    QSet<QString> names;
    for (const TRbmCommand *command : RbmCommands())
        names.insert(command->Name);

    // Sets are compared whole, so an offer too many fails as well as one too few.
    QCOMPARE(Completions({QStringLiteral("rbmtool"), QString()}), names);
    QCOMPARE(Completions({QStringLiteral("rbmtool"), QStringLiteral("-")}),
             (QSet<QString>{"--help", "--version"}));
}

void TestRbmCommands::completionOffersEachCommandsOptions_data()
{
    QTest::addColumn<QString>("name");
    for (const TRbmCommand *command : RbmCommands())
        QTest::newRow(qPrintable(command->Name)) << command->Name;
}

void TestRbmCommands::completionOffersEachCommandsOptions()
{
    QFETCH(QString, name);
    const TRbmCommand &command = *FindRbmCommand(name);

    QCOMPARE(Completions({QStringLiteral("rbmtool"), name, QStringLiteral("-")}),
             OptionWords(command));
    // The command is found behind an option and its value, too.
    if (!command.Options.empty() && !command.Options.front().ValueName.isEmpty()) {
        // The value x must not be taken for the command: in "rbmtool --output x new -" the command
        // is new. An option without a value would not show this, hence the condition.
        const QString option = QStringLiteral("--") + command.Options.front().Names.last();
        QCOMPARE(Completions({QStringLiteral("rbmtool"), option, QStringLiteral("x"), name,
                              QStringLiteral("-")}),
                 OptionWords(command));
    }
}

void TestRbmCommands::completionOffersSlotsAndKinds()
{
    QSet<QString> kinds;
    // Completion offers the keywords alone, not the other spellings that the set command accepts.
    for (const TSlotKindInfo &info : SlotKinds)
        kinds.insert(QLatin1String(info.Keyword));
    const QSet<QString> numbers{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const QString tool = QStringLiteral("rbmtool");

    QCOMPARE(Completions({tool, "set", "menu.rbm", ""}), numbers);
    QCOMPARE(Completions({tool, "set", "menu.rbm", "3", ""}), kinds);
    QCOMPARE(Completions({tool, "swap", "menu.rbm", "3", ""}), numbers);
    // clear takes a single slot, so nothing may follow the 3.
    QCOMPARE(Completions({tool, "clear", "menu.rbm", "3", ""}), QSet<QString>());
    // Neither --to nor its value counts as an operand, so the empty word is the slot after FILE.
    QCOMPARE(Completions({tool, "add", "--to", "gp:\\games", "menu.rbm", ""}), numbers);
    // The value of --to is free text, for which there is nothing to offer.
    QCOMPARE(Completions({tool, "add", "--to", ""}), QSet<QString>());
    QCOMPARE(Completions({tool, "options", "menu.rbm", "--smc", ""}), (QSet<QString>{"on", "off"}));
}

void TestRbmCommands::completionOffersFilesInAnyCase_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QSet<QString>>("offered");

    // The folder is offered along with the menus, since a menu may lie inside it. The JSON files,
    // NOTES.TXT and the file named just rbm are not.
    const QSet<QString> menus{"menu.rbm", "OTHER.RBM", "Mixed.Rbm", "folder"};
    QTest::newRow("show") << QStringList{"show", ""} << menus;
    // The extension matches in any case, and the typed O narrows the offers to the one name that
    // begins with it.
    QTest::newRow("check, capitals") << QStringList{"check", "O"} << QSet<QString>{"OTHER.RBM"};
    QTest::newRow("set") << QStringList{"set", ""} << menus;
    QTest::newRow("options") << QStringList{"options", ""} << menus;
    QTest::newRow("add's menu") << QStringList{"add", ""} << menus;
    // The word after -o is the menu to write, so menus are offered although the operand of build
    // is a JSON file.
    QTest::newRow("build -o") << QStringList{"build", "menu.json", "-o", ""} << menus;
    QTest::newRow("build's description")
        << QStringList{"build", ""} << QSet<QString>{"menu.json", "UPPER.JSON", "folder"};
}

// FAT cards name their files in capitals: MENU.RBM is as much a menu file as menu.rbm.
void TestRbmCommands::completionOffersFilesInAnyCase()
{
    QFETCH(QStringList, words);
    QFETCH(QSet<QString>, offered);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    for (const char *name :
         {"menu.rbm", "OTHER.RBM", "Mixed.Rbm", "menu.json", "UPPER.JSON", "NOTES.TXT", "rbm"}) {
        // The files stay empty, as the offers are expected to depend on names alone.
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QCOMPARE(Completions(QStringList{QStringLiteral("rbmtool")} + words, dir.path()), offered);
}

QTEST_GUILESS_MAIN(TestRbmCommands)
#include "tst_rbmcommands.moc"

// The recent files: kept in the program's own settings file across runs, ten at most, newest
// first; one that has gone shows so and can be removed.

#include "Commands.h"
#include "MenuEditor.h"
#include "MenuFilesTestSupport.h"
#include "RecentFiles.h"

#include <QAction>
#include <QDirIterator>
#include <QMenu>

using namespace MenuFilesTest;

class TestRecentFiles : public QObject, public TMenuFilesFixture
{
    Q_OBJECT

private slots:
    void init() { OpenFixture(); }
    void cleanup() { CloseFixture(); }

    void recentFilesAreKeptAndGoneOnesRemovable();
    void namesShowTheirControlCharactersEscaped();
};

void TestRecentFiles::recentFilesAreKeptAndGoneOnesRemovable()
{
    const QString settings = TRecentFiles::SettingsFile();
    QVERIFY(settings.startsWith(ConfigHome->path() + u'/'));
    QFile::remove(settings);
    QStringList written;
    for (int i = 0; i < 12; ++i) {
        const QString file = Dir->filePath(QStringLiteral("menu%1 & co.rbm").arg(i));
        QVERIFY(WriteFile(file, OtherBytes()));
        Form->Files->Open(file);
        written.prepend(file);
    }
    SaveAs(*Form, Current); // saving counts as well
    written.prepend(Current);
    QCOMPARE(TRecentFiles().Files(), written.mid(0, 10));

    // Another run of the program finds them; a file that has gone shows so and can be removed.
    QVERIFY(QFile::remove(written[3]));
    QMenu *recent = Form->Commands->RecentMenu();
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 10);
    QAction *gone = recent->actions().at(3);
    QString shown = gone->text();
    QCOMPARE(shown.replace(QStringLiteral("&&"), QStringLiteral("&")),
             QStringLiteral("%1 (gone: choose to remove)").arg(written[3]));
    QCOMPARE(recent->actions().at(4)->text().replace(QStringLiteral("&&"), QStringLiteral("&")),
             written[4]);
    gone->trigger();
    written.removeAt(3);
    QCOMPARE(TRecentFiles().Files(), written.mid(0, 9));
    QCOMPARE(Form->Editor->CurrentFile(), Current);

    // The program's own settings file is the only file it keeps.
    QStringList kept;
    QDirIterator it(ConfigHome->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        kept << it.next();
    QCOMPARE(kept, QStringList{settings});
}

// A remembered file whose name holds a bidi override or a terminal escape is listed with them as
// escapes, as everywhere else a file name is shown, and still opens the file itself.
void TestRecentFiles::namesShowTheirControlCharactersEscaped()
{
    const QString file = Dir->filePath(QStringLiteral("card\u202etxt\x1b.rbm"));
    QVERIFY(WriteFile(file, OtherBytes()));
    Form->Files->Open(file);
    QMenu *recent = Form->Commands->RecentMenu();
    emit recent->aboutToShow();
    const QString shown = recent->actions().at(0)->text();
    QVERIFY2(!shown.contains(QChar(0x202e)) && !shown.contains(QChar(0x1b)),
             qPrintable(shown.toUtf8().toPercentEncoding("/ ")));
    QVERIFY2(shown.endsWith(QStringLiteral("card\\u202etxt\\x1b.rbm")), qPrintable(shown));
    Form->Files->Open(Current);
    emit recent->aboutToShow();
    recent->actions().at(1)->trigger();
    QCOMPARE(Form->Editor->CurrentFile(), file);
}

int main(int argc, char *argv[])
{
    return RunWithOwnSettings<TestRecentFiles>(argc, argv);
}

#include "tst_recentfiles.moc"

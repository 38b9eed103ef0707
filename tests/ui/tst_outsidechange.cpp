// A menu file changed by another program since the window read or wrote it is not overwritten
// unasked: Ctrl+S asks, and each answer does what it says.

#include "MenuEditor.h"
#include "MenuFile.h"
#include "MenuFilesTestSupport.h"

using namespace MenuFilesTest;

class TestOutsideChange : public QObject, public TMenuFilesFixture
{
    Q_OBJECT

private slots:
    void init() { OpenFixture(); }
    void cleanup() { CloseFixture(); }

    void outsideChangeIsNotOverwrittenUnasked_data();
    void outsideChangeIsNotOverwrittenUnasked();
};

void TestOutsideChange::outsideChangeIsNotOverwrittenUnasked_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("fileAfter");
    QTest::addColumn<bool>("modifiedAfter");
    QTest::addColumn<bool>("savedElsewhere");
    QTest::newRow("Cancel") << QStringLiteral("Cancel") << OtherBytes() << true << false;
    QTest::newRow("Overwrite") << QStringLiteral("Overwrite") << ChangedBytes() << false << false;
    QTest::newRow("Save as") << QStringLiteral("Save as…") << OtherBytes() << false << true;
    QTest::newRow("Reload") << QStringLiteral("Reload") << OtherBytes() << false << false;
}

// Another program writes the opened file (as `rbmtool build new.json -o m.rbm` would), then the
// user changes a tile and presses Ctrl+S.
void TestOutsideChange::outsideChangeIsNotOverwrittenUnasked()
{
    QFETCH(QString, answer);
    QFETCH(QByteArray, fileAfter);
    QFETCH(bool, modifiedAfter);
    QFETCH(bool, savedElsewhere);
    Form->Files->Open(Current);
    QVERIFY(WriteFile(Current, OtherBytes()));
    ChangeSlot5ToYafl();
    const QString elsewhere = Dir->filePath(QStringLiteral("elsewhere.rbm"));
    Form->Files->ExecuteSaveDialog = [&](QFileDialog *d) { return AcceptDialogWith(d, elsewhere); };

    const QList<TSeenBox> boxes =
        WatchMessageBoxes([&] { Press(Qt::Key_S, Qt::ControlModifier); }, {answer});
    QCOMPARE(boxes.size(), 1);
    QVERIFY(boxes[0].Text.startsWith(
        QStringLiteral("current.rbm has been changed by another program")));
    QStringList buttons = boxes[0].ButtonTexts;
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Overwrite"),
                                   QStringLiteral("Reload"), QStringLiteral("Save as…")}));
    QCOMPARE(ReadBytes(Current), fileAfter);
    QCOMPARE(Form->Editor->IsModified(), modifiedAfter);
    QCOMPARE(QFileInfo::exists(elsewhere), savedElsewhere);
    if (savedElsewhere) {
        QCOMPARE(ReadBytes(elsewhere), ChangedBytes());
        QCOMPARE(Form->Editor->CurrentFile(), elsewhere);
    }
    if (answer == QStringLiteral("Reload"))
        QCOMPARE(EncodeBootMenu(Form->Menu()), OtherBytes());
    // Once overwritten, the file is the window's again: the next Ctrl+S asks nothing.
    if (answer == QStringLiteral("Overwrite")) {
        Click(Form->Image5);
        Click(Form->Image11);
        Click(Form->Button1);
        QVERIFY(WatchMessageBoxes([&] { Press(Qt::Key_S, Qt::ControlModifier); }).isEmpty());
        QCOMPARE(ReadBytes(Current).at(7), '\x05');
    }
}

int main(int argc, char *argv[])
{
    return RunWithOwnSettings<TestOutsideChange>(argc, argv);
}

#include "tst_outsidechange.moc"

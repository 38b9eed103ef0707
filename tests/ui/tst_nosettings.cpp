// The program keeps its own settings file and nothing else: Qt's file dialog may not leave its
// history (QtProject.conf) in the user's configuration folder.

#include "MenuFile.h"
#include "MenuFiles.h"
#include "RecentFiles.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QTemporaryDir *ConfigHome = nullptr;

QStringList FilesUnder(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    found.sort();
    return found;
}

} // namespace

class TestNoSettings : public QObject
{
    Q_OBJECT

private slots:
    void saveDialogLeavesNoQtSettingsBehind();
};

void TestNoSettings::saveDialogLeavesNoQtSettingsBehind()
{
    QTemporaryDir out;
    const QString target = out.filePath(QStringLiteral("menu.rbm"));
    {
        TForm1 form;
        form.Files->ExecuteSaveDialog = [&](QFileDialog *dialog) {
            dialog->setDirectory(out.path());
            dialog->selectFile(target);
            static_cast<QDialog *>(dialog)->accept(); // public in QDialog
            return dialog->result() == QDialog::Accepted;
        };
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.Button2, Qt::LeftButton);
        QCOMPARE(QFileInfo(target).size(), qint64(MenuFileSize));
    } // the dialog is destroyed with the window: that is when Qt would store its history
    // Only the program's own file, which now lists the saved menu among the recent files.
    const QString own = ConfigHome->filePath(QStringLiteral("zir-eruvu/zir-eruvu.conf"));
    QCOMPARE(FilesUnder(ConfigHome->path()),
             (QStringList{ConfigHome->filePath(QStringLiteral("zir-eruvu")), own}));
    QCOMPARE(TRecentFiles().Files(), QStringList{target});
}

int main(int argc, char *argv[])
{
    // Before the application object exists, so that Qt looks for settings here and only here.
    QTemporaryDir configHome;
    ConfigHome = &configHome;
    qputenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit());
    qputenv("HOME", configHome.path().toLocal8Bit());
    TApplication application(argc, argv);
    TestNoSettings test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nosettings.moc"

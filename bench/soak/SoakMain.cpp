// The soak: seeded random user actions fed to the real window, with its resident memory read
// after each of the counts given (1,000 and 20,000 by default). Meant to run offscreen, with a
// home folder of its own; bench/soak/run does both.
//
// Usage: soak [--seed N] [--leave] [COUNT...]
// --leave ends the process right after the last count, without tearing the window down, so that
// a heap profiler sees as still allocated everything that was alive then.

#include "MenuEditor.h"
#include "TApplication.h"
#include "Unit1.h"
#include "UserActions.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>

#include <cstdio>
#include <cstdlib>

namespace {

// VmRSS of /proc/self/status in KiB; 0 where there is none.
long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Files of the kinds a menu takes and of one it does not, to be dropped on the tiles.
QStringList MakeDropFiles(const QString &folder)
{
    QStringList files;
    for (const char *name : {"game.fxe", "Game Two.gpe", "tool.bin", "notes.txt"}) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
        if (file.open(QIODevice::WriteOnly) && file.write("x") == 1)
            files << file.fileName();
    }
    return files;
}

// A question or report that an action raises waits for an answer; the soak answers with Escape,
// as a user who only looks would.
void AnswerDialogs(QObject *context, int *answered)
{
    auto *timer = new QTimer(context);
    QObject::connect(timer, &QTimer::timeout, context, [answered] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            dialog->reject();
            ++*answered;
        }
    });
    timer->start(5);
}

} // namespace

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    unsigned seed = 1;
    if (arguments.value(0) == QLatin1String("--seed")) {
        seed = arguments.value(1).toUInt();
        arguments = arguments.mid(2);
    }
    const bool leave = arguments.value(0) == QLatin1String("--leave");
    if (leave)
        arguments = arguments.mid(1);
    QList<long> counts;
    for (const QString &count : std::as_const(arguments))
        counts << count.toLong();
    if (counts.isEmpty())
        counts = {1000, 20000};

    QTemporaryDir folder;
    TForm1 window;
    Form1 = &window;
    window.show();
    int answered = 0;
    AnswerDialogs(&window, &answered);
    TUserActions actions(window, seed, MakeDropFiles(folder.path()));
    long done = 0;
    for (const long count : std::as_const(counts)) {
        for (; done < count; ++done)
            actions.Next();
        std::printf("after %ld events: VmRSS %ld KiB\n", done, ResidentKiB());
        std::fflush(stdout);
    }
    std::printf("dialogs answered: %d, undo steps kept: %d\n", answered,
                window.Editor->UndoStack()->count());
    std::fflush(stdout);
    if (leave)
        std::_Exit(0);
    Form1 = nullptr;
    return 0;
}

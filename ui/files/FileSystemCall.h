#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

// A file system that does not answer (a FUSE server that is stopped, a network share whose server
// has gone) keeps every call on it waiting, and a call on the window's thread would freeze the
// window. Calls that may meet such a file system run on a thread of their own; the window's thread
// waits for the answer only a moment. A call that does not answer in time is left to finish on its
// own, and until it has, every further call on the same file system is answered at once with
// nothing: the file system counts as not responding. When it answers again, Answered() says so.
class TFileSystemCall : public QObject
{
    Q_OBJECT

public:
    // How long the window's thread waits for a file system, in milliseconds: far more than any
    // file system that works needs, and short enough for a window that never seems to hang.
    static constexpr int PatienceMs = 300;

    // The one object that tells when a file system answers again.
    static TFileSystemCall *Instance();

    // Whether call, run on the file system that holds path, answered true in time; nothing when it
    // did not answer.
    static std::optional<bool> Ask(const QString &path, const std::function<bool()> &call);

    // Whether the file system that holds path answers a look at it in time: what an action asks
    // before it starts its work on the window's thread.
    static bool Answers(const QString &path);

    // Whether a call on the file system that holds path is still waiting for it.
    static bool IsNotResponding(const QString &path);

signals:
    // A file system that did not answer has answered a call that had waited for it.
    void Answered();
    // A call has found a file system that does not answer.
    void StoppedAnswering();

private:
    TFileSystemCall() = default;
};

#pragma once

#include <QString>
#include <chrono>

// Keeps the programs that replace menu files from writing over each other's changes: rbmtool's
// edits and the window's saves hold it from the read that their change is based on until the new
// file has taken the old one's name, so a second editor reads what the first has written.
//
// What is locked is the file that a save replaces (a symbolic link followed to its target), with
// the system's advisory lock (flock), taken on the file that the name stands for at that moment.
// A save puts a new file in the old one's place, so whoever waited meanwhile gets the lock of a
// file that no longer has the name: it then looks again and locks the new file, which holds the
// change it has to build on. That look cannot be fooled by a reused inode number, since the old
// file stays open, and so stays in existence, for as long as it is looked at. No lock file is
// made: it would have to be removed again, a process that dies would leave it behind, and its
// removal would race with a process that has just opened it. The kernel drops a lock when its
// holder ends, however it ends, so a crashed editor blocks nobody. FUSE mounts (fusefat) lock
// too: where the file system has no locking of its own, the kernel keeps the lock.
// A name that stands for no file yet is not locked: no edit can be based on a file that is not
// there, and the save creates it in one step.
class TMenuFileLock
{
public:
    // How long a save waits for another one before it gives up.
    static constexpr std::chrono::milliseconds DefaultWait{5000};

    // Waits at most that long for the lock of the file that a save to fileName would replace;
    // raises EInOutError naming the file when another program holds it longer. Where nothing can
    // be locked (no such file yet, a file system without locks, a file that is no regular file
    // or cannot be read) nothing is held, and IsHeld() says so: a save then says itself what is
    // wrong with the file, and an editor has to look at the file again before it writes.
    explicit TMenuFileLock(const QString &fileName, std::chrono::milliseconds wait = DefaultWait);
    ~TMenuFileLock();

    TMenuFileLock(const TMenuFileLock &) = delete;
    TMenuFileLock &operator=(const TMenuFileLock &) = delete;

    bool IsHeld() const { return Fd >= 0; }

private:
    int Fd = -1;
};

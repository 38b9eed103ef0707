#pragma once

#include <QString>
#include <QStringList>

// A real FAT card for the tests: an image made by mkfs.vfat in the test's own folder, mounted
// through FUSE (fusefat) at a folder of its own, as a user's card reader would show it. Each
// call tells why it failed in Error(); the card is unmounted when it goes, even after a failed
// check.
class TFatCard
{
public:
    // image and mountPoint lie in the test's temporary folder; the mount point is made.
    TFatCard(const QString &image, const QString &mountPoint);
    ~TFatCard();
    TFatCard(const TFatCard &) = delete;
    TFatCard &operator=(const TFatCard &) = delete;

    // Why the card cannot be used here (no root, no FUSE, a missing tool), or empty when it can:
    // a test skips with this reason.
    static QString Unavailable();

    // Makes the file system, of kilobytes in size, with the volume label when one is given.
    bool Format(int kilobytes = 8192, const QString &label = {});
    bool Mount();
    bool Unmount();
    bool IsMounted() const { return Mounted; }

    QString MountPoint() const { return Folder; }
    QString Error() const { return LastError; }

private:
    bool Run(const QString &program, const QStringList &arguments);

    QString Image;
    QString Folder;
    bool Mounted = false;
    QString LastError;
};

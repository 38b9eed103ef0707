#pragma once

#include <QString>
#include <QStringList>

// A memory card for the tests: a FAT file system in an image made with mkfs.vfat, mounted
// through FUSE (fusefat, which needs no vfat driver in the kernel) at a folder beside the image,
// both in a folder of the test's own. It can be unmounted and mounted again at the same folder,
// as a card is pulled out and put back, and is unmounted when it goes, also after a failure.
class TFatCard
{
public:
    // The image and the mount point are made in folder, which must exist.
    explicit TFatCard(const QString &folder);
    ~TFatCard();

    TFatCard(const TFatCard &) = delete;
    TFatCard &operator=(const TFatCard &) = delete;

    // Why no card can be mounted here (no /dev/fuse), for a skip; empty where one can.
    static QString Unavailable();

    // Makes an image of that many KiB with mkfs.vfat and its extra options; false with Error set
    // when it cannot.
    bool Make(int kibibytes, const QStringList &mkfsOptions = {});
    // Mounts the image at the mount point and waits until the mount table shows it there.
    bool Mount();
    // Unmounts it and waits until the mount point is a plain folder again.
    bool Unmount();

    // Fills the card with one file of that name, written until the card takes no more.
    bool Fill(const QString &name = QStringLiteral("fill"));

    QString MountPoint() const { return Point; } // canonical
    QString Image() const { return ImageFile; }
    bool IsMounted() const { return Mounted; }
    QString Error() const { return Failure; }

private:
    bool Fail(const QString &why);

    QString ImageFile;
    QString Point;
    bool Mounted = false;
    QString Failure;
};

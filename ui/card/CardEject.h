#pragma once

#include "MountTable.h"
#include "UnmountOutcome.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QWidget;
class TCardSession;
class TFuseUnmount;
class TMenuEditor;
class TMenuFiles;
class TUdisksUnmount;

// "Eject card": makes the card in use safe to take out of its reader. It asks first about
// unsaved changes to a menu that lies on the card, writes out what the kernel still holds for
// it, unmounts it (through UDisks2 for a device that UDisks2 manages, with fusermount for a FUSE
// mount of the user's own) and says that the card can be removed only once the unmount has
// returned. A card that is still in use is not ejected: the message names the programs that hold
// files open on it.
class TCardEject : public QObject
{
    Q_OBJECT

public:
    TCardEject(QWidget *window, TCardSession *cards, TMenuEditor *editor, TMenuFiles *files);
    ~TCardEject() override;

    // The mount table as /proc/self/mountinfo writes it; tests give their card folder a mount of
    // their making here, as they cannot mount a device.
    std::function<QByteArray()> ReadMounts;

    // While a card is known and mounted at its folder, and no eject is on its way.
    bool CanEject() const;
    void Eject();
    bool IsRunning() const { return Running; }

    // The small window that says "Finishing writes…" while the card is written out and
    // unmounted; made at the first eject.
    QDialog *ProgressWindow() const { return Progress; }

signals:
    // After the user has been told how the eject ended.
    void Finished();

private:
    std::optional<TMount> CardMount() const;
    QString Refusal(const TMount &mount) const;
    bool MaySave() const;
    void Begin(const TMount &mount);
    void ShowProgress();
    void Flushed();
    void UnmountWhenIdle();
    void Unmounted(const TUnmountOutcome &outcome);
    void FuseUnmounted(const TUnmountOutcome &outcome);
    void Finish(const TUnmountOutcome &outcome);
    QString BusyText() const;

    QWidget *Window;
    TCardSession *Cards;
    TMenuEditor *Editor;
    TMenuFiles *Files;
    TUdisksUnmount *Udisks;
    TFuseUnmount *Fuse;
    QDialog *Progress = nullptr;
    QFutureWatcher<int> Flush;
    QFutureWatcher<void> DeviceSync;
    bool Running = false;
    // The card being ejected, as it was when the eject began.
    TMount Mount;
    QByteArray Root;
    QString Name;
};

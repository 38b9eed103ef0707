#include "UdisksUnmount.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMap>
#include <QVariantMap>

namespace {

const QString Service = QStringLiteral("org.freedesktop.UDisks2");
const QString RootPath = QStringLiteral("/org/freedesktop/UDisks2");
const QString BlockInterface = QStringLiteral("org.freedesktop.UDisks2.Block");
const QString FilesystemInterface = QStringLiteral("org.freedesktop.UDisks2.Filesystem");
const QString DriveInterface = QStringLiteral("org.freedesktop.UDisks2.Drive");
const QString BusyError = QStringLiteral("org.freedesktop.UDisks2.Error.DeviceBusy");

// UDisks2 answers an unmount only once the kernel has written everything out, which takes
// minutes on a slow card; D-Bus's own 25 seconds would report a failure while it still works.
constexpr int LongTimeout = 10 * 60 * 1000;

// What ObjectManager.GetManagedObjects answers: each object's interfaces with their properties.
using TInterfaces = QMap<QString, QVariantMap>;
using TManagedObjects = QMap<QDBusObjectPath, TInterfaces>;

QString ErrorText(const QDBusError &error)
{
    return error.message().isEmpty() ? error.name() : error.message();
}

} // namespace

TUdisksUnmount::TUdisksUnmount(QObject *parent) : QObject(parent) {}

// The system bus is reached at the first eject only: most runs never eject a card.
void TUdisksUnmount::Start(quint64 deviceNumber)
{
    qDBusRegisterMetaType<TInterfaces>();
    qDBusRegisterMetaType<TManagedObjects>();
    Device = deviceNumber;
    BlockPath.clear();
    DrivePath.clear();
    const QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        End(TUnmountOutcome::TResult::Unmanaged,
            tr("the system bus, through which UDisks2 unmounts cards, cannot be reached (%1)")
                .arg(ErrorText(bus.lastError())));
        return;
    }
    Call(RootPath, QStringLiteral("org.freedesktop.DBus.ObjectManager"),
         QStringLiteral("GetManagedObjects"), {}, -1, &TUdisksUnmount::FoundObjects);
}

void TUdisksUnmount::Call(const QString &path, const QString &interface, const QString &method,
                          const QVariantList &arguments, int timeout, TThen then)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, path, interface, method);
    call.setArguments(arguments);
    auto *watcher =
        new QDBusPendingCallWatcher(QDBusConnection::systemBus().asyncCall(call, timeout), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, then](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                (this->*then)(*finished);
            });
}

// The card's block device is the one whose number the mount table gave; it must carry a file
// system for UDisks2 to unmount.
void TUdisksUnmount::FoundObjects(const QDBusPendingCall &reply)
{
    const QDBusPendingReply<TManagedObjects> objects = reply;
    if (objects.isError()) {
        End(TUnmountOutcome::TResult::Unmanaged,
            tr("UDisks2, which unmounts cards for users, does not answer (%1)")
                .arg(ErrorText(objects.error())));
        return;
    }
    const TManagedObjects found = objects.value();
    for (auto object = found.cbegin(); object != found.cend(); ++object) {
        const QVariantMap block = object.value().value(BlockInterface);
        if (block.isEmpty() || block.value(QStringLiteral("DeviceNumber")).toULongLong() != Device)
            continue;
        if (!object.value().contains(FilesystemInterface)) {
            End(TUnmountOutcome::TResult::Unmanaged,
                tr("UDisks2 sees no file system on its device"));
            return;
        }
        BlockPath = object.key().path();
        DrivePath = qvariant_cast<QDBusObjectPath>(block.value(QStringLiteral("Drive"))).path();
        Call(BlockPath, FilesystemInterface, QStringLiteral("Unmount"), {QVariantMap()},
             LongTimeout, &TUdisksUnmount::Unmounted);
        return;
    }
    End(TUnmountOutcome::TResult::Unmanaged, tr("UDisks2 does not manage its device"));
}

void TUdisksUnmount::Unmounted(const QDBusPendingCall &reply)
{
    if (reply.isError()) {
        End(reply.error().name() == BusyError ? TUnmountOutcome::TResult::Busy
                                              : TUnmountOutcome::TResult::Failed,
            ErrorText(reply.error()));
        return;
    }
    // A block without a drive ("/") is not a card in a reader, and has nothing to power off.
    if (DrivePath.isEmpty() || DrivePath == QLatin1String("/")) {
        End(TUnmountOutcome::TResult::Ejected);
        return;
    }
    Call(DrivePath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
         {DriveInterface, QStringLiteral("CanPowerOff")}, -1, &TUdisksUnmount::KnowsPowerOff);
}

// Powering off is a courtesy to the reader: the file system is already unmounted, so a drive
// that cannot be powered off, or whose answer is unknown, leaves the card safe to take out.
void TUdisksUnmount::KnowsPowerOff(const QDBusPendingCall &reply)
{
    const QDBusPendingReply<QDBusVariant> canPowerOff = reply;
    if (canPowerOff.isError() || !canPowerOff.value().variant().toBool()) {
        End(TUnmountOutcome::TResult::Ejected);
        return;
    }
    Call(DrivePath, DriveInterface, QStringLiteral("PowerOff"), {QVariantMap()}, LongTimeout,
         &TUdisksUnmount::PoweredOff);
}

// UDisks2 refuses to power off a drive while another file system on it is still in use; then the
// card is not safe to take out, even though this one is unmounted.
void TUdisksUnmount::PoweredOff(const QDBusPendingCall &reply)
{
    if (reply.isError())
        End(TUnmountOutcome::TResult::UnmountedOnly, ErrorText(reply.error()));
    else
        End(TUnmountOutcome::TResult::Ejected);
}

void TUdisksUnmount::End(TUnmountOutcome::TResult result, const QString &reason)
{
    emit Finished({result, reason});
}

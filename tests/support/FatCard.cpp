#include "FatCard.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <unistd.h>

namespace {

QString SystemProgram(const QString &name)
{
    return QStandardPaths::findExecutable(name,
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"),
                                           QStringLiteral("/usr/bin"), QStringLiteral("/bin")});
}

} // namespace

TFatCard::TFatCard(const QString &image, const QString &mountPoint)
    : Image(image), Folder(mountPoint)
{
    QDir().mkpath(Folder);
}

TFatCard::~TFatCard()
{
    if (Mounted)
        Unmount();
}

QString TFatCard::Unavailable()
{
    if (::geteuid() != 0)
        return QStringLiteral("Mounting a card image needs root; run the tests as root.");
    if (!QFileInfo::exists(QStringLiteral("/dev/fuse")))
        return QStringLiteral("There is no /dev/fuse here, so no FUSE file system can be mounted.");
    for (const char *tool : {"mkfs.vfat", "fusefat", "fusermount"}) {
        if (SystemProgram(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed; scripts/install-deps test installs it")
                .arg(QString::fromLatin1(tool));
    }
    return {};
}

bool TFatCard::Format(int kilobytes, const QString &label)
{
    QFile::remove(Image);
    QStringList arguments{QStringLiteral("-C")};
    if (!label.isEmpty())
        arguments << QStringLiteral("-n") << label;
    arguments << Image << QString::number(kilobytes);
    return Run(QStringLiteral("mkfs.vfat"), arguments);
}

bool TFatCard::Mount()
{
    Mounted = Run(QStringLiteral("fusefat"),
                  {QStringLiteral("-o"), QStringLiteral("rw+"), Image, Folder});
    return Mounted;
}

bool TFatCard::Unmount()
{
    if (!Run(QStringLiteral("fusermount"), {QStringLiteral("-u"), Folder}))
        return false;
    Mounted = false;
    return true;
}

bool TFatCard::Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(SystemProgram(program), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        LastError = program + QStringLiteral(": ") + process.errorString();
        return false;
    }
    LastError = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return process.exitCode() == 0;
}

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// One block of a version resource (VS_VERSIONINFO, StringFileInfo, a string table, a String,
// VarFileInfo, Var): its key, its value and the blocks nested in it.
class VersionNode
{
public:
    // Reads the block that starts at `offset` and everything nested in it.
    static std::optional<VersionNode> Parse(const QByteArray &bytes, qsizetype offset = 0);

    QString Key;
    quint16 Type = 0; // 1: the value is text, 0: binary
    quint16 ValueLength = 0;
    QByteArray Value;
    QList<VersionNode> Children;

    // The nested block of that key, or nothing.
    const VersionNode *Child(const QString &key) const;

    // A text value without its terminating zeros.
    QString Text() const;
};

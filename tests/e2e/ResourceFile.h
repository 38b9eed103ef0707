#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The resources of a compiled resource file (.res, the 32-bit format that resource compilers
// write): one entry per resource, with its type and name (a number or a text) and its data.
class ResourceFile
{
public:
    struct Entry
    {
        int TypeId = -1; // -1 when the type is a text
        QString TypeName;
        int NameId = -1; // -1 when the name is a text
        QString Name;
        quint16 Language = 0;
        QByteArray Data;
    };

    // Reads the whole file; tells what was wrong in `error` and returns nothing on a bad file.
    static std::optional<ResourceFile> Parse(const QByteArray &bytes, QString *error);

    QList<Entry> Entries;

    // The entries of a numbered type, such as 3 (icon), 14 (icon group), 16 (version).
    QList<Entry> OfType(int typeId) const;
};

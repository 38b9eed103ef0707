#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// One step from the top of a JSON document down to a value: a key of an object, or an index
// (from 0) into an array.
struct TJsonStep
{
    QString Key;
    int Index = -1; // -1 for a key
};

// What QJsonDocument passes over in silence: an object that names a key twice (the document
// keeps only the last value) and a \u escape that is half of a surrogate pair without the other
// half (the document holds U+FFFD for it).
struct TJsonTextFault
{
    enum TKind
    {
        DuplicateKey,
        LoneSurrogate,
    };
    TKind Kind = DuplicateKey;
    QList<TJsonStep> Where; // down to the key given twice, or to the text that holds the escape
    QString Escape;         // the lone surrogate's escape as written, such as \ud800
};

// The first such fault in the text of a well-formed JSON document, in the order of the text.
std::optional<TJsonTextFault> FindJsonTextFault(const QByteArray &json);

#include "MenuJson.h"

#include "Ansi.h"
#include "FileName.h"
#include "JsonTextCheck.h"
#include "MenuFormatError.h"
#include "SlotText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <array>
#include <optional>

namespace {

bool IsHexBytes(const QJsonValue &value)
{
    if (!value.isString())
        return false;
    const QString text = value.toString();
    return text.size() % 2 == 0 && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

const char *const OptionKeys[] = {"initSmcOnBoot", "loadFxeIcons", "loadBootGif"};

QString Quoted(const QString &text)
{
    return u'"' + text + u'"';
}

// Reads one menu description, throwing at the first thing that is wrong with it.
class TJsonMenuReader
{
public:
    explicit TJsonMenuReader(const QString &fileName) : FileName(fileName) {}

    TBootMenu Read(const QByteArray &json) { return ReadMenu(TopMenu(json)); }

    // One slot on its own; its "slot", where given, tells where it came from.
    TMenuSlot ReadOne(const QByteArray &json)
    {
        return ReadSlot(std::nullopt, TopObject(json, QStringLiteral("slot")));
    }

private:
    QJsonObject TopObject(const QByteArray &json, const QString &what)
    {
        QJsonParseError parse{};
        const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
        if (parse.error != QJsonParseError::NoError)
            Fail(QStringLiteral("malformed JSON at offset %1: %2")
                     .arg(parse.offset)
                     .arg(parse.errorString()));
        if (const std::optional<TJsonTextFault> fault = FindJsonTextFault(json))
            Fail(TextFault(*fault));
        if (!document.isObject())
            Fail(QStringLiteral("malformed %1: the top level must be a JSON object").arg(what));
        return document.object();
    }

    // "rbmtool show --json" prints an array of menus; one of them, alone in its array, is taken
    // as it stands, so that what is shown can be built again.
    QJsonObject TopMenu(const QByteArray &json)
    {
        const QJsonDocument document = QJsonDocument::fromJson(json);
        if (!document.isArray())
            return TopObject(json, QStringLiteral("menu"));
        const QJsonArray menus = document.array();
        if (menus.size() != 1)
            Fail(QStringLiteral("an array of %1 menus; a description holds one").arg(menus.size()));
        if (std::optional<TJsonTextFault> fault = FindJsonTextFault(json)) {
            fault->Where.removeFirst(); // the one menu's place in the array
            Fail(TextFault(*fault));
        }
        if (!menus.first().isObject())
            Fail(QStringLiteral("malformed menu: the top level must be a JSON object"));
        return menus.first().toObject();
    }

    TBootMenu ReadMenu(const QJsonObject &root)
    {
        RefuseUnknown(
            root, {"initSmcOnBoot", "loadFxeIcons", "loadBootGif", "slots", "file", "fileBytes"},
            {});
        // A file name that JSON text cannot carry, as PutFileName writes it.
        const QJsonValue bytes = root.value(QLatin1String("fileBytes"));
        if (!bytes.isUndefined() && !IsHexBytes(bytes))
            Fail(QStringLiteral("\"fileBytes\": must be a string of hexadecimal digits, two for "
                                "each byte"));
        // The name of the file that the menu was shown from, which the menu itself does not hold.
        const QJsonValue file = root.value(QLatin1String("file"));
        if (!file.isUndefined() && !file.isString())
            Fail(QStringLiteral("\"file\": must be a string"));
        // A script describes only what it needs: an option left out is off, a slot left out
        // is empty, as in a new menu.
        TBootMenu menu;
        menu.InitSmcOnBoot = Option(root, OptionKeys[0]);
        menu.LoadFxeIcons = Option(root, OptionKeys[1]);
        menu.LoadBootGif = Option(root, OptionKeys[2]);
        const QJsonValue list = root.value(QLatin1String("slots"));
        if (list.isUndefined())
            return menu;
        if (!list.isArray() || list.toArray().size() > SlotCount)
            Fail(QStringLiteral("\"slots\": must be an array of at most %1 slots").arg(SlotCount));
        const QJsonArray entries = list.toArray();
        std::array<int, SlotCount + 1> givenBy{}; // the entry (from 1) that gave each slot
        for (int entry = 1; entry <= entries.size(); ++entry) {
            const int n = SlotNumberOf(entries.at(entry - 1), entry);
            if (givenBy[n] != 0)
                Fail(QStringLiteral("slot %1: given twice, by entries %2 and %3 of \"slots\"")
                         .arg(n)
                         .arg(givenBy[n])
                         .arg(entry));
            givenBy[n] = entry;
            menu.Slots[n] = ReadSlot(n, entries.at(entry - 1));
        }
        return menu;
    }

    // An entry's "slot" says which slot it describes; without it, the entry's place does.
    int SlotNumberOf(const QJsonValue &value, int entry)
    {
        const QJsonValue number = value.toObject().value(QLatin1String("slot"));
        if (number.isUndefined())
            return entry;
        if (!IsSlotNumber(number))
            Fail(QStringLiteral("entry %1 of \"slots\", \"slot\": must be a number from 1 to %2")
                     .arg(entry)
                     .arg(SlotCount));
        return number.toInt();
    }

    // n is the slot that an entry of a menu's "slots" describes, or none for a slot on its own.
    TMenuSlot ReadSlot(std::optional<int> n, const QJsonValue &value)
    {
        const QString where = n ? QStringLiteral("slot %1").arg(*n) : QStringLiteral("slot");
        if (!value.isObject())
            Fail(where + QStringLiteral(": must be a JSON object"));
        const QJsonObject entry = value.toObject();
        RefuseUnknown(entry, {"slot", "place", "kind", "path", "name"}, where);
        const QJsonValue number = entry.value(QLatin1String("slot"));
        if (!n && !number.isUndefined() && !IsSlotNumber(number))
            Fail(where +
                 QStringLiteral(", \"slot\": must be a number from 1 to %1").arg(SlotCount));
        TMenuSlot slot;
        slot.Kind = Kind(entry, where);
        slot.Path = Text(entry, "path", MaxPathLength, where);
        slot.Name = Text(entry, "name", MaxNameLength, where);
        return slot;
    }

    static bool IsSlotNumber(const QJsonValue &number)
    {
        for (int n = 1; n <= SlotCount; ++n) {
            if (number == QJsonValue(n))
                return true;
        }
        return false;
    }

    bool Option(const QJsonObject &root, const char *key)
    {
        const QJsonValue value = root.value(QLatin1String(key));
        if (value.isUndefined())
            return false;
        if (!value.isBool())
            Fail(Quoted(QLatin1String(key)) + QStringLiteral(": must be true or false"));
        return value.toBool();
    }

    TSlotKind Kind(const QJsonObject &entry, const QString &where)
    {
        const QJsonValue value = entry.value(QLatin1String("kind"));
        const std::optional<TSlotKind> kind = KindFromKeyword(value.toString());
        if (!value.isString() || !kind)
            Fail(where + QStringLiteral(", \"kind\": unknown kind %1; known are %2")
                             .arg(KindText(value), KnownKinds()));
        return *kind;
    }

    QByteArray Text(const QJsonObject &entry, const char *key, int width, const QString &where)
    {
        const QString field = where + QStringLiteral(", ") + Quoted(QLatin1String(key));
        const QJsonValue value = entry.value(QLatin1String(key));
        if (value.isUndefined())
            return {};
        if (!value.isString())
            Fail(field + QStringLiteral(": must be a string"));
        const QString text = value.toString();
        for (const char32_t c : text.toUcs4()) {
            if (c == 0)
                Fail(field + QStringLiteral(": holds a zero character, which would end it"));
            if (c > 0xFFFF || !IsAnsiChar(QChar(char16_t(c))))
                Fail(field + QStringLiteral(": holds U+%1, a character outside Windows-1252")
                                 .arg(QString::number(uint(c), 16).toUpper(), 4, QLatin1Char('0')));
        }
        if (text.size() > width)
            Fail(field + QStringLiteral(": %1 bytes, at most %2 fit").arg(text.size()).arg(width));
        return ToAnsi(text);
    }

    void RefuseUnknown(const QJsonObject &object, std::initializer_list<const char *> known,
                       const QString &where)
    {
        for (const QString &key : object.keys()) {
            if (std::none_of(known.begin(), known.end(),
                             [&key](const char *k) { return key == QLatin1String(k); }))
                Fail((where.isEmpty() ? QString() : where + QStringLiteral(": ")) +
                     QStringLiteral("unknown field ") + Quoted(key));
        }
    }

    // Where a value sits, as the other messages name it: "slot 3, \"name\"" for a slot's field.
    static QString Location(const QList<TJsonStep> &where)
    {
        QStringList parts;
        qsizetype i = 0;
        if (where.size() >= 2 && where[0].Key == QLatin1String("slots") && where[1].Index >= 0) {
            parts << QStringLiteral("slot %1").arg(where[1].Index + 1);
            i = 2;
        }
        for (; i < where.size(); ++i)
            parts << (where[i].Index >= 0 ? QStringLiteral("[%1]").arg(where[i].Index)
                                          : Quoted(where[i].Key));
        return parts.join(QStringLiteral(", "));
    }

    static QString TextFault(const TJsonTextFault &fault)
    {
        const QString where = Location(fault.Where);
        const QString prefix = where.isEmpty() ? QString() : where + QStringLiteral(": ");
        if (fault.Kind == TJsonTextFault::DuplicateKey)
            return prefix + QStringLiteral("given twice; each field may be given only once");
        return prefix + QStringLiteral("holds %1, half of a surrogate pair without its other "
                                       "half, which stands for no character")
                            .arg(fault.Escape);
    }

    static QString KindText(const QJsonValue &value)
    {
        if (value.isString())
            return Quoted(value.toString());
        return value.isUndefined() ? QStringLiteral("(none given)")
                                   : QStringLiteral("(not a string)");
    }

    static QString KnownKinds()
    {
        QStringList words;
        for (const TSlotKindInfo &info : SlotKinds)
            words << QLatin1String(info.Keyword);
        return words.join(QStringLiteral(", "));
    }

    [[noreturn]] void Fail(const QString &reason) const
    {
        throw EMenuFormatError(FileName, reason, TMenuSource::Description);
    }

    QString FileName;
};

} // namespace

QJsonObject SlotToJson(int n, const TMenuSlot &slot)
{
    return {{QStringLiteral("slot"), n},
            {QStringLiteral("place"), SlotPlace(n)},
            {QStringLiteral("kind"), KindKeyword(slot.Kind)},
            {QStringLiteral("path"), FromAnsi(slot.Path)},
            {QStringLiteral("name"), FromAnsi(slot.Name)}};
}

void PutFileName(QJsonObject &menu, const QString &fileName)
{
    const std::optional<QByteArray> bytes = NativeFileName(fileName);
    if (bytes && QString::fromUtf8(*bytes).toUtf8() == *bytes)
        menu.insert(QStringLiteral("file"), fileName);
    else if (bytes)
        menu.insert(QStringLiteral("fileBytes"), QString::fromLatin1(bytes->toHex()));
}

TMenuSlot SlotFromJson(const QByteArray &json, const QString &source)
{
    return TJsonMenuReader(source).ReadOne(json);
}

QJsonObject BootMenuToJson(const TBootMenu &menu)
{
    QJsonArray list;
    for (int n = 1; n <= SlotCount; ++n)
        list.append(SlotToJson(n, menu.Slots[n]));
    return {{QLatin1String(OptionKeys[0]), menu.InitSmcOnBoot},
            {QLatin1String(OptionKeys[1]), menu.LoadFxeIcons},
            {QLatin1String(OptionKeys[2]), menu.LoadBootGif},
            {QStringLiteral("slots"), list}};
}

TBootMenu BootMenuFromJson(const QByteArray &json, const QString &fileName)
{
    return TJsonMenuReader(fileName).Read(json);
}

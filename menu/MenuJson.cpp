/*
 * Turns a boot menu or a single slot into JSON and reads either back, strictly: the first fault
 * found ends the reading with an EMenuFormatError that carries the caller's file name and a reason
 * naming the place. The text is parsed first, then searched for faults that the parsed document no
 * longer shows, and only then are its fields checked and copied. A whole menu and a lone slot take
 * different ways in but meet in ReadSlot, so the same limits hold for both. A reader object holds
 * no state but the file name for its messages.
 */
#include "MenuJson.h"

#include "Ansi.h"
#include "FileName.h"
#include "JsonTextCheck.h"
#include "MenuFormatError.h"
#include "SlotText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Takes the form that PutFileName writes with toHex(): lower-case digits in pairs. "e9" passes,
// "E9" and "e9a" do not, and an empty string does.
bool IsHexBytes(const QJsonValue &value)
{
    if (!value.isString())
        return false;
    const QString text = value.toString();
    return text.size() % 2 == 0 && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

// ReadMenu and BootMenuToJson pair these with the menu's members by index, so the order must not
// change alone. ReadMenu's list of known fields spells the names out again and has to follow a
// renaming.
const char *const OptionKeys[] = {"initSmcOnBoot", "loadFxeIcons", "loadBootGif"};

QString Quoted(const QString &text)
{
    // Marks do not get escaped: the result is for messages, not for JSON output.
    return u'"' + text + u'"';
}

// Reads one menu description, throwing at the first thing that is wrong with it. The reasons are
// translated for the window; the field names and kind words in them are JSON's and stay as they
// are.
class TJsonMenuReader
{
public:
    explicit TJsonMenuReader(const QString &fileName) : FileName(fileName) {}

    TBootMenu Read(const QByteArray &json) { return ReadMenu(TopMenu(json)); }

    // One slot on its own; its "slot", where given, tells where it came from.
    TMenuSlot ReadOne(const QByteArray &json)
    {
        // Without a number, ReadSlot checks a given "slot" itself and its messages say just
        // "slot".
        return ReadSlot(
            std::nullopt,
            TopObject(json,
                      QCoreApplication::translate(
                          "TMenuJson", "malformed slot: the top level must be a JSON object")));
    }

private:
    // notObject is the reason given when the top level is something else.
    QJsonObject TopObject(const QByteArray &json, const QString &notObject)
    {
        QJsonParseError parse{};
        const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
        if (parse.error != QJsonParseError::NoError)
            Fail(QCoreApplication::translate("TMenuJson", "malformed JSON at offset %1: %2")
                     .arg(parse.offset)
                     .arg(parse.errorString()));
        // A QJsonObject holds one value for a key, so a field given twice can be seen only in the
        // text itself. This comes after the parser's check, so text that is no JSON at all is
        // reported with its offset instead.
        if (const std::optional<TJsonTextFault> fault = FindJsonTextFault(json))
            Fail(TextFault(*fault));
        if (!document.isObject())
            Fail(notObject);
        return document.object();
    }

    // "rbmtool show --json" prints an array of menus; one of them, alone in its array, is taken
    // as it stands, so that what is shown can be built again.
    QJsonObject TopMenu(const QByteArray &json)
    {
        // The parse error is not asked for here: malformed text gives a document that is no array,
        // and TopObject then parses it again and reports the offset.
        const QJsonDocument document = QJsonDocument::fromJson(json);
        if (!document.isArray())
            return TopObject(
                json, QCoreApplication::translate(
                          "TMenuJson", "malformed menu: the top level must be a JSON object"));
        const QJsonArray menus = document.array();
        // An empty array is refused too, with a count of 0. Because this comes before the search
        // for text faults, the one step removed below belongs to the only menu.
        if (menus.size() != 1)
            Fail(QCoreApplication::translate("TMenuJson",
                                             "an array of %n menus; a description holds one",
                                             nullptr, int(menus.size())));
        // Location knows a slot only when "slots" is the first step. The path [0], "slots", [2],
        // "name" therefore loses its first step and is reported as slot 3, "name".
        if (std::optional<TJsonTextFault> fault = FindJsonTextFault(json)) {
            fault->Where.removeFirst(); // the one menu's place in the array
            Fail(TextFault(*fault));
        }
        if (!menus.first().isObject())
            Fail(QCoreApplication::translate(
                "TMenuJson", "malformed menu: the top level must be a JSON object"));
        return menus.first().toObject();
    }

    // Builds the menu from a top-level object. "file" and "fileBytes" are checked for their form
    // and then dropped, so output of a shown menu is accepted without its name having any effect.
    TBootMenu ReadMenu(const QJsonObject &root)
    {
        RefuseUnknown(
            root, {"initSmcOnBoot", "loadFxeIcons", "loadBootGif", "slots", "file", "fileBytes"},
            {});
        // A file name that JSON text cannot carry, as PutFileName writes it.
        const QJsonValue bytes = root.value(QLatin1String("fileBytes"));
        if (!bytes.isUndefined() && !IsHexBytes(bytes))
            Fail(QCoreApplication::translate(
                "TMenuJson",
                "\"fileBytes\": must be a string of hexadecimal digits, two for each byte"));
        // The name of the file that the menu was shown from, which the menu itself does not hold.
        const QJsonValue file = root.value(QLatin1String("file"));
        if (!file.isUndefined() && !file.isString())
            Fail(QCoreApplication::translate("TMenuJson", "\"file\": must be a string"));
        // A script describes only what it needs: an option left out is off, a slot left out
        // is empty, as in a new menu.
        TBootMenu menu;
        menu.InitSmcOnBoot = Option(root, OptionKeys[0]);
        menu.LoadFxeIcons = Option(root, OptionKeys[1]);
        menu.LoadBootGif = Option(root, OptionKeys[2]);
        const QJsonValue list = root.value(QLatin1String("slots"));
        // Only an absent list means no slots; an explicit null is defined but no array, and is
        // refused below.
        if (list.isUndefined())
            return menu;
        // The limit also keeps each entry's place within 1 to SlotCount, which makes it a valid
        // index below when the entry has no "slot".
        if (!list.isArray() || list.toArray().size() > SlotCount)
            Fail(QCoreApplication::translate("TMenuJson",
                                             "\"slots\": must be an array of at most %1 slots")
                     .arg(SlotCount));
        const QJsonArray entries = list.toArray();
        // Zero means not given yet, which is why entries count from 1; element 0 stays unused.
        std::array<int, SlotCount + 1> givenBy{}; // the entry (from 1) that gave each slot
        for (int entry = 1; entry <= entries.size(); ++entry) {
            const int n = SlotNumberOf(entries.at(entry - 1), entry);
            // Numbered and unnumbered entries can collide: if the first entry says "slot": 2 and
            // the second says nothing, the second stands for slot 2 by its place, and the message
            // names entries 1 and 2.
            if (givenBy[n] != 0)
                Fail(QCoreApplication::translate(
                         "TMenuJson", "slot %1: given twice, by entries %2 and %3 of \"slots\"")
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
        // For an entry that is no object, toObject() is empty, so the entry counts by its place
        // and ReadSlot refuses it, unless that slot was already given.
        const QJsonValue number = value.toObject().value(QLatin1String("slot"));
        if (number.isUndefined())
            return entry;
        if (!IsSlotNumber(number))
            Fail(QCoreApplication::translate(
                     "TMenuJson", "entry %1 of \"slots\", \"slot\": must be a number from 1 to %2")
                     .arg(entry)
                     .arg(SlotCount));
        return number.toInt();
    }

    // n is the slot that an entry of a menu's "slots" describes, or none for a slot on its own.
    TMenuSlot ReadSlot(std::optional<int> n, const QJsonValue &value)
    {
        const QString where = n ? QCoreApplication::translate("TMenuJson", "slot %1").arg(*n)
                                : QCoreApplication::translate("TMenuJson", "slot");
        if (!value.isObject())
            Fail(QCoreApplication::translate("TMenuJson", "%1: must be a JSON object").arg(where));
        const QJsonObject entry = value.toObject();
        // "place" is allowed because SlotToJson writes it, but its value is not looked at.
        RefuseUnknown(entry, {"slot", "place", "kind", "path", "name"}, where);
        const QJsonValue number = entry.value(QLatin1String("slot"));
        // In a menu, SlotNumberOf has already checked the number. For a lone slot it is checked
        // here, yet the returned slot does not carry it.
        if (!n && !number.isUndefined() && !IsSlotNumber(number))
            Fail(QCoreApplication::translate("TMenuJson",
                                             "%1, \"slot\": must be a number from 1 to %2")
                     .arg(where, QString::number(SlotCount)));
        TMenuSlot slot;
        // The kind must be given, while a missing path or name reads as empty.
        slot.Kind = Kind(entry, where);
        slot.Path = Text(entry, "path", MaxPathLength, where);
        slot.Name = Text(entry, "name", MaxNameLength, where);
        return slot;
    }

    static bool IsSlotNumber(const QJsonValue &number)
    {
        // Comparing whole values refuses 0, 2.5 and the string "2" alike, with no conversion that
        // could round or default, so toInt() is exact for whatever passes.
        for (int n = 1; n <= SlotCount; ++n) {
            if (number == QJsonValue(n))
                return true;
        }
        return false;
    }

    // Absent means off, but null, 0 or "true" are errors rather than being converted.
    bool Option(const QJsonObject &root, const char *key)
    {
        const QJsonValue value = root.value(QLatin1String(key));
        if (value.isUndefined())
            return false;
        if (!value.isBool())
            Fail(QCoreApplication::translate("TMenuJson", "%1: must be true or false")
                     .arg(Quoted(QLatin1String(key))));
        return value.toBool();
    }

    TSlotKind Kind(const QJsonObject &entry, const QString &where)
    {
        const QJsonValue value = entry.value(QLatin1String("kind"));
        const std::optional<TSlotKind> kind = KindFromKeyword(value.toString());
        // Fail does not return, so past this test the optional holds a kind and may be
        // dereferenced.
        if (!value.isString() || !kind)
            Fail(QCoreApplication::translate("TMenuJson",
                                             "%1, \"kind\": unknown kind %2; known are %3")
                     .arg(where, KindText(value), KnownKinds()));
        return *kind;
    }

    // Reads an optional text field as Windows-1252 bytes, at most width of them. Nothing is cut to
    // fit or replaced: a text that would not survive the conversion is refused.
    QByteArray Text(const QJsonObject &entry, const char *key, int width, const QString &where)
    {
        const QString field = where + QStringLiteral(", ") + Quoted(QLatin1String(key));
        const QJsonValue value = entry.value(QLatin1String(key));
        if (value.isUndefined())
            return {};
        if (!value.isString())
            Fail(QCoreApplication::translate("TMenuJson", "%1: must be a string").arg(field));
        const QString text = value.toString();
        // Going by code points joins surrogate pairs, so a character beyond U+FFFF is reported by
        // its own number and not as two halves.
        for (const char32_t c : text.toUcs4()) {
            if (c == 0)
                Fail(QCoreApplication::translate("TMenuJson",
                                                 "%1: holds a zero character, which would end it")
                         .arg(field));
            // The range test must come first: cast to 16 bits, U+10041 would turn into U+0041, the
            // letter A, and pass. The number is padded to four digits, so 3A9 is shown as U+03A9.
            if (c > 0xFFFF || !IsAnsiChar(QChar(char16_t(c))))
                Fail(QCoreApplication::translate("TMenuJson",
                                                 "%1: holds U+%2, a character outside Windows-1252")
                         .arg(field, QString::number(uint(c), 16)
                                         .toUpper()
                                         .rightJustified(4, QLatin1Char('0'))));
        }
        // After the loop each character is one UTF-16 unit and one Windows-1252 byte, so size() is
        // the byte count. With a width of 8, eight characters pass and nine do not.
        if (text.size() > width)
            Fail(QCoreApplication::translate("TMenuJson", "%1: %2 bytes, at most %3 fit")
                     .arg(field, QString::number(text.size()), QString::number(width)));
        return ToAnsi(text);
    }

    // Refuses a misspelt field, which would otherwise count as left out and silently give the
    // default. An empty where stands for the menu's top level.
    void RefuseUnknown(const QJsonObject &object, std::initializer_list<const char *> known,
                       const QString &where)
    {
        for (const QString &key : object.keys()) {
            if (std::none_of(known.begin(), known.end(),
                             [&key](const char *k) { return key == QLatin1String(k); }))
                Fail(where.isEmpty()
                         ? QCoreApplication::translate("TMenuJson", "unknown field %1")
                               .arg(Quoted(key))
                         : QCoreApplication::translate("TMenuJson", "%1: unknown field %2")
                               .arg(where, Quoted(key)));
        }
    }

    // Where a value sits, as the other messages name it: "slot 3, \"name\"" for a slot's field.
    static QString Location(const QList<TJsonStep> &where)
    {
        QStringList parts;
        qsizetype i = 0;
        // Steps count from 0 and slots from 1, so "slots", [2] becomes slot 3. Both steps are used
        // up here, and the loop goes on with the rest.
        if (where.size() >= 2 && where[0].Key == QLatin1String("slots") && where[1].Index >= 0) {
            parts << QCoreApplication::translate("TMenuJson", "slot %1").arg(where[1].Index + 1);
            i = 2;
        }
        // A step with an index of 0 or more is a place in an array, shown from 0; otherwise its
        // key is shown.
        for (; i < where.size(); ++i)
            parts << (where[i].Index >= 0 ? QStringLiteral("[%1]").arg(where[i].Index)
                                          : Quoted(where[i].Key));
        return parts.join(QStringLiteral(", "));
    }

    static QString TextFault(const TJsonTextFault &fault)
    {
        const QString where = Location(fault.Where);
        if (fault.Kind == TJsonTextFault::DuplicateKey)
            return where.isEmpty()
                       ? QCoreApplication::translate(
                             "TMenuJson", "given twice; each field may be given only once")
                       : QCoreApplication::translate(
                             "TMenuJson", "%1: given twice; each field may be given only once")
                             .arg(where);
        // An empty place would leave a bare colon in front, so this fault, like the one above, has
        // a second wording without it.
        return where.isEmpty()
                   ? QCoreApplication::translate(
                         "TMenuJson", "holds %1, half of a surrogate pair without its other half, "
                                      "which stands for no character")
                         .arg(fault.Escape)
                   : QCoreApplication::translate(
                         "TMenuJson", "%1: holds %2, half of a surrogate pair without its other "
                                      "half, which stands for no character")
                         .arg(where, fault.Escape);
    }

    static QString KindText(const QJsonValue &value)
    {
        // The three cases are kept apart so that the message tells a wrong word from a missing
        // field and from a value of another type.
        if (value.isString())
            return Quoted(value.toString());
        return value.isUndefined() ? QCoreApplication::translate("TMenuJson", "(none given)")
                                   : QCoreApplication::translate("TMenuJson", "(not a string)");
    }

    static QString KnownKinds()
    {
        // Taken from the table of kinds, so a kind added there appears in the message by itself.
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
    // The "slot" number is what ties the object to its slot when read back, wherever it then
    // stands in a list.
    return {{QStringLiteral("slot"), n},
            {QStringLiteral("place"), SlotPlace(n)},
            {QStringLiteral("kind"), KindKeyword(slot.Kind)},
            {QStringLiteral("path"), FromAnsi(slot.Path)},
            {QStringLiteral("name"), FromAnsi(slot.Name)}};
}

void PutFileName(QJsonObject &menu, const QString &fileName)
{
    const std::optional<QByteArray> bytes = NativeFileName(fileName);
    // Bytes that are not valid UTF-8 change on the way through QString: a lone E9 becomes U+FFFD
    // and comes back as EF BF BD. Such a name is written as "fileBytes": "e9" instead, and a name
    // without native bytes adds no field.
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
    // Slots are numbered from 1, and empty ones are written too, so the list has SlotCount entries
    // and stays within what ReadMenu accepts.
    for (int n = 1; n <= SlotCount; ++n)
        list.append(SlotToJson(n, menu.Slots[n]));
    return {{QLatin1String(OptionKeys[0]), menu.InitSmcOnBoot},
            {QLatin1String(OptionKeys[1]), menu.LoadFxeIcons},
            {QLatin1String(OptionKeys[2]), menu.LoadBootGif},
            {QStringLiteral("slots"), list}};
}

TBootMenu BootMenuFromJson(const QByteArray &json, const QString &fileName)
{
    // The file name serves the error messages only; no file is opened here.
    return TJsonMenuReader(fileName).Read(json);
}

/*
 * Checks the JSON form of menus and slots both ways: BootMenuToJson and SlotToJson write objects,
 * while BootMenuFromJson and SlotFromJson read text back or throw EMenuFormatError with a reason
 * and the file name they were given. Much of the faulty input is a new menu's valid JSON with one
 * field changed by the helpers, so that the reason can come from that change alone. Texts are
 * Windows-1252 bytes in a menu and Unicode in JSON. DescribeSlot, which words a slot for people,
 * and PutFileName, which adds the name of the menu's file, are tested beside them.
 */
#include "FileName.h"
#include "MenuFormatError.h"
#include "MenuJson.h"
#include "SlotText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// Lets whole menus and slots be data columns, passed through addColumn and QFETCH.
Q_DECLARE_METATYPE(TBootMenu)
Q_DECLARE_METATYPE(TMenuSlot)

namespace {

// Holds the cases that a round trip could lose: bytes above 7F, texts that fill their fields to
// the last byte (32 and 8), a fixed kind that still has texts (slot 7) and one that has none (slot
// 9). LoadFxeIcons stays false, so that mixed-up options show.
TBootMenu SampleMenu()
{
    TBootMenu menu;
    menu.InitSmcOnBoot = true;
    menu.LoadBootGif = true;
    menu.Slots[1] = {skFxe, "gp:\\gpmm\\caf\xE9.fxe", "\x80uro"};
    menu.Slots[3] = {skMenu, QByteArray(32, 'm'), QByteArray(8, 'n')};
    menu.Slots[7] = {skYafl, "gp:\\kept", "Kept"};
    menu.Slots[9] = {skExplorer, {}, {}};
    return menu;
}

QByteArray ToText(const QJsonObject &object)
{
    // The default format is the indented one, with a space after each colon; the text replacement
    // in the refusal rows relies on that.
    return QJsonDocument(object).toJson();
}

// A valid description with one field of one slot replaced.
QByteArray WithSlotField(int n, const char *key, const QJsonValue &value)
{
    // Qt's JSON classes hand out copies, so the changed entry has to be put back into the list and
    // the list into the root. n counts from 1 like the slots, the array from 0.
    QJsonObject root = BootMenuToJson(TBootMenu());
    QJsonArray list = root.value(QLatin1String("slots")).toArray();
    QJsonObject entry = list.at(n - 1).toObject();
    entry.insert(QLatin1String(key), value);
    list.replace(n - 1, entry);
    root.insert(QLatin1String("slots"), list);
    return ToText(root);
}

QByteArray WithRootField(const char *key, const QJsonValue &value)
{
    // The rest is a new menu's valid description, so only this field can be at fault. A key that
    // the description lacks, such as "title" or "fileBytes", is added.
    QJsonObject root = BootMenuToJson(TBootMenu());
    if (value.isUndefined())
        root.remove(QLatin1String(key));
    else
        root.insert(QLatin1String(key), value);
    return ToText(root);
}

} // namespace

class TestMenuJson : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs these slots as tests; one ending in _data is no test of its own but fills the
    // rows for the slot of the same name without the ending.
    void writesOptionsAndNineSlots();
    void readsBackWhatItWrites();
    void slotAndPlaceMayBeLeftOut();
    void whatIsLeftOutIsAsInANewMenu_data();
    void whatIsLeftOutIsAsInANewMenu();
    void takesAShownMenuAsItStands();
    void refusesWhatTheFileCannotHold_data();
    void refusesWhatTheFileCannotHold();
    void describesSlots_data();
    void describesSlots();
    void oneSlotGoesBothWays_data();
    void oneSlotGoesBothWays();
    void oneSlotIsRefusedLikeASlotOfAMenu_data();
    void oneSlotIsRefusedLikeASlotOfAMenu();
    void namesEveryFileSoThatBuildTakesItBack_data();
    void namesEveryFileSoThatBuildTakesItBack();
    void refusesFileBytesThatAreNoBytes_data();
    void refusesFileBytesThatAreNoBytes();
};

void TestMenuJson::writesOptionsAndNineSlots()
{
    const QJsonObject root = BootMenuToJson(SampleMenu());
    QCOMPARE(root.value(QLatin1String("initSmcOnBoot")), QJsonValue(true));
    QCOMPARE(root.value(QLatin1String("loadFxeIcons")), QJsonValue(false));
    QCOMPARE(root.value(QLatin1String("loadBootGif")), QJsonValue(true));
    const QJsonArray list = root.value(QLatin1String("slots")).toArray();
    QCOMPARE(list.size(), 9);
    // The whole entry is compared, so a missing or an extra field fails too; the order of the keys
    // does not matter. The bytes E9 and 80 of the menu have become U+00E9 and U+20AC.
    QCOMPARE(list.at(0).toObject(),
             (QJsonObject{{"slot", 1},
                          {"place", "centre"},
                          {"kind", "fxe"},
                          {"path", QStringLiteral(u"gp:\\gpmm\\caf\u00E9.fxe")},
                          {"name", QStringLiteral(u"\u20ACuro")}}));
    QCOMPARE(list.at(2).toObject().value(QLatin1String("place")), QJsonValue("upper left"));
    QCOMPARE(list.at(6).toObject().value(QLatin1String("kind")), QJsonValue("yafl"));
    // A fixed kind's path is written as well, so that reading the JSON back does not lose it.
    QCOMPARE(list.at(6).toObject().value(QLatin1String("path")), QJsonValue("gp:\\kept"));
    QCOMPARE(list.at(8).toObject().value(QLatin1String("kind")), QJsonValue("explorer"));
    QCOMPARE(list.at(8).toObject().value(QLatin1String("place")), QJsonValue("upper right"));
}

void TestMenuJson::readsBackWhatItWrites()
{
    const TBootMenu menu = SampleMenu();
    const TBootMenu back = BootMenuFromJson(ToText(BootMenuToJson(menu)), QStringLiteral("m.json"));
    // Slot by slot with all texts, including the full 32 and 8 bytes of slot 3 and the texts kept
    // by slot 7.
    QCOMPARE(back.Slots, menu.Slots);
    QCOMPARE(back.InitSmcOnBoot, true);
    QCOMPARE(back.LoadFxeIcons, false);
    QCOMPARE(back.LoadBootGif, true);
}

void TestMenuJson::slotAndPlaceMayBeLeftOut()
{
    // No entry has a number, so its place in the array decides: the fifth, "pacrom", becomes slot
    // 5. In this raw string the doubled backslash is JSON's own escape and is read as a single
    // one.
    QByteArray json = R"({"initSmcOnBoot": false, "loadFxeIcons": true, "loadBootGif": false,
        "slots": [{"kind": "bin", "path": "gp:\\x.bin"}, {"kind": "nothing"},
                  {"kind": "nothing"}, {"kind": "nothing"}, {"kind": "pacrom"},
                  {"kind": "nothing"}, {"kind": "nothing"}, {"kind": "nothing"},
                  {"kind": "euroFw", "name": "E"}]})";
    const TBootMenu menu = BootMenuFromJson(json, QStringLiteral("m.json"));
    QCOMPARE(menu.LoadFxeIcons, true);
    QCOMPARE(menu.Slots[1], (TMenuSlot{skBin, "gp:\\x.bin", ""}));
    QCOMPARE(menu.Slots[5], (TMenuSlot{skPacrom, "", ""}));
    // The name was given without a path; what is missing in an entry is empty.
    QCOMPARE(menu.Slots[9], (TMenuSlot{skEuroFw, "", "E"}));
}

void TestMenuJson::whatIsLeftOutIsAsInANewMenu_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<TBootMenu>("expected");

    // Neither the options nor the slots are required; an empty object is a new menu.
    QTest::newRow("empty object") << QByteArray("{}") << TBootMenu();
    QTest::newRow("empty slots") << QByteArray(R"({"slots": []})") << TBootMenu();

    TBootMenu smcOnly;
    smcOnly.InitSmcOnBoot = true;
    QTest::newRow("one option") << QByteArray(R"({"initSmcOnBoot": true})") << smcOnly;

    // A single entry that gives its number goes to that slot, not to slot 1 where its place in the
    // array would put it.
    TBootMenu third;
    third.LoadBootGif = true;
    third.Slots[3] = {skFxe, "gp:\\gpmm\\game.fxe", "GAME"};
    QTest::newRow("one numbered slot") << QByteArray(R"({"loadBootGif": true, "slots": [
               {"slot": 3, "kind": "fxe", "path": "gp:\\gpmm\\game.fxe", "name": "GAME"}]})")
                                       << third;

    TBootMenu firstTwo;
    firstTwo.Slots[1] = {skExplorer, "", ""};
    firstTwo.Slots[2] = {skBin, "gp:\\b.bin", ""};
    QTest::newRow("first two by place")
        << QByteArray(R"({"slots": [{"kind": "explorer"}, {"kind": "bin", "path": "gp:\\b.bin"}]})")
        << firstTwo;

    // A numbered entry does not move the ones after it: they keep their places.
    TBootMenu mixed;
    // The second entry has no number and goes to slot 2, its place in the array, not to a slot
    // after 9 and not to slot 1, which no entry fills.
    mixed.Slots[9] = {skPacrom, "", ""};
    mixed.Slots[2] = {skYafl, "", ""};
    QTest::newRow("numbered and by place")
        << QByteArray(R"({"slots": [{"slot": 9, "kind": "pacrom"}, {"kind": "yafl"}]})") << mixed;
}

void TestMenuJson::whatIsLeftOutIsAsInANewMenu()
{
    QFETCH(QByteArray, json);
    QFETCH(TBootMenu, expected);

    QCOMPARE(BootMenuFromJson(json, QStringLiteral("part.json")), expected);
}

// What "rbmtool show --json" prints for one file: an array holding the menu, which names its file.
void TestMenuJson::takesAShownMenuAsItStands()
{
    TBootMenu menu;
    menu.InitSmcOnBoot = true;
    menu.Slots[4] = TMenuSlot{skMenu, "gp:\\menus\\a.rbm", "Games"};
    QJsonObject shown = BootMenuToJson(menu);
    // The reader takes "file" as a known field but keeps nothing of it in the menu, so the
    // comparison below holds.
    shown.insert(QStringLiteral("file"), QStringLiteral("a.rbm"));

    const QByteArray json = QJsonDocument(QJsonArray{shown}).toJson();

    QCOMPARE(BootMenuFromJson(json, QStringLiteral("a.json")), menu);
}

void TestMenuJson::refusesWhatTheFileCannotHold_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason");

    // The text is 11 bytes long, so the offset is its end, where the closing bracket was expected.
    QTest::newRow("malformed JSON")
        << QByteArray("{\"slots\": [") << "malformed JSON at offset 11: unterminated array";
    // An array is accepted only with exactly one menu in it, so both two and none are refused,
    // with their count.
    QTest::newRow("array of two") << QByteArray("[1, 2]")
                                  << "an array of 2 menus; a description holds one";
    QTest::newRow("empty array") << QByteArray("[]")
                                 << "an array of 0 menus; a description holds one";
    // With one element the count is right, and the fault is then the element's own.
    QTest::newRow("array of a number")
        << QByteArray("[7]") << "malformed menu: the top level must be a JSON object";
    // The name is not kept in the menu, yet its type is checked.
    QTest::newRow("file name as number")
        << WithRootField("file", 7) << "\"file\": must be a string";
    // Null is not the same as left out: a field that is there must have a value of its type.
    QTest::newRow("option null") << WithRootField("loadBootGif", QJsonValue::Null)
                                 << "\"loadBootGif\": must be true or false";
    QTest::newRow("option as number")
        << WithRootField("initSmcOnBoot", 1) << "\"initSmcOnBoot\": must be true or false";
    QTest::newRow("unknown top field") << WithRootField("title", "x") << "unknown field \"title\"";
    // The count is checked before the entries; otherwise the number in the first one would be
    // reported, as in the row with nine numbers below.
    QTest::newRow("ten slots") << WithRootField("slots", QJsonArray{1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
                               << "\"slots\": must be an array of at most 9 slots";
    QTest::newRow("slots as object") << WithRootField("slots", QJsonObject{{"kind", "fxe"}})
                                     << "\"slots\": must be an array of at most 9 slots";
    QTest::newRow("slot not an object")
        << WithRootField("slots", QJsonArray{1, 2, 3, 4, 5, 6, 7, 8, 9})
        << "slot 1: must be a JSON object";
    QTest::newRow("unknown kind") << WithSlotField(4, "kind", "game")
                                  << "slot 4, \"kind\": unknown kind \"game\"; known are nothing, "
                                     "fxe, bin, menu, euroFw, pacrom, yafl, explorer";
    QTest::newRow("kind as number") << WithSlotField(2, "kind", 1)
                                    << "slot 2, \"kind\": unknown kind (not a string); known are "
                                       "nothing, fxe, bin, menu, euroFw, pacrom, yafl, explorer";
    // One byte over the width. EncodeBootMenu cuts such a text, whereas the JSON reader refuses
    // it.
    QTest::newRow("path of 33 bytes") << WithSlotField(3, "path", QString(33, u'p'))
                                      << "slot 3, \"path\": 33 bytes, at most 32 fit";
    QTest::newRow("name of 9 bytes") << WithSlotField(9, "name", QStringLiteral("ninechars"))
                                     << "slot 9, \"name\": 9 bytes, at most 8 fit";
    QTest::newRow("Greek letter") << WithSlotField(1, "name", QStringLiteral(u"\u03A9mega"))
                                  << "slot 1, \"name\": holds U+03A9, a character outside "
                                     "Windows-1252";
    // In the QString this is a surrogate pair; the reason has to name the one character that the
    // two halves form.
    QTest::newRow("character beyond 16 bits")
        << WithSlotField(2, "path", QStringLiteral(u"gp:\\\U0001F600"))
        << "slot 2, \"path\": holds U+1F600, a character outside Windows-1252";
    // Windows-1252 assigns no character to 81, so U+0081 is not passed through as the byte of the
    // same value.
    QTest::newRow("unassigned code 0x81")
        << WithSlotField(2, "path", QStringLiteral(u"gp:\\\u0081"))
        << "slot 2, \"path\": holds U+0081, a character outside Windows-1252";
    QTest::newRow("zero character")
        << WithSlotField(5, "path", QStringLiteral(u"gp:\\a\u0000b"))
        << "slot 5, \"path\": holds a zero character, which would end it";
    QTest::newRow("path as number")
        << WithSlotField(6, "path", 7) << "slot 6, \"path\": must be a string";
    // Entry 7 now claims slot 8, which entry 8 also gives as its own number. The reason names both
    // entries, as the slot alone would not tell which one to change.
    QTest::newRow("slot described twice")
        << WithSlotField(7, "slot", 8) << "slot 8: given twice, by entries 7 and 8 of \"slots\"";
    // With a bad number there is no slot to name, so the reason counts entries of the array
    // instead.
    QTest::newRow("slot number out of range")
        << WithSlotField(4, "slot", 10)
        << "entry 4 of \"slots\", \"slot\": must be a number from 1 to 9";
    QTest::newRow("slot number as text") << WithSlotField(2, "slot", "2")
                                         << "entry 2 of \"slots\", \"slot\": must be a number "
                                            "from 1 to 9";
    // An unknown field is a fault and not skipped, or the misspelt name would silently leave the
    // slot without one.
    QTest::newRow("misspelt field")
        << WithSlotField(8, "nmae", "x") << "slot 8: unknown field \"nmae\"";

    // The text itself, where the parsed document has lost what was wrong: a key given twice
    // (the document keeps the last value) and a lone surrogate (the document holds U+FFFD).
    // The slot's field set to "@", then that text replaced as written.
    const auto slotText = [](int n, const char *key, const QByteArray &replacement) {
        // The marker "@" stands in one field only, so the replacement hits just that one. The
        // search text has the space after the colon that the indented format writes.
        return WithSlotField(n, key, "@")
            .replace("\"" + QByteArray(key) + "\": \"@\"", replacement);
    };
    // mid(1) drops the opening brace, since the text put in front brings its own. The option then
    // stands there twice, first as added here and then as the description has it.
    QTest::newRow("option given twice")
        << ("{\"initSmcOnBoot\": true, " + WithSlotField(1, "kind", "fxe").mid(1))
        << "\"initSmcOnBoot\": given twice; each field may be given only once";
    QTest::newRow("name given twice")
        << slotText(4, "name", "\"name\": \"A\", \"name\": \"B\"")
        << "slot 4, \"name\": given twice; each field may be given only once";
    QTest::newRow("same key spelt with an escape")
        << slotText(6, "kind", "\"kind\": \"fxe\", \"\\u006bind\": \"bin\"")
        << "slot 6, \"kind\": given twice; each field may be given only once";
    // The reason quotes the escape as the text has it, here in small letters and in the next row
    // with its capitals.
    QTest::newRow("lone high surrogate")
        << slotText(2, "name", "\"name\": \"a\\ud800\"")
        << "slot 2, \"name\": holds \\ud800, half of a surrogate pair without its other half, "
           "which stands for no character";
    // The first two escapes form a whole pair and are passed over; only the third has no partner.
    QTest::newRow("lone low surrogate after a pair")
        << slotText(7, "path", "\"path\": \"\\ud83c\\udfae\\uDC00\"")
        << "slot 7, \"path\": holds \\uDC00, half of a surrogate pair without its other half, "
           "which stands for no character";
    // Alone in an array, as "rbmtool show --json" prints it: the faults name the same places.
    QTest::newRow("name given twice, in an array")
        << "[" + slotText(3, "name", "\"name\": \"A\", \"name\": \"B\"") + "]"
        << "slot 3, \"name\": given twice; each field may be given only once";
    // The halves add up to 10000 + (3C << 10) + 3AE = 1F3AE in hexadecimal. The pair is sound, so
    // the fault is that Windows-1252 lacks the character.
    QTest::newRow("whole pair is a character")
        << slotText(7, "path", "\"path\": \"\\ud83c\\udfae\"")
        << "slot 7, \"path\": holds U+1F3AE, a character outside Windows-1252";
}

void TestMenuJson::refusesWhatTheFileCannotHold()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    try {
        // The call must throw. If it returns, QFAIL ends the test as failed, and an exception of
        // another type is not caught here.
        BootMenuFromJson(json, QStringLiteral("menu.json"));
        QFAIL("a faulty description was accepted");
    } catch (const EMenuFormatError &error) {
        QCOMPARE(error.Reason(), reason);
        // The name passed in has to come back with the error, so that a message can say which file
        // is meant.
        QCOMPARE(error.FileName(), QStringLiteral("menu.json"));
    }
}

void TestMenuJson::describesSlots_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<TMenuSlot>("slot");
    QTest::addColumn<QString>("text");

    // The texts follow the kind, the name last; a part that is empty is left out with its words,
    // as the BIN row shows. The places run from the centre (1) to the top (2) and on by the left
    // and the bottom to the upper right (9).
    QTest::newRow("FXE with name")
        << 3 << TMenuSlot{skFxe, "gp:\\gpmm\\game.fxe", "GAME"}
        << "Slot 3, upper left: FXE from gp:\\gpmm\\game.fxe, named GAME";
    QTest::newRow("nothing") << 1 << TMenuSlot{} << "Slot 1, centre: Nothing";
    QTest::newRow("nothing keeps no words for old texts")
        << 2 << TMenuSlot{skNothing, "gp:\\old", "Old"} << "Slot 2, top: Nothing";
    QTest::newRow("BIN without name")
        << 4 << TMenuSlot{skBin, "gp:\\a.bin", ""} << "Slot 4, left: BIN from gp:\\a.bin";
    QTest::newRow("menu, Windows-1252 text")
        << 5 << TMenuSlot{skMenu, "gp:\\caf\xE9.rbm", "\x80"}
        << QStringLiteral(u"Slot 5, lower left: RBM from gp:\\caf\u00E9.rbm, named \u20AC");
    // The slot has a path and a name, but a fixed kind does not use them, so they are not told.
    QTest::newRow("Euro Fw") << 6 << TMenuSlot{skEuroFw, "gp:\\x", "X"}
                             << "Slot 6, bottom: Euro Fw";
    QTest::newRow("Pacrom") << 7 << TMenuSlot{skPacrom, {}, {}} << "Slot 7, lower right: Pacrom";
    QTest::newRow("Yafl") << 8 << TMenuSlot{skYafl, {}, {}} << "Slot 8, right: Yafl / Wind-ups";
    QTest::newRow("Explorer") << 9 << TMenuSlot{skExplorer, {}, {}}
                              << "Slot 9, upper right: Explorer";
}

void TestMenuJson::describesSlots()
{
    QFETCH(int, n);
    QFETCH(TMenuSlot, slot);
    QFETCH(QString, text);
    QCOMPARE(DescribeSlot(n, slot), text);
}

void TestMenuJson::oneSlotGoesBothWays_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<TMenuSlot>("slot");
    QTest::addColumn<QByteArray>("json");

    // QJsonObject keeps its keys in alphabetical order, hence kind, name, path, place, slot. The
    // text is UTF-8: the menu's byte 80 is written as E2 82 AC and E9 as C3 A9.
    QTest::newRow("FXE, Windows-1252 texts")
        << 3 << TMenuSlot{skFxe, "gp:\\gpmm\\caf\xE9.fxe", "\x80uro"}
        << QByteArray("{\"kind\":\"fxe\",\"name\":\"\xE2\x82\xACuro\","
                      "\"path\":\"gp:\\\\gpmm\\\\caf\xC3\xA9.fxe\",\"place\":\"upper left\","
                      "\"slot\":3}");
    QTest::newRow("nothing, empty") << 1 << TMenuSlot{}
                                    << QByteArray("{\"kind\":\"nothing\",\"name\":\"\","
                                                  "\"path\":\"\",\"place\":\"centre\",\"slot\":1}");
    // Unlike DescribeSlot, the JSON keeps the texts of a fixed kind, so a slot that is written and
    // read again loses nothing.
    QTest::newRow("fixed kind keeps its texts")
        << 9 << TMenuSlot{skPacrom, "gp:\\old", "Old"}
        << QByteArray("{\"kind\":\"pacrom\",\"name\":\"Old\",\"path\":\"gp:\\\\old\","
                      "\"place\":\"upper right\",\"slot\":9}");
}

// Written as the whole menu writes its slots, and read back to the same slot.
void TestMenuJson::oneSlotGoesBothWays()
{
    QFETCH(int, n);
    QFETCH(TMenuSlot, slot);
    QFETCH(QByteArray, json);

    const QJsonObject object = SlotToJson(n, slot);
    QCOMPARE(QJsonDocument(object).toJson(QJsonDocument::Compact), json);
    TBootMenu menu;
    menu.Slots[n] = slot;
    // Ties the two writers together: a slot on its own is the same object as its entry in a menu's
    // "slots".
    QCOMPARE(object, BootMenuToJson(menu).value(QLatin1String("slots")).toArray().at(n - 1));
    QCOMPARE(SlotFromJson(json, QStringLiteral("clipboard")), slot);
    // Where it came from does not bind where it goes, and may be left out.
    QJsonObject bare = object;
    bare.remove(QLatin1String("slot"));
    bare.remove(QLatin1String("place"));
    QCOMPARE(SlotFromJson(QJsonDocument(bare).toJson(), QStringLiteral("clipboard")), slot);
}

void TestMenuJson::oneSlotIsRefusedLikeASlotOfAMenu_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason");

    // The wording of DescribeSlot is for people only and is not read back.
    QTest::newRow("not JSON") << QByteArray("Slot 1, centre: Nothing")
                              << "malformed JSON at offset 1: illegal value";
    // The known fields are those of a slot, so a menu is refused at a field of its own, here the
    // first of its keys in alphabetical order.
    QTest::newRow("a whole menu") << ToText(BootMenuToJson(TBootMenu()))
                                  << "slot: unknown field \"initSmcOnBoot\"";
    // BootMenuFromJson takes an array around a single menu; for a slot there is no such allowance.
    QTest::newRow("an array") << QByteArray("[{\"kind\": \"fxe\"}]")
                              << "malformed slot: the top level must be a JSON object";
    // The kind is the one field that a slot must give; path, name, slot and place may be missing.
    QTest::newRow("no kind")
        << QByteArray("{\"path\": \"gp:\\\\a\"}")
        << "slot, \"kind\": unknown kind (none given); known are nothing, fxe, "
           "bin, menu, euroFw, pacrom, yafl, explorer";
    // The number does not decide where the slot goes, yet if given it must be a valid one. The
    // reasons here say "slot" without a number, as there is just one.
    QTest::newRow("slot 10") << QByteArray("{\"slot\": 10, \"kind\": \"fxe\"}")
                             << "slot, \"slot\": must be a number from 1 to 9";
    QTest::newRow("slot as text") << QByteArray("{\"slot\": \"1\", \"kind\": \"fxe\"}")
                                  << "slot, \"slot\": must be a number from 1 to 9";
    QTest::newRow("name of 9") << QByteArray("{\"kind\": \"bin\", \"name\": \"ninechars\"}")
                               << "slot, \"name\": 9 bytes, at most 8 fit";
    // The two bytes are the UTF-8 form of U+03A9.
    QTest::newRow("Greek letter")
        << QByteArray("{\"kind\": \"bin\", \"path\": \"\xCE\xA9\"}")
        << "slot, \"path\": holds U+03A9, a character outside Windows-1252";
}

void TestMenuJson::oneSlotIsRefusedLikeASlotOfAMenu()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    try {
        // As for a whole menu, the call must throw, and the error carries the name given for the
        // source, here no file at all.
        SlotFromJson(json, QStringLiteral("clipboard"));
        QFAIL("a faulty slot was accepted");
    } catch (const EMenuFormatError &error) {
        QCOMPARE(error.Reason(), reason);
        QCOMPARE(error.FileName(), QStringLiteral("clipboard"));
    }
}

void TestMenuJson::namesEveryFileSoThatBuildTakesItBack_data()
{
    // The name's bytes as the file system has them, the key they must go under and the value
    // expected there.
    QTest::addColumn<QByteArray>("nativeName");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9.rbm") << "file"
                           << QStringLiteral("caf\u00e9.rbm");
    // FF occurs in no UTF-8 text, so the name cannot be a JSON string without loss. Its bytes are
    // written in hexadecimal instead, two digits each: 62 61 64 for "bad", then ff, then 2e 72 62
    // 6d for ".rbm".
    QTest::newRow("a byte that is not UTF-8") << QByteArray("bad\xff.rbm") << "fileBytes"
                                              << "626164ff2e72626d";
    // C3 opens a sequence of two bytes, and the second one is missing.
    QTest::newRow("a cut sequence") << QByteArray("a\xc3") << "fileBytes"
                                    << "61c3";
    // These three bytes would decode to U+DCFF, half of a surrogate pair, which UTF-8 does not
    // allow.
    QTest::newRow("an encoded surrogate") << QByteArray("\xed\xb3\xbf") << "fileBytes"
                                          << "edb3bf";
}

void TestMenuJson::namesEveryFileSoThatBuildTakesItBack()
{
    QFETCH(QByteArray, nativeName);
    QFETCH(QString, key);
    QFETCH(QString, value);
    TBootMenu menu;
    menu.Slots[2] = TMenuSlot{skFxe, "gp:\\a.fxe", "A"};
    QJsonObject shown = BootMenuToJson(menu);
    PutFileName(shown, FileNameFromNative(nativeName));

    QCOMPARE(shown.value(key), QJsonValue(value));
    // Just one of the two keys may be there, as they are two spellings of the same name.
    QCOMPARE(shown.contains(key == "file" ? "fileBytes" : "file"), false);
    const QByteArray json = QJsonDocument(QJsonArray{shown}).toJson();
    // Whichever key names the file, the reader accepts it and the menu is unchanged by it.
    QCOMPARE(BootMenuFromJson(json, QStringLiteral("shown.json")), menu);
}

void TestMenuJson::refusesFileBytesThatAreNoBytes_data()
{
    QTest::addColumn<QJsonValue>("bytes");
    QTest::newRow("not hexadecimal") << QJsonValue("62zz");
    // Only small letters count as digits, the form in which the names are written above.
    QTest::newRow("capitals") << QJsonValue("62FF");
    // Three digits make one byte and a half.
    QTest::newRow("an odd count") << QJsonValue("626");
    QTest::newRow("a number") << QJsonValue(62);
}

void TestMenuJson::refusesFileBytesThatAreNoBytes()
{
    QFETCH(QJsonValue, bytes);
    try {
        // The base description has no "fileBytes"; the helper adds it, so the rest of the menu is
        // valid.
        BootMenuFromJson(WithRootField("fileBytes", bytes), QStringLiteral("menu.json"));
        QFAIL("a faulty file name was accepted");
    } catch (const EMenuFormatError &error) {
        QCOMPARE(error.Reason(), QStringLiteral("\"fileBytes\": must be a string of hexadecimal "
                                                "digits, two for each byte"));
    }
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestMenuJson)
#include "tst_menujson.moc"

/*
 * Checks TBootMenu, a value made of nine slots numbered from 1, three option flags and the number
 * of the selected slot. Several tests fill the slots with differing contents, keep a copy, make
 * one change and compare slot by slot, so that a stray write shows. SelectSlot decides where a
 * following ChangeSlot lands, while swapping, copying and clearing take slot numbers and ignore
 * the selection. Each test builds its own menus, so nothing carries over from one to the next.
 */
#include "BootMenu.h"

#include <QTest>
#include <functional>
#include <stdexcept>

namespace {

// Sets the three fields directly, without the rules that ChangeSlot applies by kind, so it can
// state an expected slot independently of the code under test.
TMenuSlot Slot(TSlotKind kind, const QByteArray &path, const QByteArray &name)
{
    TMenuSlot slot;
    slot.Kind = kind;
    slot.Path = path;
    slot.Name = name;
    return slot;
}

// Every slot holds something different, so a change that lands in the wrong slot shows.
TBootMenu DistinctMenu()
{
    TBootMenu menu;
    for (int n = 1; n <= SlotCount; ++n) {
        // The kinds repeat, as 9 % 8 is 1 again, but path and name carry n, so slot 9 still
        // differs from slot 1.
        menu.Slots[n] = Slot(TSlotKind(n % 8), "gp:\\dir" + QByteArray::number(n),
                             "name" + QByteArray::number(n));
    }
    return menu;
}

} // namespace

// Needed before TMenuSlot can be a column type for addColumn and QFETCH; the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(TMenuSlot)

namespace QTest {
// QCOMPARE calls this to print both slots when they differ. Qt Test frees the result with
// delete[], which is why the text is copied with qstrdup; the temporary QByteArray lives until
// that copy is made.
template <> char *toString(const TMenuSlot &slot)
{
    return qstrdup(QByteArray("{kind " + QByteArray::number(int(slot.Kind)) + ", path \"" +
                              slot.Path + "\", name \"" + slot.Name + "\"}")
                       .constData());
}
} // namespace QTest

class TestBootMenu : public QObject
{
    Q_OBJECT

private slots:
    void newMenuIsEmpty();
    void changeSlotFollowsTheKind_data();
    void changeSlotFollowsTheKind();
    void changeSlotTouchesOnlyTheSelectedSlot_data();
    void changeSlotTouchesOnlyTheSelectedSlot();
    void selectSlotChangesNothingElse();
    void changeAfterReselectStoresTheGivenTexts();
    void subOptionsWithoutSmcAreKept();
    void menusDifferInAnyField_data();
    void menusDifferInAnyField();
    void assignContentKeepsTheSelection();
    void arrangingTouchesOnlyItsSlots_data();
    void arrangingTouchesOnlyItsSlots();
    void slotNumbersOutsideTheNineAreRefused_data();
    void slotNumbersOutsideTheNineAreRefused();
};

void TestBootMenu::newMenuIsEmpty()
{
    const TBootMenu menu;
    // Slot 1 is selected from the start, so a ChangeSlot without a SelectSlot before it goes
    // there.
    QCOMPARE(menu.SelectedSlot(), 1);
    QVERIFY(!menu.InitSmcOnBoot);
    QVERIFY(!menu.LoadFxeIcons);
    QVERIFY(!menu.LoadBootGif);
    for (int n = 1; n <= SlotCount; ++n) {
        QCOMPARE(int(menu.Slots[n].Kind), 0);
        QVERIFY(menu.Slots[n].Path.isEmpty());
        QVERIFY(menu.Slots[n].Name.isEmpty());
    }
}

// Each row changes the same slot twice and gives its content after the second change. The new kind
// decides: skFxe, skBin and skMenu store the given path and name, while skNothing, skPacrom,
// skExplorer and skEuroFw keep what the slot held and ignore the texts passed in.
void TestBootMenu::changeSlotFollowsTheKind_data()
{
    QTest::addColumn<TMenuSlot>("first");
    QTest::addColumn<TMenuSlot>("second");
    QTest::addColumn<TMenuSlot>("expected");

    const QByteArray path40 = "gp:\\gpmm\\abcdefghijklmnopqrstuvwxyz0123";
    QTest::newRow("FXE then Nothing keeps the path")
        << Slot(skFxe, "gp:\\gpmm\\", "") << Slot(skNothing, "gp:\\other\\", "Other")
        << Slot(skNothing, "gp:\\gpmm\\", "");
    QTest::newRow("BIN then Pacrom keeps path and name")
        << Slot(skBin, "gp:\\roms\\game.bin", "Game") << Slot(skPacrom, "gp:\\x", "X")
        << Slot(skPacrom, "gp:\\roms\\game.bin", "Game");
    QTest::newRow("Explorer keeps path and name")
        << Slot(skMenu, "gp:\\sub.rbm", "Sub") << Slot(skExplorer, "", "")
        << Slot(skExplorer, "gp:\\sub.rbm", "Sub");
    // An empty text is a value to store, not a sign to leave the old one: "Old" must be gone
    // afterwards.
    QTest::newRow("RBM with empty name empties the name")
        << Slot(skFxe, "gp:\\gpmm\\a.fxe", "Old") << Slot(skMenu, "gp:\\b.rbm", "")
        << Slot(skMenu, "gp:\\b.rbm", "");
    QTest::newRow("FXE with empty texts empties both")
        << Slot(skBin, "gp:\\x.bin", "X") << Slot(skFxe, "", "") << Slot(skFxe, "", "");
    // The first change already ignores its texts, so the slot is still empty when the second one,
    // which ignores "gp:\y" and "Y", keeps what it finds.
    QTest::newRow("fixed kind on a new slot keeps empty texts")
        << Slot(skNothing, "ignored", "ignored") << Slot(skEuroFw, "gp:\\y", "Y")
        << Slot(skEuroFw, "", "");
    // Outer spaces, upper case and the forward slash all survive: nothing is trimmed or normalised
    // on the way in.
    QTest::newRow("texts stored exactly as typed")
        << Slot(skNothing, "", "") << Slot(skBin, " GP:/Odd Path ", " n ")
        << Slot(skBin, " GP:/Odd Path ", " n ");
    // The path has 9 + 26 + 4 = 39 characters, more than the 32 that tst_card.cpp gives as the
    // most a slot holds; ChangeSlot neither cuts nor refuses it.
    QTest::newRow("no length limit in the document")
        << Slot(skNothing, "", "") << Slot(skMenu, path40, "twelvechars!")
        << Slot(skMenu, path40, "twelvechars!");
}

void TestBootMenu::changeSlotFollowsTheKind()
{
    QFETCH(TMenuSlot, first);
    QFETCH(TMenuSlot, second);
    QFETCH(TMenuSlot, expected);

    TBootMenu menu;
    // No slot has been selected, so both changes land in slot 1, and the loop below expects the
    // others to be untouched.
    menu.ChangeSlot(first.Kind, first.Path, first.Name);
    menu.ChangeSlot(second.Kind, second.Path, second.Name);

    QCOMPARE(menu.Slots[1], expected);
    for (int n = 2; n <= SlotCount; ++n)
        QCOMPARE(menu.Slots[n], TMenuSlot());
}

void TestBootMenu::changeSlotTouchesOnlyTheSelectedSlot_data()
{
    QTest::addColumn<int>("selected");
    for (int n = 1; n <= SlotCount; ++n)
        QTest::addRow("slot %d", n) << n;
}

void TestBootMenu::changeSlotTouchesOnlyTheSelectedSlot()
{
    QFETCH(int, selected);

    // The copy has to be independent of menu: if the two shared slots, the comparison below would
    // see the change on both sides and prove nothing.
    const TBootMenu before = DistinctMenu();
    TBootMenu menu = before;
    menu.SelectSlot(selected);
    // The slots of DistinctMenu hold various kinds, yet the new texts are expected in whichever is
    // selected, as the kind being set decides and not the old one.
    menu.ChangeSlot(skFxe, "gp:\\gpmm\\new.fxe", "New");

    QCOMPARE(menu.SelectedSlot(), selected);
    for (int n = 1; n <= SlotCount; ++n) {
        if (n == selected)
            QCOMPARE(menu.Slots[n], Slot(skFxe, "gp:\\gpmm\\new.fxe", "New"));
        else
            QCOMPARE(menu.Slots[n], before.Slots[n]);
    }
}

void TestBootMenu::selectSlotChangesNothingElse()
{
    TBootMenu menu = DistinctMenu();
    menu.InitSmcOnBoot = true;
    menu.LoadBootGif = true;
    // Taken after the flags are set, so the copy carries them too.
    const TBootMenu before = menu;

    menu.SelectSlot(9);
    QCOMPARE(menu.SelectedSlot(), 9);
    menu.SelectSlot(5);
    QCOMPARE(menu.SelectedSlot(), 5);

    // The slots are compared by themselves because the selection counts in the comparison of whole
    // menus, and it has moved from 1 to 5.
    QVERIFY(menu.Slots == before.Slots);
    QCOMPARE(menu.InitSmcOnBoot, true);
    QCOMPARE(menu.LoadFxeIcons, false);
    QCOMPARE(menu.LoadBootGif, true);
}

void TestBootMenu::changeAfterReselectStoresTheGivenTexts()
{
    // Selecting a slot reads nothing back: a later change stores what it is given.
    TBootMenu menu;
    menu.SelectSlot(4);
    menu.ChangeSlot(skFxe, "gp:\\gpmm\\old.fxe", "Old");
    menu.SelectSlot(2);
    menu.SelectSlot(4);
    // The empty name has to replace "Old", although slot 4 was left and selected again in between.
    menu.ChangeSlot(skFxe, "gp:\\gpmm\\", "");

    QCOMPARE(menu.Slots[4], Slot(skFxe, "gp:\\gpmm\\", ""));
    // Slot 2 was selected but never changed, so it must still equal a new slot.
    QCOMPARE(menu.Slots[2], TMenuSlot());
}

void TestBootMenu::subOptionsWithoutSmcAreKept()
{
    // The check boxes keep their ticks while disabled, so this state is a normal one.
    TBootMenu menu;
    // Both flags are set while InitSmcOnBoot stays false; neither the assignments nor a later
    // ChangeSlot may couple them to it.
    menu.LoadFxeIcons = true;
    menu.LoadBootGif = true;
    menu.SelectSlot(3);
    menu.ChangeSlot(skBin, "gp:\\a.bin", "A");

    QCOMPARE(menu.InitSmcOnBoot, false);
    QCOMPARE(menu.LoadFxeIcons, true);
    QCOMPARE(menu.LoadBootGif, true);
    QCOMPARE(menu.Slots[3], Slot(skBin, "gp:\\a.bin", "A"));
}

// Each row carries a function that alters one field of a menu. The rows together touch the three
// flags, the selection and, in different slots, the kind, path and name.
void TestBootMenu::menusDifferInAnyField_data()
{
    QTest::addColumn<std::function<void(TBootMenu &)>>("change");
    using TChange = std::function<void(TBootMenu &)>;
    // The lambda is wrapped in TChange because a row's value must have exactly the type of its
    // column, and a bare lambda has a type of its own.
    QTest::newRow("SMC") << TChange([](TBootMenu &m) { m.InitSmcOnBoot = true; });
    QTest::newRow("icons") << TChange([](TBootMenu &m) { m.LoadFxeIcons = true; });
    QTest::newRow("background") << TChange([](TBootMenu &m) { m.LoadBootGif = true; });
    // The selection is part of equality: two menus with the same content but different selected
    // slots are not equal.
    QTest::newRow("selection") << TChange([](TBootMenu &m) { m.SelectSlot(2); });
    QTest::newRow("first kind") << TChange([](TBootMenu &m) { m.Slots[1].Kind = skPacrom; });
    QTest::newRow("last path") << TChange([](TBootMenu &m) { m.Slots[9].Path += 'x'; });
    QTest::newRow("middle name") << TChange([](TBootMenu &m) { m.Slots[5].Name.chop(1); });
}

void TestBootMenu::menusDifferInAnyField()
{
    QFETCH(std::function<void(TBootMenu &)>, change);
    const TBootMenu before = DistinctMenu();
    TBootMenu after = before;
    // Shows that the copy starts out equal, so the inequality found below can come from nothing
    // but the change.
    QVERIFY(after == before);
    change(after);
    QVERIFY(!(after == before));
    QVERIFY(after != before);
}

void TestBootMenu::assignContentKeepsTheSelection()
{
    TBootMenu other = DistinctMenu();
    other.InitSmcOnBoot = true;
    other.LoadFxeIcons = true;
    other.SelectSlot(8);

    TBootMenu menu;
    menu.SelectSlot(4);
    // Set here but not in other: it must end up false, which shows that the flags are replaced and
    // not combined.
    menu.LoadBootGif = true;
    menu.AssignContent(other);

    QCOMPARE(menu.SelectedSlot(), 4);
    QVERIFY(menu.Slots == other.Slots);
    QCOMPARE(menu.InitSmcOnBoot, true);
    QCOMPARE(menu.LoadFxeIcons, true);
    QCOMPARE(menu.LoadBootGif, false);
    // With the selection made equal as well, the whole menus must match, so AssignContent has left
    // out nothing else that counts in the comparison.
    menu.SelectSlot(8);
    QVERIFY(menu == other);
}

namespace {

// Tells the test which of the three calls a row makes; for Clear the column b is not used and
// holds 0.
enum class TArrange
{
    Swap,
    Copy,
    Clear
};

} // namespace

Q_DECLARE_METATYPE(TArrange)

void TestBootMenu::arrangingTouchesOnlyItsSlots_data()
{
    QTest::addColumn<TArrange>("operation");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    // What each of the nine slots of DistinctMenu() holds afterwards, by the slot it came from;
    // 0 is an empty slot.
    QTest::addColumn<QList<int>>("from");

    // Read by position: the second entry is 7 and the seventh is 2, the other slots keeping their
    // own number.
    QTest::newRow("swap 2 and 7") << TArrange::Swap << 2 << 7
                                  << QList<int>{1, 7, 3, 4, 5, 6, 2, 8, 9};
    QTest::newRow("swap 9 and 1") << TArrange::Swap << 9 << 1
                                  << QList<int>{9, 2, 3, 4, 5, 6, 7, 8, 1};
    // Source and target are the same slot here and in "copy onto itself"; its content has to
    // survive, which a version that empties the target first would not manage.
    QTest::newRow("swap with itself")
        << TArrange::Swap << 4 << 4 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("copy 3 onto 8")
        << TArrange::Copy << 3 << 8 << QList<int>{1, 2, 3, 4, 5, 6, 7, 3, 9};
    // The source keeps its content, so 9 appears both first and last.
    QTest::newRow("copy 9 onto 1")
        << TArrange::Copy << 9 << 1 << QList<int>{9, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("copy onto itself")
        << TArrange::Copy << 5 << 5 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("clear 1") << TArrange::Clear << 1 << 0 << QList<int>{0, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("clear 6") << TArrange::Clear << 6 << 0 << QList<int>{1, 2, 3, 4, 5, 0, 7, 8, 9};
}

void TestBootMenu::arrangingTouchesOnlyItsSlots()
{
    QFETCH(TArrange, operation);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QList<int>, from);

    const TBootMenu before = DistinctMenu();
    TBootMenu menu = before;
    // Changed after the copy was taken and to values other than those of a new menu, so a call
    // that resets the options or the selection is noticed.
    menu.InitSmcOnBoot = true;
    menu.LoadFxeIcons = true;
    menu.SelectSlot(3);
    switch (operation) {
    case TArrange::Swap:
        menu.SwapSlots(a, b);
        break;
    case TArrange::Copy:
        menu.CopySlot(a, b);
        break;
    case TArrange::Clear:
        menu.ClearSlot(a);
        break;
    }

    for (int n = 1; n <= SlotCount; ++n) {
        // The list counts from 0 and the slots from 1: for "swap 2 and 7", slot 2 reads from[1],
        // which is 7.
        const int source = from[n - 1];
        QCOMPARE(menu.Slots[n], source == 0 ? TMenuSlot() : before.Slots[source]);
    }
    // The options and the selection are no part of a slot.
    QCOMPARE(menu.SelectedSlot(), 3);
    QVERIFY(menu.InitSmcOnBoot);
    QVERIFY(menu.LoadFxeIcons);
    QVERIFY(!menu.LoadBootGif);
}

// The numbers just outside either end of the range, a negative one, and 1 << 30, which still fits
// an int.
void TestBootMenu::slotNumbersOutsideTheNineAreRefused_data()
{
    QTest::addColumn<int>("n");
    QTest::newRow("0") << 0;
    QTest::newRow("10") << 10;
    QTest::newRow("-1") << -1;
    QTest::newRow("very large") << (1 << 30);
}

// A wrong number fails with an error in every build, and leaves the menu as it was.
void TestBootMenu::slotNumbersOutsideTheNineAreRefused()
{
    QFETCH(int, n);
    TBootMenu menu;
    menu.SelectSlot(4);
    menu.ChangeSlot(skFxe, "gp:\\a.fxe", "A");
    const TBootMenu before = menu;
    // A const view of the same menu, so that reading through const access is checked apart from
    // the writable access tried just before it.
    const TBootMenu &shown = menu;

    QVERIFY_THROWS_EXCEPTION(std::out_of_range, menu.SelectSlot(n));
    // The index has to throw before the assignment takes place, so no memory outside the slots is
    // written.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, menu.Slots[n].Kind = skBin);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, (void)shown.Slots[n]);
    // The other slot is 4, which is valid and filled: a call that changed it before checking n
    // would fail the comparison with before.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, menu.SwapSlots(4, n));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, menu.CopySlot(n, 4));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, menu.ClearSlot(n));
    QCOMPARE(menu.SelectedSlot(), 4);
    QVERIFY(menu == before);
    // Caught by hand because the macro checks the type of the exception but not its text. For n =
    // 10 the text is "slot 10: a menu has slots 1 to 9". That SelectSlot throws at all has been
    // checked above.
    try {
        menu.SelectSlot(n);
    } catch (const std::out_of_range &error) {
        QCOMPARE(QString::fromUtf8(error.what()),
                 QStringLiteral("slot %1: a menu has slots 1 to 9").arg(n));
    }
}

QTEST_APPLESS_MAIN(TestBootMenu)
#include "tst_bootmenu.moc"

#pragma once

#include "BootMenu.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

// A menu as JSON, for reading and writing menus with scripts:
//   {"initSmcOnBoot": true, "loadFxeIcons": false, "loadBootGif": false,
//    "slots": [{"slot": 1, "place": "centre", "kind": "fxe", "path": "gp:\\a.fxe", "name": "A"},
//              ... nine in all, slot 1 first]}
// Texts are Unicode here and Windows-1252 in the menu.
QJsonObject BootMenuToJson(const TBootMenu &menu);

// The inverse of BootMenuToJson. A slot that would not survive the trip into a menu file
// unchanged is refused with an EMenuFormatError naming fileName and the field, as are malformed
// JSON and an unknown field: an unknown kind, a path over 32 or a name over 8 bytes, a zero
// character or a character outside Windows-1252. The two sub-options are taken even without
// the SMC option, as the window keeps their ticks then; the file stores them only with it.
// What is left out takes the value of a new menu: an option is off, a slot holds Nothing, a path
// or name is empty; an entry gives its kind. "slots" holds at most nine entries; an entry's
// "slot" says which slot it describes, and an entry without one describes the slot of its place
// in the array. A slot described twice is refused. "place" may be left out. The menu may also
// stand alone in an array and name its file in "file", as "rbmtool show --json" prints it.
TBootMenu BootMenuFromJson(const QByteArray &json, const QString &fileName);

// Names the file that a menu was shown from: "file" holds the name as text when it is UTF-8. JSON
// text cannot carry bytes that are not UTF-8, so a name that has such bytes (see FileName.h) is
// written as "fileBytes" instead: each byte of the name as two lower-case hexadecimal digits,
// "bad\xff.rbm" as "626164ff2e72626d". BootMenuFromJson takes either back.
void PutFileName(QJsonObject &menu, const QString &fileName);

// One slot, numbered n, as BootMenuToJson writes it in "slots":
//   {"slot": 3, "place": "upper left", "kind": "fxe", "path": "gp:\\a.fxe", "name": "A"}
QJsonObject SlotToJson(int n, const TMenuSlot &slot);

// The inverse of SlotToJson, for a slot carried on its own (the clipboard): refused as
// BootMenuFromJson refuses a slot, with source in place of the file name. "slot", where given,
// says where the slot came from and may be any number from 1 to 9.
TMenuSlot SlotFromJson(const QByteArray &json, const QString &source);

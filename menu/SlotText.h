#pragma once

#include "BootMenu.h"

#include <QString>
#include <optional>

// Words for what a menu holds, shared by the window's tooltips and the command-line tool.

// Where slot n sits in the ring as the user sees it: "centre", "top", "upper left" ...
QString SlotPlace(int n);

// The kind as the window's options call it: "Nothing", "FXE", "BIN", "RBM", "Euro Fw" ...
QString KindCaption(TSlotKind kind);

// The place and the kind in the user's language, for what the window shows; the two above stay
// English, as scripts read them from the command-line tool.
QString ShownSlotPlace(int n);
QString ShownKindCaption(TSlotKind kind);

// The kind as one lower-case word, for menu descriptions in JSON: "nothing", "fxe", "euroFw" ...
QString KindKeyword(TSlotKind kind);
std::optional<TSlotKind> KindFromKeyword(const QString &keyword);

// The kind that a word typed on a command line names: its keyword or its caption as the window's
// options show it ("RBM", "Euro Fw"), in any letter case, the caption also without its spaces
// ("EuroFw"). JSON keeps to the exact keyword, so that a description means one thing only.
std::optional<TSlotKind> KindFromWord(const QString &word);

// One line on what slot n boots, for example
// "Slot 3, upper left: FXE from gp:\gpmm\game.fxe, named GAME" or "Slot 1, centre: Nothing".
QString DescribeSlot(int n, const TMenuSlot &slot);

// The name a slot gets from the file it boots: the file's base name (without its folder and its
// last extension), as far as it fits a slot's name. Characters that Windows-1252 cannot hold and
// control characters are left out, so the result can be written as it is.
QString SuggestSlotName(const QString &fileName);

// The kind that a file of this name boots, by its extension in any case: .fxe, .bin, .rbm.
std::optional<TSlotKind> DroppedFileKind(const QString &fileName);

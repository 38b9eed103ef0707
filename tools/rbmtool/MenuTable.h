#pragma once

#include "BootMenu.h"
#include "CardLookup.h"

#include <QString>

// The menu as "rbmtool show" prints it for a person: a line with the file's name, the three
// options, then the nine slots with their place in the ring, kind, path and name in aligned
// columns. With a known card, a column tells whether each slot's target is on it, and the
// background option notes a missing picture. One lookup can serve several tables, so that a big
// folder of the card is read once.
QString MenuTable(const QString &fileName, const TBootMenu &menu, TCardLookup &card);

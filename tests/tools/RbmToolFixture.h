#pragma once

// What the tests of rbmtool's commands share: a sample menu, its bytes and its table, menu
// descriptions, a card in a scratch folder, and the scratch folder itself.

#include "BootMenu.h"
#include "ToolRun.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>
#include <utility>

// The menu behind most tests, in Windows-1252: "café.fxe" and "Café€" hold E9 and 80.
TBootMenu SampleMenu();

// Verifies that the bytes are the file of SampleMenu, at its fixed offsets.
void VerifySampleBytes(const QByteArray &bytes);

// The table of SampleMenu saved as "menu.rbm", exactly; é and € in UTF-8.
extern const QByteArray SampleTable;

// A menu description whose slot n is the given JSON object and whose other slots are empty.
QByteArray JsonWithSlot(int n, const QByteArray &slot);

// The card of the tests with a card, in folder "card" of the scratch folder: a program in mixed
// case, a folder, a file that is no menu and a picture folder without the picture. The tests add
// their menus.
bool MakeCard(const QString &root);

// A menu with the given slots; the SMC and background options set when background is.
TBootMenu MenuOf(std::initializer_list<std::pair<int, TMenuSlot>> entries, bool background = false);

// Verifies one line on standard error: "rbmtool: " and the message with the fragment in it.
void VerifyOneErrorLine(const TRun &run, const QByteArray &fragment);

// The scratch folder that every test of a command starts in: menu.rbm holding SampleMenu and
// zero.rbm, a menu file of zeros. A test class takes it in beside QObject and makes it in its
// init().
class TRbmToolFolder
{
protected:
    void MakeFolder();

    QString Path(const QString &name) const { return Dir->filePath(name); }
    // The card's folder as the card names its files: canonical.
    QString CardRoot() const;

    std::unique_ptr<QTemporaryDir> Dir;
};

#include "CardPicker.h"

#include "Ansi.h"
#include "CardCheck.h"
#include "Commands.h"
#include "SlotText.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <stdexcept>

namespace {

// A small card with its cut corner and contacts, drawn here rather than taken from a theme, so
// that it looks the same on every desktop. Drawn at 16 pixels and, for screens with twice the
// pixel density, anew at 32.
QPixmap CardPicture(int scale)
{
    QPixmap pixmap(16 * scale, 16 * scale);
    pixmap.setDevicePixelRatio(scale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    painter.setBrush(QColor(0x50, 0x70, 0xA0));
    const QPolygonF card{{3.5, 1.5}, {10.5, 1.5}, {13.5, 4.5}, {13.5, 14.5}, {3.5, 14.5}};
    painter.drawPolygon(card);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF0, 0xD0, 0x60));
    for (int x = 5; x <= 11; x += 2)
        painter.drawRect(x, 3, 1, 3);
    painter.end();
    return pixmap;
}

QIcon CardIcon()
{
    QIcon icon(CardPicture(1));
    icon.addPixmap(CardPicture(2));
    return icon;
}

QFileDialog *CardFileDialog(QWidget *parent, const TCard &card, TSlotKind kind,
                            const QString &current)
{
    auto *dialog = new QFileDialog(parent);
    dialog->setObjectName(QStringLiteral("CardFileDialog"));
    dialog->setWindowTitle(TCardPicker::tr("Choose on the card"));
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilters(CardFileTypes(kind));
    // Where the box points already, if that is on the card; else the card's root.
    const TCardTarget target = card.Resolve(ToAnsi(current));
    if (target.State == TTargetState::Present) {
        dialog->selectFile(target.FileName);
    } else {
        dialog->setDirectory(target.State == TTargetState::Folder ? target.FileName
                                                                  : card.RootFolder());
    }
    return dialog;
}

// The three boxes each have their button, so its name says which box it fills: a screen reader
// reads the button apart from its box.
QString ChooseText(TSlotKind kind)
{
    switch (kind) {
    case skBin:
        return TCardPicker::tr("Choose the BIN file on the card");
    case skMenu:
        return TCardPicker::tr("Choose the menu file on the card");
    default:
        break;
    }
    return TCardPicker::tr("Choose the FXE file on the card");
}

} // namespace

TCardPicker::TCardPicker(QLineEdit *box, TSlotKind kind, QRadioButton *option, QLineEdit *nameBox,
                         std::function<TCard()> card, TRunner run, TBringer bring)
    : QObject(box), Box(box), Kind(kind), Option(option), NameBox(nameBox),
      CurrentCard(std::move(card)), Run(std::move(run)), Bring(std::move(bring)),
      Choose(new QAction(CardIcon(), ChooseText(kind), box))
{
    Choose->setObjectName(QStringLiteral("ChooseOnCard"));
    // The button inside the box takes no focus, so the box has keys for it, as a combo box
    // opens its list: only while the box has the focus.
    Choose->setShortcuts(FindCommand(TCommandId::ChooseOnCard).Keys);
    Choose->setShortcutContext(Qt::WidgetShortcut);
    box->addAction(Choose, QLineEdit::TrailingPosition);
    ShowCard(TCard());
}

void TCardPicker::Pick()
{
    const TCard card = CurrentCard();
    if (!card.IsKnown())
        return;
    std::unique_ptr<QFileDialog> dialog(CardFileDialog(Box->window(), card, Kind, Box->text()));
    if (!Run(dialog.get()) || dialog->selectedFiles().isEmpty())
        return;
    QString file = dialog->selectedFiles().first();
    if (!card.Holds(file)) {
        const std::optional<QString> onCard = Bring(card, file);
        if (!onCard)
            return;
        file = *onCard;
    }
    const TCardPath chosen = card.PathOf(file);
    if (!chosen.IsAccepted())
        throw std::runtime_error(chosen.Refusal.toStdString());
    Box->setText(FromAnsi(chosen.Path));
    Option->setChecked(true);
    if (NameBox->text().isEmpty())
        NameBox->setText(SuggestSlotName(file));
    Box->setFocus(Qt::OtherFocusReason);
}

void TCardPicker::ShowCard(const TCard &card)
{
    Choose->setToolTip(
        card.IsKnown()
            ? tr("Choose the %1 on the card (%2)").arg(KindCaption(Kind), DescribeCardFolder(card))
            : tr("Choose the %1 on the card (asks first for the card's folder)")
                  .arg(KindCaption(Kind)));
}

QString AskCardFolder(QWidget *parent, const TCardPicker::TRunner &run, const QString &startFolder)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CardFolderDialog"));
    dialog.setWindowTitle(TCardPicker::tr("The folder of the card (gp:\\)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!startFolder.isEmpty())
        dialog.setDirectory(startFolder);
    if (!run(&dialog))
        return {};
    return dialog.selectedFiles().value(0);
}

QStringList CardFileTypes(TSlotKind kind)
{
    // Names on a FAT card are often in capitals, and Qt's dialog matches types by case.
    const QString caption = KindCaption(kind);
    const QString extension = QLatin1String(SlotKindInfo(kind).Extension);
    const QString types =
        kind == skMenu ? TCardPicker::tr("Menu files") : TCardPicker::tr("%1 files").arg(caption);
    return {QStringLiteral("%1 (*.%2 *.%3)").arg(types, extension, extension.toUpper()),
            TCardPicker::tr("All files (*)")};
}

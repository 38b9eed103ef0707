#include "PlainTip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace {

// Takes over the showing of a widget's own tooltip; a widget without one (an item view, a menu
// with tooltips of its actions) keeps its own way.
class TPlainToolTips : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return QObject::eventFilter(watched, event);
        auto *widget = static_cast<QWidget *>(watched);
        const QString text = widget->toolTip();
        if (text.isEmpty())
            return QObject::eventFilter(watched, event);
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), PlainTip(text), widget, {},
                           widget->toolTipDuration());
        return true;
    }
};

} // namespace

// A tooltip of rich text is wrapped at a width of its own choosing, anywhere a line may break,
// which splits a path such as gp:\gpmm\game.fxe after "gp:". Its lines end where the text
// has its line breaks and nowhere else, so each text keeps its lines short itself.
QString PlainTip(const QString &text)
{
    // An empty text stays empty, so that no tooltip is shown at all.
    if (text.isEmpty())
        return text;
    return QStringLiteral("<p style=\"white-space:pre\">") +
           text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")) + QStringLiteral("</p>");
}

void ShowToolTipsAsPlainText()
{
    static TPlainToolTips *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new TPlainToolTips(qApp);
    qApp->installEventFilter(filter);
}

#include "PlainTip.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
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

QString PlainTip(const QString &text)
{
    // An empty text stays empty, so that no tooltip is shown at all.
    return text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}

void ShowToolTipsAsPlainText()
{
    static TPlainToolTips *filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new TPlainToolTips(qApp);
    qApp->installEventFilter(filter);
}

#include "PlainTip.h"

#include <QTextDocument>

QString PlainTip(const QString &text)
{
    // An empty text stays empty, so that no tooltip is shown at all.
    return text.isEmpty() ? text : Qt::convertFromPlainText(text, Qt::WhiteSpaceNoWrap);
}

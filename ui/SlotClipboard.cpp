#include "SlotClipboard.h"

#include "MenuFormatError.h"
#include "MenuJson.h"
#include "SlotText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMimeData>

namespace {

const QString JsonType = QStringLiteral("application/json");
const QString Source = QStringLiteral("the clipboard");

// The JSON in a text that may begin with a description of the slot: from the first line whose
// first character other than a space is "{".
QByteArray JsonOfText(const QString &text)
{
    bool lineStart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (lineStart && c == u'{')
            return text.mid(i).toUtf8();
        if (c == u'\n')
            lineStart = true;
        else if (!c.isSpace())
            lineStart = false;
    }
    return text.toUtf8(); // no JSON in sight: read as it is, and refused with the reason
}

} // namespace

QMimeData *SlotMimeData(int n, const TMenuSlot &slot)
{
    const QByteArray json = QJsonDocument(SlotToJson(n, slot)).toJson(QJsonDocument::Indented);
    auto *data = new QMimeData;
    data->setData(JsonType, json);
    data->setText(DescribeSlot(n, slot) + u'\n' + QString::fromUtf8(json));
    return data;
}

void PutSlotOnClipboard(int n, const TMenuSlot &slot)
{
    QGuiApplication::clipboard()->setMimeData(SlotMimeData(n, slot));
}

TMenuSlot SlotFromMimeData(const QMimeData *data)
{
    if (!data)
        return SlotFromJson({}, Source);
    if (data->hasFormat(JsonType))
        return SlotFromJson(data->data(JsonType), Source);
    return SlotFromJson(JsonOfText(data->text()), Source);
}

TMenuSlot SlotFromClipboard()
{
    return SlotFromMimeData(QGuiApplication::clipboard()->mimeData());
}

// Asked when the tile's menu opens, to offer Paste only when it can work.
bool ClipboardHoldsSlot()
{
    try {
        SlotFromClipboard();
        return true;
    } catch (const EMenuFormatError &) {
        return false;
    }
}

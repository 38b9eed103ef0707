#include "SlotClipboard.h"

#include "MenuFormatError.h"
#include "MenuJson.h"
#include "SlotText.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMimeData>

namespace {

const QString JsonType = QStringLiteral("application/json");
QString Source()
{
    return QCoreApplication::translate("SlotClipboard", "the clipboard");
}

// A slot's description is a few hundred bytes; the clipboard may hold anything, of any size, and
// reading a huge text as JSON would hold the window up and fill the memory.
constexpr qsizetype MaxSlotData = 64 * 1024;

void CheckSize(qsizetype size)
{
    if (size > MaxSlotData)
        throw EMenuFormatError(Source(),
                               QCoreApplication::translate("SlotClipboard",
                                                           "it holds %1 bytes, more than the %2 "
                                                           "that a slot can take")
                                   .arg(size)
                                   .arg(MaxSlotData),
                               TMenuSource::Description);
}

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
        return SlotFromJson({}, Source());
    if (data->hasFormat(JsonType)) {
        const QByteArray json = data->data(JsonType);
        CheckSize(json.size());
        return SlotFromJson(json, Source());
    }
    const QString text = data->text();
    CheckSize(text.size());
    return SlotFromJson(JsonOfText(text), Source());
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

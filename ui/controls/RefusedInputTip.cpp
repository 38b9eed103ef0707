#include "RefusedInputTip.h"

#include "AnsiValidator.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolTip>

namespace {

// A character as the user can recognise it: in quotes, or by its code when it shows nothing.
QString Shown(const QString &character)
{
    const char32_t code = character.toUcs4().value(0);
    if (QChar::isPrint(code) && !QChar::isSpace(code))
        return u'"' + character + u'"';
    return QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

TRefusedInputTip::TRefusedInputTip(QLineEdit *box, const TAnsiValidator *validator,
                                   const QString &tooLong)
    : QObject(box), Box(box), Validator(validator), TooLong(tooLong)
{
    connect(box, &QLineEdit::inputRejected, this, &TRefusedInputTip::Explain);
    // A refusal that the box did not report must not be explained at the next one.
    connect(box, &QLineEdit::textEdited, this, [this] { Validator->TakeRefused(); });
}

void TRefusedInputTip::Explain()
{
    const QString refused = Validator->TakeRefused();
    const QString text =
        refused.isEmpty() ? TooLong
                          : tr("%1 cannot be stored: menu files hold Windows-1252 characters only")
                                .arg(Shown(refused));
    QToolTip::showText(Box->mapToGlobal(QPoint(0, Box->height())), text, Box);
}

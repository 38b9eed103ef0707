#pragma once

#include <QValidator>

// Refuses what the menu file cannot hold: a character outside Windows-1252 is turned away like a
// character past the box's maximum length, so the box always shows exactly what gets written.
class TAnsiValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override;

    // The first character of the text refused last, for telling the user why; empty when
    // nothing was refused since the last call.
    QString TakeRefused() const;

private:
    mutable QString Refused;
};

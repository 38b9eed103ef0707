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
};

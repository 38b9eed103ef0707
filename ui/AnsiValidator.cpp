/*
 * Never answers Intermediate, so an edit is either taken whole or refused.
 */
#include "AnsiValidator.h"

#include "Ansi.h"

QValidator::State TAnsiValidator::validate(QString &input, int &) const
{
    return IsAnsiText(input) ? Acceptable : Invalid;
}

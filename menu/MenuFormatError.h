#pragma once

#include <QString>
#include <stdexcept>

// A file that could be read but does not hold a boot menu: a menu file of the wrong size or with
// a byte the boot loader does not know, or a menu description whose field is missing or wrong.
// The reason says where, by offset or by field.
class EMenuFormatError : public std::runtime_error
{
public:
    EMenuFormatError(const QString &fileName, const QString &reason);

    QString FileName() const { return File; }
    QString Reason() const { return Why; }

private:
    QString File;
    QString Why;
};

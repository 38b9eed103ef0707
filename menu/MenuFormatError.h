#pragma once

#include <QString>
#include <stdexcept>

// What a file that failed to read was taken for.
enum class TMenuSource
{
    MenuFile,    // a .rbm file of the boot loader
    Description, // a menu as JSON
};

// A file that could be read but does not hold a boot menu: a menu file of the wrong size or with
// a byte the boot loader does not know, or a menu description whose field is missing or wrong.
// The reason says where, by offset or by field.
class EMenuFormatError : public std::runtime_error
{
public:
    EMenuFormatError(const QString &fileName, const QString &reason,
                     TMenuSource source = TMenuSource::MenuFile);

    QString FileName() const { return File; }
    QString Reason() const { return Why; }

private:
    QString File;
    QString Why;
};

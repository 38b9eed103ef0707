#pragma once

#include "BootMenu.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>

// The name the fuzz targets pass to the readers; every refusal must name it.
inline const QString FuzzFileName = QStringLiteral("fuzz-input");

// Ends the run with a crash that libFuzzer records, saying which rule the input broke.
[[noreturn]] inline void Broken(const char *rule, const QString &detail = {})
{
    std::fprintf(stderr, "==fuzz== broken: %s%s%s\n", rule, detail.isEmpty() ? "" : ": ",
                 qPrintable(detail));
    std::abort();
}

inline void Check(bool holds, const char *rule, const QString &detail = {})
{
    if (!holds)
        Broken(rule, detail);
}

// The menu as a menu file holds it: the icons and background options count only together with
// the SMC option, and are read back as not set without it.
inline TBootMenu AsInFile(TBootMenu menu)
{
    if (!menu.InitSmcOnBoot) {
        menu.LoadFxeIcons = false;
        menu.LoadBootGif = false;
    }
    return menu;
}

// The input as a byte array that does not copy it, so that a read past its end is caught.
inline QByteArray InputBytes(const uint8_t *data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
}

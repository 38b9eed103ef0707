#include "ProgramTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {

// The program's translations are built into it; Qt's are the system's.
const QString OwnFolder = QStringLiteral(":/translations");
const QString OwnName = QStringLiteral("zir-eruvu");

std::vector<std::unique_ptr<QTranslator>> &Installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

bool Install(std::unique_ptr<QTranslator> translator)
{
    if (!QCoreApplication::installTranslator(translator.get()))
        return false;
    Installed().push_back(std::move(translator));
    return true;
}

// The first of the locale's languages that has a file, as QTranslator looks for it.
bool InstallFor(const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    return translator->load(locale, name, QStringLiteral("_"), folder) &&
           Install(std::move(translator));
}

} // namespace

bool InstallProgramTranslation(const QLocale &locale)
{
    RemoveProgramTranslation();
    // The English plural forms ("1 byte") come first, so that a language without a file of its
    // own still counts right; any translation installed later is asked before it.
    auto plurals = std::make_unique<QTranslator>();
    if (plurals->load(OwnName + QStringLiteral("_en"), OwnFolder))
        Install(std::move(plurals));
    InstallFor(locale, QStringLiteral("qtbase"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return InstallFor(locale, OwnName, OwnFolder);
}

void RemoveProgramTranslation()
{
    for (const auto &translator : Installed())
        QCoreApplication::removeTranslator(translator.get());
    Installed().clear();
}

/*
 * Registers a factory through which Qt's accessibility gives a TForm1 widget the Window role.
 */
#include "WindowAccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

QAccessibleInterface *WindowFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TForm1") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    // Null declines the object, so Qt goes on looking elsewhere.
    return nullptr;
}

} // namespace

void InstallWindowAccessible()
{
    // The static's initialiser runs once, so repeated calls register nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(WindowFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

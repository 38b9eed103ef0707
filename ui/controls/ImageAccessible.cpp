/*
 * Presents TImage controls to assistive technology through a factory registered with Qt. Role,
 * state and actions are worked out from the control's current kind and enabled state on each
 * query, so nothing here can go stale. A press ends in the control's own Click().
 */
#include "ImageAccessible.h"

#include "TImage.h"

namespace {

QAccessibleInterface *ImageFactory(const QString &className, QObject *object)
{
    // Qt asks with the class names up the inheritance chain, so a subclass of TImage matches too;
    // null lets its search go on.
    if (className == QLatin1String("TImage") && object && object->isWidgetType())
        return new TImageAccessible(static_cast<TImage *>(object));
    return nullptr;
}

QAccessible::Role RoleOf(TImage::TAccessibleKind kind)
{
    switch (kind) {
    case TImage::TAccessibleKind::Option:
        return QAccessible::RadioButton;
    case TImage::TAccessibleKind::Button:
        return QAccessible::Button;
    case TImage::TAccessibleKind::Picture:
        break;
    }
    return QAccessible::Graphic;
}

} // namespace

TImageAccessible::TImageAccessible(TImage *image)
    : QAccessibleWidget(image, RoleOf(image->AccessibleKind()))
{
}

TImage *TImageAccessible::Image() const
{
    return static_cast<TImage *>(widget());
}

// The kind is read each time, as the window sets it after the control is made.
QAccessible::Role TImageAccessible::role() const
{
    return RoleOf(Image()->AccessibleKind());
}

QAccessible::State TImageAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (Image()->AccessibleKind() == TImage::TAccessibleKind::Option) {
        state.checkable = true;
        state.checked = Image()->IsChosen();
    }
    return state;
}

QStringList TImageAccessible::actionNames() const
{
    // A disabled control or a plain picture offers no action, which also makes doAction ignore a
    // press on it.
    if (Image()->AccessibleKind() == TImage::TAccessibleKind::Picture || !Image()->isEnabled())
        return {};
    return {pressAction()};
}

void TImageAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction() && actionNames().contains(actionName))
        Image()->Click();
}

QStringList TImageAccessible::keyBindingsForAction(const QString &actionName) const
{
    if (actionName != pressAction())
        return {};
    return Image()->KeyBindings();
}

void TImageAccessible::Install()
{
    // The initializer of the static runs once, so repeated calls register the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(ImageFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

/*
 * Gives the magnifier its accessible form: a factory registered with Qt wraps a Magnifier in an
 * interface whose role is notification and whose name is the current caption.
 */
#include "pick/accessible_magnifier.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "pick/magnifier.h"

namespace lumivik {

namespace {

class AccessibleMagnifier : public QAccessibleWidget {
public:
    explicit AccessibleMagnifier(Magnifier* magnifier)
        : QAccessibleWidget(magnifier, QAccessible::Notification) {}

    // The caption is built anew on each request, so the name follows the area last shown.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const Magnifier*>(widget())->Caption();
        return QAccessibleWidget::text(kind);
    }
};

// Qt may ask about any object; null declines those that are no Magnifier.
QAccessibleInterface* CreateAccessibleMagnifier(const QString&, QObject* object) {
    if (auto* magnifier = dynamic_cast<Magnifier*>(object))
        return new AccessibleMagnifier(magnifier);
    return nullptr;
}

} // namespace

void InstallAccessibleMagnifier() {
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(CreateAccessibleMagnifier);
}

} // namespace lumivik

/*
 * Gives Qt's accessibility layer its own reading of the family box. A factory, registered once for
 * the process, is asked by class name and wraps the box in an interface. That interface keeps no
 * copy of the text or the popup's state, but asks the box at each query.
 */
#include "window/qt/MenzarUnitFamilyBoxAccessible.h"

#include "window/qt/MenzarUnitFamilyBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

namespace menzar {
namespace {

// A drop-down box read by its name, with its text as the value; it can be opened by an action.
class TFamilyBoxAccessible final : public QAccessibleWidget {
public:
    explicit TFamilyBoxAccessible(TFamilyBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Box().currentText() : QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.expandable = true;
        // view() is the drop-down's list, which is visible just while the popup is open.
        state.expanded = Box().view()->isVisible();
        return state;
    }

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << showMenuAction();
    }

    void doAction(const QString& action) override {
        if (action == showMenuAction())
            Box().showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TFamilyBox& Box() const { return *static_cast<TFamilyBox*>(widget()); }
};

QAccessibleInterface* FamilyBoxReading(const QString& className, QObject* object) {
    // Null leaves the object to Qt's other factories; the matching class name is what makes the
    // cast below valid.
    if (className != QLatin1String(TFamilyBox::staticMetaObject.className())) return nullptr;
    return new TFamilyBoxAccessible(static_cast<TFamilyBox*>(object));
}

} // namespace

void InstallFamilyBoxAccessible() {
    // A static local is initialised on the first call only, so further boxes add no second
    // factory.
    [[maybe_unused]] static const bool installed =
        (QAccessible::installFactory(&FamilyBoxReading), true);
}

} // namespace menzar

#pragma once
// The find line drawn with Qt widgets (app/FindLine.h holds its behaviour): a query box with the
// lines of the model listed below it, laid across the top of the window over the designed
// controls. Its widgets are made when it first opens, so the window's start makes none of them.

#include "app/FindLine.h"
#include "window/qt/MenzarUnitErrorBox.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QListWidget;
class QWidget;

namespace menzar {

class TFindLine final : public QObject, private IFindLineView {
    Q_OBJECT

public:
    // A match applied; the converter's state is the user's input now.
    using TApplied = std::function<void(const std::optional<std::string>& sentence)>;

    // A line over `window`, closed; errors escaping its handlers go to errorBox. The logic and the
    // error box must outlive the line.
    TFindLine(QWidget& window, TConverterLogic& logic, const TErrorBox& errorBox, TApplied applied);

    // Ctrl+F.
    void Open();
    // Applies a query as Enter applies its best match (menzar --find).
    void ApplyQuery(const std::string& query);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FindLineOpened() override;
    void FindLineChanged() override;
    void FindLineClosed(bool focusBack) override;
    void FindApplied(const std::optional<std::string>& sentence) override;

    void CreateWidgets();
    // Across the window's width, the list as high as its lines.
    void Place();
    void Guarded(const std::function<void()>& handler) const;

    QWidget& window_;
    const TErrorBox& errorBox_;
    TApplied applied_;
    TFindLineModel model_;
    QWidget* frame_ = nullptr;
    QLineEdit* query_ = nullptr;
    QListWidget* matches_ = nullptr;
    QStringList shown_; // the lines the list holds
    QPointer<QWidget> focusBefore_;
};

} // namespace menzar

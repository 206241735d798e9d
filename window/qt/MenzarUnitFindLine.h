#pragma once
// The find line: a query line with the units it names listed below it, laid over the top of the
// window (the designed controls stay where they are). Typing lists the matching units of all
// families ("psi — Pressure"); Up and Down choose one, Enter applies it, Esc closes the line and
// changes nothing.

#include "app/FindLogic.h"

#include <QWidget>

#include <vector>

class QLineEdit;
class QListWidget;

namespace menzar {

class TFindLine final : public QWidget {
    Q_OBJECT

public:
    explicit TFindLine(QWidget* parent);

    // Shows the line, empty, across the top of its window, and gives it the focus.
    void Open();

signals:
    // Enter on a listed unit: the unit chosen and the query as typed.
    void Applied(const TFindMatch& chosen, const QString& typed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void List(const QString& typed);
    // Hides the line and gives the focus back to where it was before Open.
    void Close();

    QLineEdit* query_;
    QListWidget* matches_;
    std::vector<TFindMatch> listed_;
    QWidget* focusBefore_ = nullptr;
};

} // namespace menzar

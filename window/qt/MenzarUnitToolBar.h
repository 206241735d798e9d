#pragma once
// The window's tool bar: a row of tool buttons along the top edge, drawn as the style draws a tool
// bar and read as one by assistive technology. Unlike QToolBar it has no extension button, whose
// icon alone would load the image-format plugins at start-up; the converter's buttons always fit.

#include <QWidget>

#include <vector>

class QToolButton;

namespace menzar {

class TToolBar final : public QWidget {
    Q_OBJECT

public:
    explicit TToolBar(QWidget* parent);

    // The button goes to the right of those added before, at its own size hint's width.
    void AddButton(QToolButton* button);

    // As high as its tallest button and the style's margins.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The style's margin around the buttons, as a tool bar has it.
    int Margin() const;

    std::vector<QToolButton*> buttons_;
};

} // namespace menzar

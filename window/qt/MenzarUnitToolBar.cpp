/*
 * Lays out a row of tool buttons by hand and paints the bar behind them through the style. The
 * size hint and the resize handler walk the buttons in the same order with the same margin and
 * spacing, so a bar given its hinted width fits them exactly; a change to one needs the same
 * change in the other.
 */
#include "window/qt/MenzarUnitToolBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QToolButton>

#include <algorithm>

namespace menzar {

TToolBar::TToolBar(QWidget* parent) : QWidget(parent) {}

void TToolBar::AddButton(QToolButton* button) {
    button->setParent(this);
    buttons_.push_back(button);
    // Tells a surrounding layout that the size hint has changed.
    updateGeometry();
}

int TToolBar::Margin() const {
    return style()->pixelMetric(QStyle::PM_ToolBarItemMargin, nullptr, this) +
           style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
}

QSize TToolBar::sizeHint() const {
    int width = 0;
    int height = 0;
    const int spacing = style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, this);
    for (const QToolButton* button : buttons_) {
        // Spacing goes only between buttons: widths 30 and 40 with a spacing of 4 make 74.
        width += button->sizeHint().width() + (width > 0 ? spacing : 0);
        height = std::max(height, button->height());
    }
    return {width + 2 * Margin(), height + 2 * Margin()};
}

void TToolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionToolBar option;
    option.initFrom(this);
    option.state |= QStyle::State_Horizontal;
    option.lineWidth = style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
    option.features = QStyleOptionToolBar::None;
    option.toolBarArea = Qt::NoToolBarArea;
    style()->drawControl(QStyle::CE_ToolBar, &option, &painter, this);
}

void TToolBar::resizeEvent(QResizeEvent* event) {
    const int spacing = style()->pixelMetric(QStyle::PM_ToolBarItemSpacing, nullptr, this);
    int left = Margin();
    for (QToolButton* button : buttons_) {
        // The width comes from the hint but the height is the button's own, so whoever adds a
        // button decides its height.
        button->setGeometry(left, Margin(), button->sizeHint().width(), button->height());
        left += button->width() + spacing;
    }
    QWidget::resizeEvent(event);
}

} // namespace menzar

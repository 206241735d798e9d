// The floor of bench/startup.sh: a Qt Widgets program with exactly the converter window's widgets,
// font, icon, designed layout and first lines, and none of its logic (no catalogues, settings,
// placement or window manager frame). Menzar costs what it costs beyond this window.
//
//   same_widgets_window FOLDER    FOLDER holds the resources/ images and the lines the window
//                                 first shows, one per line: families, types, results (written
//                                 by bench/startup.sh from menzar-convert)

#include "app/WindowLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QStringListModel>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QToolButton>

namespace {

using namespace menzar;

// Set once in main, before the first call of Lines or Image, since both build their paths from it.
QString Folder;

// A file that cannot be opened gives an empty list, so the window still comes up, with that list
// blank. Empty parts are skipped, so the newline at the end of a file adds no blank row: "a\nb\n"
// gives two lines.
QStringList Lines(const char* name) {
    QFile file(Folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The format is named and detection switched off, so the reader does not probe the content for
// other formats. A failed read ends as a null pixmap.
QPixmap Image(const char* name) {
    QImageReader reader(Folder + QLatin1String("/resources/") + QLatin1String(name), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

void Place(QWidget& widget, const TBounds& bounds) {
    widget.setGeometry(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
}

// The tool bar's look without a QToolBar's layout, as the window draws it.
class ToolBar final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // The option is filled by hand because initFrom copies only what any widget has, such as its
    // rectangle, palette and enabled state; the orientation and frame width are a tool bar's own.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionToolBar option;
        option.initFrom(this);
        option.state |= QStyle::State_Horizontal;
        option.lineWidth = style()->pixelMetric(QStyle::PM_ToolBarFrameWidth, nullptr, this);
        option.toolBarArea = Qt::NoToolBarArea;
        style()->drawControl(QStyle::CE_ToolBar, &option, &painter, this);
    }
};

// Leaves the width to the caller, who can take it from sizeHint only once the icon and button
// style are set.
QToolButton* ToolButton(QWidget* bar, const QString& text, int left) {
    auto* button = new QToolButton(bar);
    button->setText(text);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(design::ToolButtonHeight);
    button->move(left, 0);
    return button;
}

// The model is a child of the list and is deleted with it. It must be set before the current
// index, which is looked up in it; with no lines that index is invalid and no row is current.
QListView* List(QWidget* window, const QStringList& lines, const TBounds& bounds) {
    auto* list = new QListView(window);
    // Lets the view measure one row and reuse its size for the others.
    list->setUniformItemSizes(true);
    list->setModel(new QStringListModel(lines, list));
    list->setCurrentIndex(list->model()->index(0, 0));
    Place(*list, bounds);
    return list;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // Declared after the application, so it is destroyed first, along with its child widgets.
    QWidget window;
    window.setWindowTitle(QStringLiteral("Menzar 1.1.1.0"));
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(design::FontPixelHeight);
    // Child widgets inherit this font, so it comes before the size hints below are measured.
    window.setFont(font);
    QIcon icon;
    for (const char* name : {"menzar-16.png", "menzar-32.png", "menzar-48.png"})
        icon.addPixmap(Image(name));
    window.setWindowIcon(icon);

    auto* bar = new ToolBar(&window);
    QToolButton* help = ToolButton(bar, QStringLiteral("&Help"), 2);
    help->setIcon(Image("help.png"));
    help->setIconSize(QSize(24, 24));
    help->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    help->resize(help->sizeHint().width(), design::ToolButtonHeight);
    // Help starts at 2, so its right edge is at its width + 2, and this leaves a gap of 2 pixels.
    QToolButton* more = ToolButton(bar, QStringLiteral("More &units"), help->width() + 4);
    more->setCheckable(true);
    more->resize(more->sizeHint().width(), design::ToolButtonHeight);
    bar->setGeometry(0, 0, 432, design::ToolButtonHeight + 4);

    auto* families = new QComboBox(&window);
    families->setEditable(true);
    // An editable combo box makes its own completer; this removes it.
    families->setCompleter(nullptr);
    families->addItems(Lines("families"));
    Place(*families, design::ConvFamilies);
    auto* value = new QLineEdit(QStringLiteral("1"), &window);
    Place(*value, design::ConvValue);
    auto* spinner = new QWidget(&window);
    Place(*spinner, design::ConvValueIncDec);
    // The lower button takes the odd pixel: a height of 21 would split into 10 and 11.
    const int half = design::ConvValueIncDec.Height / 2;
    for (const auto arrow : {Qt::UpArrow, Qt::DownArrow}) {
        auto* step = new QToolButton(spinner);
        step->setArrowType(arrow);
        step->setFocusPolicy(Qt::NoFocus);
        step->setGeometry(0, arrow == Qt::UpArrow ? 0 : half, design::ConvValueIncDec.Width,
                          arrow == Qt::UpArrow ? half : design::ConvValueIncDec.Height - half);
    }
    QListView* types = List(&window, Lines("types"), design::ConvTypes);
    QListView* results = List(&window, Lines("results"), design::ConvResults);
    QPalette blue;
    blue.setColor(QPalette::Base, QColor(225, 238, 244));
    blue.setColor(QPalette::Text, Qt::black);
    results->setPalette(blue);
    auto* status = new QStatusBar(&window);
    status->setSizeGripEnabled(true);
    status->addWidget(new QLabel(status), 1);
    // Placed by hand against the bottom of the 402-pixel client area, as no layout does it.
    status->setGeometry(0, 402 - design::StatusBarHeight, 432, design::StatusBarHeight);

    // setGeometry excludes the window frame, so the frame's share is taken off the outer size.
    window.setGeometry(design::WindowOuter.Left, design::WindowOuter.Top,
                       design::WindowOuter.Width - design::FrameWidth,
                       design::WindowOuter.Height - design::FrameHeight);
    types->setFocus();
    window.show();
    return QApplication::exec();
}

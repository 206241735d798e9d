// The baselines of bench/startup.sh: a Qt Widgets program that only shows an empty window of the
// converter's size; with the argument "text", the window also holds one line of text, which
// brings in the font system that any window with words needs.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty window"));
    window.resize(432, 402);
    if (argc > 1 && std::strcmp(argv[1], "text") == 0)
        new QLabel(QStringLiteral("Menzar 1.1.1.0"), &window);
    window.show();
    return QApplication::exec();
}

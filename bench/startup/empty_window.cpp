// The yardstick for the player's start-up: a Qt Widgets program that only shows an
// empty window.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(220, 166);
    window.setWindowTitle(QStringLiteral("empty"));
    window.show();
    return application.exec();
}

// Quillomark: starts the Qt application; the application shell comes with its own classes.
#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Quillomark");
    QTimer::singleShot(0, &application, &QApplication::quit);
    return QApplication::exec();
}

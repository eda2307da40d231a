#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTextStream>

// Saves an X window, named by its id as xwininfo prints it, to a PNG; the
// screenshot script runs it on the Xvfb display the program is shown on:
//   zk905-window-grab <window id> <out.png>
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: zk905-window-grab <window id> <out.png>\n";
        return 2;
    }
    bool isNumber = false;
    const WId window = QByteArray(argv[1]).toULongLong(&isNumber, 0);
    if (!isNumber) {
        err << "not a window id: " << argv[1] << "\n";
        return 2;
    }
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(window);
    if (shot.isNull()) {
        err << "cannot grab window " << argv[1] << "\n";
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    if (!shot.save(out, "PNG")) {
        err << "cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

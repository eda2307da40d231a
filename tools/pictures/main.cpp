#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

// Draws the program's pictures into the folder given as the only argument
// (normally Resource/Images). Text in pictures needs fonts, hence the GUI
// application on the offscreen platform.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: zk905-draw-pictures <output folder>\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        err << "cannot create " << dir.path() << "\n";
        return 1;
    }
    const QList<Picture> pictures = panelPictures() + controlPictures() + decorationPictures();
    for (const Picture& picture : pictures) {
        if (!picture.image.save(dir.filePath(picture.fileName), "PNG")) {
            err << "cannot write " << picture.fileName << "\n";
            return 1;
        }
    }
    QTextStream(stdout) << pictures.size() << " pictures written to " << dir.path() << "\n";
    return 0;
}

/*
 * Creates the application, then the font substitutions, then the window, and runs the event loop.
 */
#include "mainwindow/ZK905Form.h"
#include "platform/FontSubstitutions.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    ZK905Form window;
    window.show();
    return app.exec();
}

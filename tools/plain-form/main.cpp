#include "platform/FontSubstitutions.h"
#include "tools/plain-form/PlainZK905Form.h"

#include <QApplication>

// Opens the plain form, to look at it or to profile it beside the program:
//   zk905-plain-form
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    installFontSubstitutions();
    PlainZK905Form window;
    window.show();
    return app.exec();
}

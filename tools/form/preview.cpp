#include "ui_ZK905Form.h"

#include "controls/widgets/ZrWidget.h"
#include "mainwindow/ZK905FormUi.h"
#include "platform/FontSubstitutions.h"

#include <QApplication>
#include <QTextStream>
#include <QTranslator>

// Renders the main window's form as the window shows it at start (1200 x 700)
// into a PNG, in Chinese or, with "en", in English:
//   zk905-form-preview <out.png> [en]
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const bool english = argc == 3 && QByteArray(argv[2]) == "en";
    if (argc < 2 || argc > 3 || (argc == 3 && !english)) {
        err << "usage: zk905-form-preview <out.png> [en]\n";
        return 2;
    }
    installFontSubstitutions();
    QTranslator translator;
    if (english) {
        if (!translator.load(QStringLiteral(":/Resource/Globalization/cn.qm"))) {
            err << "cannot load the English translation\n";
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
    }

    ZrWidget window;
    Ui_ZK905Form form;
    ZK905FormUi::setupUi(form, &window);
    // As the main window does: resized to its start size before it is first
    // shown, so every child records its fractions against 1200 x 700 and stays
    // where the form put it.
    window.resize(1200, 700);
    window.show();
    QCoreApplication::processEvents();

    const QString out = QString::fromLocal8Bit(argv[1]);
    if (!window.grab().save(out, "PNG")) {
        err << "cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

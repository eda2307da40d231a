#pragma once

#include "controls/widgets/ZrLineEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <QtTest>

// A ZrLineEdit beside a plain line edit in a shown, active window, so that
// focus behaves as for a user. How the text gets typed is the test's own.
class LineEditWindow
{
public:
    QWidget window;
    ZrLineEdit* edit = new ZrLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);

    LineEditWindow()
    {
        edit->setGeometry(0, 0, 100, 20);
        other->setGeometry(100, 0, 100, 20);
        window.resize(200, 20);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("LineEditWindow: the edit's window never became active");
    }
    virtual ~LineEditWindow() = default;
    LineEditWindow(const LineEditWindow&) = delete;
    LineEditWindow& operator=(const LineEditWindow&) = delete;

    virtual void type(const QString& text) = 0;
    // Types the text and confirms it with Enter.
    void enter(const QString& text)
    {
        type(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

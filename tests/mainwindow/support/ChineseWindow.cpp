/*
 * Keeps a main window whose start in Chinese is registered before it is built, and clears the
 * version blocks only after the window has gone.
 */
#include "tests/mainwindow/support/ChineseWindow.h"

#include "platform/VersionBlock.h"

#include <QtTest>

ChineseWindow::ChineseWindow()
{
    MainWindowFixture::registerChineseStart();
    restart();
}

ChineseWindow::~ChineseWindow()
{
    m_fix.reset();
    clearVersionBlocks();
}

void ChineseWindow::restart()
{
    // Without this reset, make_unique would build the new window while the old one still lived.
    m_fix.reset();
    m_fix = std::make_unique<MainWindowFixture>();
}

bool ChineseWindow::activate()
{
    QApplication::setActiveWindow(&m_fix->window());
    if (QTest::qWaitForWindowActive(&m_fix->window()))
        return true;
    qWarning("ChineseWindow: the window never became active");
    return false;
}

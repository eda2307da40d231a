#include "tools/plain-form/PlainZK905Form.h"

#include "ui_ZK905Form.h"

#include "mainwindow/ZK905Form.h"
#include "mainwindow/ZK905FormUi.h"

#include <QResizeEvent>

namespace {

constexpr int StartHeight = 700;

} // namespace

PlainZK905Form::PlainZK905Form()
    : m_ui(std::make_unique<Ui_ZK905Form>())
{
    ZK905FormUi::setupUi(*m_ui, this);
    resize(1200, StartHeight);
    m_formSheet = styleSheet();
    ZK905Form::mApplyStartStyleSheet(this, m_formSheet);
}

PlainZK905Form::~PlainZK905Form() = default;

// Every change of height takes the sheet of the new height, as the window's does.
void PlainZK905Form::resizeEvent(QResizeEvent* event)
{
    ZrWidget::resizeEvent(event);
    ZK905Form::mApplyScaledStyleSheet(this, m_formSheet, double(event->size().height()) / StartHeight);
}

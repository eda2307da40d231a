#include "tools/plain-form/PlainZK905Form.h"

#include "ui_ZK905Form.h"

#include "mainwindow/ZK905Form.h"

#include <QResizeEvent>
#include <QStyle>

namespace {

constexpr int StartHeight = 700;

} // namespace

PlainZK905Form::PlainZK905Form()
    : m_ui(std::make_unique<Ui_ZK905Form>())
{
    m_ui->setupUi(this);
    resize(1200, StartHeight);
    m_formSheet = styleSheet();
    setStyleSheet(m_formSheet + ZK905Form::mScaledRules(1.0));
    // Without this Qt would first show the form's sheet alone: it keeps the
    // reading its children took while the form was built (see the window's
    // start sheet).
    style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
}

PlainZK905Form::~PlainZK905Form() = default;

// Every change of height takes the sheet of the new height.
void PlainZK905Form::resizeEvent(QResizeEvent* event)
{
    ZrWidget::resizeEvent(event);
    const QSize old = event->oldSize();
    if (old.isValid() && old.height() != event->size().height())
        setStyleSheet(m_formSheet + ZK905Form::mScaledRules(double(event->size().height()) / StartHeight));
}

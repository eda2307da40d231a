#include "tests/mainwindow/support/UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QtTest>

namespace UserInput {

namespace {

// QTest's mouse moves carry no held button; a drag needs one.
void moveHeld(QWidget* widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

void enter(QWidget* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The list ignores a release that comes too soon after it opened.
void pick(QComboBox* combo, int index)
{
    if (index < 0 || index >= combo->count())
        qFatal("UserInput::pick: %s has no item %d", qPrintable(combo->objectName()), index);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    if (!QTest::qWaitForWindowExposed(list->window()))
        qFatal("UserInput::pick: the list of %s did not open", qPrintable(combo->objectName()));
    const QPoint item = list->visualRect(list->model()->index(index, combo->modelColumn())).center();
    QTest::mouseMove(list->viewport(), item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item, QApplication::doubleClickInterval() + 50);
    if (list->window()->isVisible())
        qFatal("UserInput::pick: the list of %s stayed open", qPrintable(combo->objectName()));
}

void dragHandle(QSlider* slider, QPoint travel)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.upsideDown = slider->orientation() == Qt::Vertical ? !slider->invertedAppearance()
                                                              : slider->invertedAppearance();
    option.subControls = QStyle::SC_SliderHandle;
    const QRect handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    drag(slider, handle.center(), travel);
}

void drag(QWidget* widget, QPoint from, QPoint travel)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    moveHeld(widget, from + travel);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, from + travel);
}

} // namespace UserInput

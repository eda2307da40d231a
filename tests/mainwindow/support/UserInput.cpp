/*
 * Plays a user's clicks, keys and drags into the window as synthetic events, and stops the test
 * program when a menu or list does not react as it should. Opening a menu blocks the caller in the
 * menu's own event loop, so the clicks inside it are queued beforehand and run in that loop. Combo
 * items and slider handles are hit at positions computed from the live view and style.
 */
#include "tests/mainwindow/support/UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QtTest>

namespace UserInput {

namespace {

// QTest's mouse moves carry no held button; a drag needs one.
void moveHeld(QWidget* widget, QPoint pos)
{
    // A move is caused by no button, hence NoButton first; the held LeftButton goes into the
    // second argument, which is the one a widget tests during a drag.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QAction* visibleEntry(const QMenu* menu, const QString& text)
{
    // Hidden entries are passed over, so of two entries with the same text the visible one is
    // found.
    for (QAction* action : menu->actions()) {
        if (action->isVisible() && action->text() == text)
            return action;
    }
    qFatal("UserInput::chooseFromMenu: the menu has no visible entry %s", qPrintable(text));
    return nullptr;
}

// Escape closes the open menus one level at a time.
void closeMenus()
{
    // Up to nine Escapes are sent, for levels 0 to 8. A popup that ignores them would otherwise
    // keep this loop going for ever.
    for (int level = 0; QWidget* open = QApplication::activePopupWidget(); ++level) {
        if (level > 8)
            qFatal("UserInput: the menus do not close");
        QTest::keyClick(open, Qt::Key_Escape);
    }
}

// Clicks the entries in the open menu: each one's submenu must open before
// its entry is clicked. A last entry that is disabled is clicked too; its
// menu must stay open, and is then closed: false for that one.
bool clickEntries(const QStringList& entries)
{
    for (const QString& text : entries) {
        QMenu* menu = nullptr;
        // The condition also stores the menu it finds. A popup that is no QMenu casts to null, so
        // the wait goes on until its time runs out.
        if (!QTest::qWaitFor([&menu] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); }))
            qFatal("UserInput::chooseFromMenu: no menu open for %s", qPrintable(text));
        QAction* action = visibleEntry(menu, text);
        const QPoint entry = menu->actionGeometry(action).center();
        QTest::mouseMove(menu, entry);
        QTest::mouseClick(menu, Qt::LeftButton, {}, entry);
        // The last entry is recognised by its text, so that text must not also occur earlier in
        // the path.
        if (text == entries.last() && !action->isEnabled()) {
            if (QApplication::activePopupWidget() != menu)
                qFatal("UserInput::chooseFromMenu: the disabled entry %s closed its menu", qPrintable(text));
            // While the menu stays open its event loop keeps running, and the click in
            // openMenuAndClick() that started it would not return.
            closeMenus();
            return false;
        }
        if (text != entries.last()) {
            QMenu* submenu = action->menu();
            // Waiting for this very submenu keeps the next round from taking the parent menu,
            // still the active popup, for the one to search.
            if (!submenu || !QTest::qWaitFor([submenu] { return QApplication::activePopupWidget() == submenu; }))
                qFatal("UserInput::chooseFromMenu: %s opened no submenu", qPrintable(text));
        }
    }
    return true;
}

bool openMenuAndClick(QPushButton* button, const QStringList& entries)
{
    if (!button->menu() || entries.isEmpty())
        qFatal("UserInput::chooseFromMenu: %s has no menu to choose from", qPrintable(button->objectName()));
    bool opened = false;
    bool chosen = false;
    // The menu runs its own loop from the click; the entries are clicked in it.
    QTimer::singleShot(0, button, [entries, &opened, &chosen] {
        opened = true;
        chosen = clickEntries(entries);
    });
    // This returns once the menu has closed, so the locals captured by reference are still alive
    // when the timer fires. If the click opens no menu, the timer has usually not fired yet and
    // opened is still false.
    QTest::mouseClick(button, Qt::LeftButton);
    if (!opened)
        qFatal("UserInput::chooseFromMenu: the menu of %s never opened", qPrintable(button->objectName()));
    if (QApplication::activePopupWidget())
        qFatal("UserInput::chooseFromMenu: a menu of %s stayed open", qPrintable(button->objectName()));
    return chosen;
}

} // namespace

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

void chooseFromMenu(QPushButton* button, const QStringList& entries)
{
    if (!openMenuAndClick(button, entries))
        qFatal("UserInput::chooseFromMenu: the entry %s is disabled", qPrintable(entries.last()));
}

bool tryChooseFromMenu(QPushButton* button, const QStringList& entries)
{
    return openMenuAndClick(button, entries);
}

void enter(QWidget* edit, const QString& text)
{
    // Typing replaces the selection. An empty text sends no keys, so the old text stays and Enter
    // confirms it again.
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
    // The item's rectangle is asked for after the list is on screen, when its layout and scroll
    // position are settled.
    if (!QTest::qWaitForWindowExposed(list->window()))
        qFatal("UserInput::pick: the list of %s did not open", qPrintable(combo->objectName()));
    // visualRect() answers in viewport coordinates, so the events below go to the viewport and not
    // to the view itself.
    const QPoint item = list->visualRect(list->model()->index(index, combo->modelColumn())).center();
    QTest::mouseMove(list->viewport(), item);
    // The delay is spent before the press. The combo ignores releases for one double-click
    // interval after opening, so an interval of 400 ms gives a wait of 450 ms.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item, QApplication::doubleClickInterval() + 50);
    if (list->window()->isVisible())
        qFatal("UserInput::pick: the list of %s stayed open", qPrintable(combo->objectName()));
}

QStyleOptionSlider sliderOption(const QSlider* slider, QStyle::SubControls parts)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    // Styles count a vertical slider with its minimum at the bottom, the default, as upside down.
    // A wrong value here would mirror the handle's rectangle to the other end of the groove.
    option.upsideDown = slider->orientation() == Qt::Vertical ? !slider->invertedAppearance()
                                                              : slider->invertedAppearance();
    option.subControls = parts;
    return option;
}

void dragHandle(QSlider* slider, QPoint travel)
{
    const QStyleOptionSlider option = sliderOption(slider, QStyle::SC_SliderHandle);
    // The style places the handle for the slider's present position, so the press meets it
    // wherever it stands.
    const QRect handle =
        slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    drag(slider, handle.center(), travel);
}

void drag(QWidget* widget, QPoint from, QPoint travel)
{
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    // One move covers the whole travel, and the release at the same point adds no further
    // movement.
    moveHeld(widget, from + travel);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, from + travel);
}

} // namespace UserInput

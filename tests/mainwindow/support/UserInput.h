#pragma once

#include <QPoint>
#include <QString>
#include <QStyleOptionSlider>

class QAbstractButton;
class QComboBox;
class QPushButton;
class QSlider;
class QStringList;
class QWidget;

// What a user does to the window's controls, as mouse and key events.
namespace UserInput {

// Clicks the button at its centre with the left mouse button.
void click(QAbstractButton* button);
// Selects the edit's text, types over it and confirms with Enter.
void enter(QWidget* edit, const QString& text);
// Opens the combo's list and clicks the item.
void pick(QComboBox* combo, int index);
// The option the slider draws itself with (its own filler is protected),
// for the parts given.
QStyleOptionSlider sliderOption(const QSlider* slider, QStyle::SubControls parts);
// Presses the slider's handle, drags it by travel and lets go.
void dragHandle(QSlider* slider, QPoint travel);
// Presses at a point of the widget, drags by travel and lets go.
void drag(QWidget* widget, QPoint from, QPoint travel);
// Clicks the button and, in the menu it opens, the entries of that text,
// one level of submenu each. What the last entry opens runs before this
// returns; answer its dialogs with a DialogScript made before.
void chooseFromMenu(QPushButton* button, const QStringList& entries);
// The same, but the last entry may be disabled: it is clicked all the same,
// its menu must stay open and is closed with Escape. True when the entry was
// enabled, and so chosen.
bool tryChooseFromMenu(QPushButton* button, const QStringList& entries);

} // namespace UserInput

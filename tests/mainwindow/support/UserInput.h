#pragma once

#include <QPoint>
#include <QString>

class QComboBox;
class QSlider;
class QWidget;

// What a user does to the window's controls, as mouse and key events.
namespace UserInput {

// Selects the edit's text, types over it and confirms with Enter.
void enter(QWidget* edit, const QString& text);
// Opens the combo's list and clicks the item.
void pick(QComboBox* combo, int index);
// Presses the slider's handle, drags it by travel and lets go.
void dragHandle(QSlider* slider, QPoint travel);
// Presses at a point of the widget, drags by travel and lets go.
void drag(QWidget* widget, QPoint from, QPoint travel);

} // namespace UserInput

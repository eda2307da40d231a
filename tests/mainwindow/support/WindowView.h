#pragma once

#include <QRect>
#include <QString>

class QWidget;

// What of the window's widgets the user sees. The form is larger than the
// window, and panels cut away what lies beyond their edges.
namespace WindowView {

// The part of the widget that its window shows, in the widget's own
// coordinates: its rectangle cut by every ancestor's and by the window's.
QRect partInView(const QWidget* widget);
// Shown to the user: visible, and at least half of it in view; a sliver at
// an edge shows neither a focus nor a text.
bool isSeen(const QWidget* widget);
// The widget's object names from the window down, with its class where it
// has no name.
QString pathOf(const QWidget* widget);
// Its path and how much of it is in view.
QString describe(const QWidget* widget);

} // namespace WindowView

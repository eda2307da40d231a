/*
 * Works out what is left of a widget once its ancestors and its window have clipped it, and rests
 * the visibility test and the log text on that. Siblings lying on top are not considered.
 */
#include "tests/mainwindow/support/WindowView.h"

#include <QStringList>
#include <QWidget>

namespace WindowView {

QRect partInView(const QWidget* widget)
{
    const QWidget* window = widget->window();
    const QPoint origin = widget->mapTo(window, QPoint(0, 0));
    QRect part(origin, widget->size());
    for (const QWidget* parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget())
        part &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    // At (10, 700), a 100x40 widget in a window 720 high keeps 100x20, moved back to start at (0,
    // 0). With no overlap the result is empty.
    return (part & window->rect()).translated(-origin);
}

bool isSeen(const QWidget* widget)
{
    const QRect part = partInView(widget);
    // Exactly half still counts: 100x20 of 100x40 compares 4000 with 4000. Doubling the visible
    // area avoids a division that would round.
    return widget->isVisible()
           && 2 * qint64(part.width()) * part.height() >= qint64(widget->width()) * widget->height();
}

QString pathOf(const QWidget* widget)
{
    QStringList names;
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        // Unnamed ancestors are skipped; the class name stands in for the widget itself alone.
        if (!w->objectName().isEmpty())
            names.prepend(w->objectName());
        else if (w == widget)
            names.prepend(w->metaObject()->className());
    }
    return names.join('/');
}

QString describe(const QWidget* widget)
{
    const QRect part = partInView(widget);
    return QStringLiteral("%1 (%2x%3 of %4x%5 in view)")
        .arg(pathOf(widget))
        .arg(part.width())
        .arg(part.height())
        .arg(widget->width())
        .arg(widget->height());
}

} // namespace WindowView

#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// The text of the named label or button inside a widget, or "<missing>".
inline QString textOf(const QWidget* parent, const QString& name)
{
    if (auto* label = parent->findChild<QLabel*>(name))
        return label->text();
    if (auto* button = parent->findChild<QAbstractButton*>(name))
        return button->text();
    return QStringLiteral("<missing>");
}

// The style classes a widget carries, as the style sheet matches them.
inline QStringList classOf(const QWidget* widget)
{
    return widget->property("class").toStringList();
}

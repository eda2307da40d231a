/*
 * Records names and values for one widget and writes them through Qt's property system; a capture
 * taken before mApply can later put back the values it overwrites.
 */
#include "controls/widgets/PropertyChangerItem.h"

#include <QWidget>

PropertyChangerItem::PropertyChangerItem(QWidget* widget)
    : m_widget(widget)
{
}

void PropertyChangerItem::mAddProperty(const QString& name, const QVariant& value)
{
    m_pairs.emplace_back(name, value);
}

void PropertyChangerItem::mApply() const
{
    for (const PropertyChangerPair& pair : m_pairs)
        m_widget->setProperty(pair.mGetName().toUtf8().constData(), pair.mGetValue());
}

std::unique_ptr<PropertyChangerItem> PropertyChangerItem::mCaptureCurrent() const
{
    auto captured = std::make_unique<PropertyChangerItem>(m_widget);
    for (const PropertyChangerPair& pair : m_pairs) {
        const QString name = pair.mGetName();
        // A name the widget has no property for reads as an invalid QVariant; applying that later
        // removes the dynamic property again.
        captured->mAddProperty(name, m_widget->property(name.toLatin1().constData()));
    }
    return captured;
}

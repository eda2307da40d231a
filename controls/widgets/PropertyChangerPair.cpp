/*
 * Copies a name and value in at construction and hands out copies, so callers cannot alter the
 * pair through the getters.
 */
#include "controls/widgets/PropertyChangerPair.h"

PropertyChangerPair::PropertyChangerPair(const QString& name, const QVariant& value)
    : m_name(name)
    , m_value(value)
{
}

QString PropertyChangerPair::mGetName() const
{
    return m_name;
}

QVariant PropertyChangerPair::mGetValue() const
{
    return m_value;
}

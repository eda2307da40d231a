#pragma once

#include <QString>
#include <QVariant>

// One property name with the value it is to be given.
class PropertyChangerPair
{
public:
    PropertyChangerPair(const QString& name, const QVariant& value);

    QString mGetName() const;
    QVariant mGetValue() const;

private:
    QString m_name;
    QVariant m_value;
};

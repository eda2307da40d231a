#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

class PropertyChangerPair;
class QWidget;

// The properties to give one widget, applied in the order they were added.
// Owns its pairs.
class PropertyChangerItem
{
public:
    explicit PropertyChangerItem(QWidget* widget);
    ~PropertyChangerItem();
    PropertyChangerItem(const PropertyChangerItem&) = delete;
    PropertyChangerItem& operator=(const PropertyChangerItem&) = delete;

    void mAddProperty(const QString& name, const QVariant& value);
    void mApply() const;
    // A new item for the same widget holding the widget's present values of
    // the same properties; the caller owns it.
    PropertyChangerItem* mCaptureCurrent() const;

private:
    QWidget* m_widget;
    QVector<PropertyChangerPair*> m_pairs;
};

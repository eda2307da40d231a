#pragma once

#include "controls/widgets/PropertyChangerPair.h"

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QWidget;

// The properties to give one widget, applied in the order they were added.
class PropertyChangerItem
{
public:
    explicit PropertyChangerItem(QWidget* widget);
    PropertyChangerItem(const PropertyChangerItem&) = delete;
    PropertyChangerItem& operator=(const PropertyChangerItem&) = delete;

    void mAddProperty(const QString& name, const QVariant& value);
    void mApply() const;
    // A new item for the same widget holding the widget's present values of
    // the same properties.
    std::unique_ptr<PropertyChangerItem> mCaptureCurrent() const;

private:
    QWidget* m_widget;
    std::vector<PropertyChangerPair> m_pairs;
};

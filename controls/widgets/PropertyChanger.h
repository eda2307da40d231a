#pragma once

#include <QObject>
#include <QVector>

class PropertyChangerItem;
class QWidget;

// A set of property values for several widgets, applied in one go (a layout
// set of the main window). Owns its items.
class PropertyChanger : public QObject
{
    Q_OBJECT

public:
    explicit PropertyChanger(QObject* parent = nullptr);
    ~PropertyChanger() override;

    PropertyChangerItem* mAddWidget(QWidget* widget);
    void mAddItem(PropertyChangerItem* item);
    void mApply() const;

private:
    QVector<PropertyChangerItem*> m_items;
};

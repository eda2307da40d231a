#pragma once

#include <QObject>

#include <memory>
#include <vector>

class PropertyChangerItem;
class QWidget;

// A set of property values for several widgets, applied in one go (a layout
// set of the main window).
class PropertyChanger : public QObject
{
    Q_OBJECT

public:
    explicit PropertyChanger(QObject* parent = nullptr);
    ~PropertyChanger() override;

    PropertyChangerItem* mAddWidget(QWidget* widget);
    void mAddItem(std::unique_ptr<PropertyChangerItem> item);
    void mApply() const;

private:
    std::vector<std::unique_ptr<PropertyChangerItem>> m_items;
};

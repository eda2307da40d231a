#pragma once

#include <QList>
#include <QObject>

// Keeps a set of objects equal; the subclasses say what "equal" means.
// It does not own its members.
class ZrWidgetSynchronizer : public QObject
{
    Q_OBJECT

public:
    explicit ZrWidgetSynchronizer(QObject* parent = nullptr);

    void mAppendWidget(QObject* widget);
    void mRemoveWidget(QObject* widget);

protected:
    QList<QObject*> m_members;
};

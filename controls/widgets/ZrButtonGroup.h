#pragma once

#include <QButtonGroup>
#include <QList>

class ZrStateValue;

// A button group showing one of its holders (one per channel). A holder keeps
// the checked button and reports its id; an id set from outside (the device)
// checks the matching button.
class ZrButtonGroup : public QButtonGroup
{
    Q_OBJECT

public:
    explicit ZrButtonGroup(QObject* parent = nullptr);

    ZrStateValue* mAddStateValue(QAbstractButton* button);
    void mAttachStateValue(ZrStateValue* stateValue);
    ZrStateValue* mGetStateValue(int index) const;
    int mGetCurrentIndex() const;
    void mChangeState(int index);

signals:
    void mStateChanged(int index);

public slots:
    void mDealChecked(QAbstractButton* button, bool checked);
    void mSetChecked(int nID);
    void mDealStateValueChecked(QAbstractButton* button);

private:
    QList<ZrStateValue*> m_stateValues;
    ZrStateValue* m_currentStateValue = nullptr;
};

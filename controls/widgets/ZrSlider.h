/*
 * Maps whole slider positions to float values and back. A moved position reaches mValueChange,
 * which stores it in the current holder and emits the float; mSetValue goes the other way,
 * rounding to the nearest position. Holders keep positions, not floats, so mChangeState can set
 * the slider straight from one.
 */
#pragma once

#include <QList>
#include <QSlider>

class ZrStateValue;

// An integer slider standing for a float range: position p is min + p x step.
class ZrSlider : public QSlider
{
    Q_OBJECT

public:
    explicit ZrSlider(QWidget* parent = nullptr);
    explicit ZrSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    void mSetRange(float min, float max, float step);
    // The limits are positions, not float values, and act on slider actions only: setValue passes
    // them by.
    void mSetPositionLimits(int lower, int upper);
    int mGetLowerLimit() const;
    int mGetUpperLimit() const;
    ZrStateValue* mAddStateValue(float value);
    ZrStateValue* mAddStateValue(int value);
    void mAppendStateValue(ZrStateValue* stateValue);
    void mSetStateValue(int index, float value);

signals:
    void mValueChanged(float fValue);
    void mGetFocus();

public slots:
    void mValueChange(int nValue);
    void mChangeState(int nIndex);
    void mSetValue(float fValue);
    void mDealNewPos(int nAction);

protected:
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void mConnectOwnSignals();
    ZrStateValue* mAdded(ZrStateValue* stateValue);

    QList<ZrStateValue*> m_stateValues;
    // Null until mChangeState picks a holder; until then moves are emitted but stored nowhere.
    ZrStateValue* m_currentStateValue = nullptr;
    float m_step = 0.1f;
    float m_minimum = 0.0f;
    float m_maximum = 0.0f;
    const int m_wheelStep = 1;
    int m_lowerLimit = 0;
    int m_upperLimit = 0;
    bool m_limitsOn = false;
};

#pragma once

#include "device/parameters/EQPointValue.h"
#include "device/parameters/EQPointValueSlope.h"

#include <QObject>
#include <QVariant>

class QAbstractButton;

// Maps a value to a value: a numeric edit's step or input hook.
using ZrFloatFunction = float (*)(float);

// Which kind of value a holder serves.
enum StateValueType : int {
    StateValueType_Float = 0,
    StateValueType_Int = 1,
    StateValueType_Bool = 2,
    StateValueType_EQPointValue = 3,
    StateValueType_EQPointValueSlope = 4,
    StateValueType_Button = 5,
};

// The value behind a control or EQ point. It signals only when what it holds
// really changes: that silence is what lets two-way bindings and the linked
// channels' synchronisers settle instead of looping.
class ZrStateValue : public QObject
{
    Q_OBJECT

public:
    explicit ZrStateValue(QObject* parent = nullptr);

    float mToFloat() const;
    int mToInt() const;
    bool mToBool() const;
    EQPointValue* mToEQPointValue();
    EQPointValueSlope* mToEQPointValueSlope();
    QVariant mGetValue() const;
    QAbstractButton* mGetButton() const;

    void mSetDecimals(int decimals);
    int mGetDecimals() const;
    void mSetEditCallbacks(ZrFloatFunction stepUp, ZrFloatFunction stepDown, ZrFloatFunction input);
    void mGetEditCallbacks(ZrFloatFunction* stepUp, ZrFloatFunction* stepDown, ZrFloatFunction* input) const;

    StateValueType mDetectValueType();

signals:
    void mValueChanged(float fValue);
    void mValueChanged(int nValue);
    void mValueChanged(bool bValue);
    void mValueChanged(EQPointValue EQpvValue);
    void mValueChanged(EQPointValueSlope EQpvValue);
    void mValueChanged(QVariant varValue);
    void mValueChanged(QAbstractButton* pButton);

public slots:
    void mSetValue(QVariant varValue);
    void mSetValue(float fValue);
    void mSetValue(int nValue);
    void mSetValue(bool bValue);
    void mSetValue(EQPointValue EQpvValue);
    void mSetValue(EQPointValueSlope EQpvValue);
    void mSetValue(QAbstractButton* pButton, bool bSendSignal = false, int ID = 0);

private:
    bool mIsUnchanged(const QVariant& varValue) const;
    void mEmitTypedSignal();

    QVariant m_value;
    EQPointValue m_eqPoint;
    EQPointValueSlope m_slopePoint;
    QAbstractButton* m_button = nullptr;
    int m_decimals = -1;
    ZrFloatFunction m_stepUp = nullptr;
    ZrFloatFunction m_stepDown = nullptr;
    ZrFloatFunction m_input = nullptr;
    StateValueType m_valueType = StateValueType_Float;
};

#pragma once

#include "controls/eqgraph/CoordinatePointMoveable.h"
#include "controls/eqgraph/EQPointShape.h"
#include "device/parameters/EQPointValue.h"
#include "device/parameters/EQPointValueSlope.h"

#include <QLabel>
#include <QList>

class ZrStateValue;

enum EQPointPassType {
    EQPointPassType_None = 0,
    EQPointPassType_HighPass = 1,
    EQPointPassType_LowPass = 2,
};

// One draggable point of the EQ graph: x is the frequency in Hz, y the gain
// in dB. It keeps one value holder per channel and shows one of them; every
// change runs through mPointChanged, which writes the shown holder, redraws
// the point set's channel curve and tells the editors.
class GraphicsEQPoint : public QLabel, public CoordinatePointMoveable
{
    Q_OBJECT

public:
    explicit GraphicsEQPoint(QWidget* panel);

    void mPointChanged(bool bEmit) override;
    void mSetX(float x, bool bUpdate, bool bEmit, bool bNoAdjust) override;
    bool mContains(const QPointF& pos) const override;
    QPointF mCenter() const override;

    void mSetFreqLocked(bool locked) { mFreqLocked = locked; }
    bool mIsFreqLocked() const { return mFreqLocked; }
    void mSetChecked(bool checked);
    bool mIsChecked() const { return mCheckedFlag; }
    void mSetPointEnabled(bool enabled);
    bool mIsPointEnabled() const { return mPointEnabled; }
    void mSetPassType(int passType);
    int mPassType() const { return mPass; }
    void mSetSetIndex(int index) { mSet = index; }
    int mSetIndex() const { return mSet; }
    void mSetCurveType(int type) { mCurve = type; }
    int mCurveType() const { return mCurve; }
    float mQ() const { return mQValue; }
    void mSetQ(float q) { mQValue = q; }
    int mSlopeIndex() const { return mSlope; }
    int mNormalPointType() const { return mNormalType; }
    int mCurverType() const { return mCurver; }

    void mAddStateValue(const EQPointValue& value);
    void mAddStateValue(const EQPointValueSlope& value);
    ZrStateValue* mStateValue(int n) const { return mStateValues.value(n); }
    void mChangeState(int n);

    // The point's response, placed at curve index c, into row (512 floats).
    void mResponse(float* row, int c);

signals:
    void mValueChanged(float fGain, float fFreq, float fQValue);
    void mousePressed();
    void mValueChangedGain(float);
    void mValueChangedFreq(float);
    void mValueChangedQ(float);
    void mValueChanged(EQPointValue);
    void mValueChanged(EQPointValueSlope);
    void mValueChangedType(int);
    void mValueChangedSlopType(int);
    void mChecked(bool);
    void mPosChanged(QPoint);

public slots:
    void mSetSlopType(SlopeType type, bool bTouchPoint);
    void mSetSlopType(SlopeType type);
    void mSetNormalPointType(NormalEQPointType type);
    void mSetCurverType(int nType);
    void mSetQValue(float fValue);
    void mSetXValue(float fValue);
    void mSetYValue(float fValue);
    void mSetEQPointValue(EQPointValue nValue);
    void mSetEQPointValue(EQPointValueSlope nValue);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void mDeriveCurveType();
    EQPointValue mPointValue() const;
    EQPointValueSlope mSlopeValue() const;
    bool mHolderTakesPointValue() const;
    void mWriteHolder();
    void mConnectHolder();
    void mEmitValueSignals();

    QList<ZrStateValue*> mStateValues;
    ZrStateValue* mCurrentState = nullptr;
    QMetaObject::Connection mHolderConnection;
    int mPass = EQPointPassType_None;
    int mSlope = SlopeType_12dB;
    int mNormalType = NormalEQPointType_PEQ;
    bool mFreqLocked = false;
    bool mCheckedFlag = false;
    bool mPointEnabled = true;
    int mSet = 0;
    int mCurve = 0;
    float mQValue = 1.0f;
    int mCurver = CurverType_Linkwitz;
    EQPointShape mShape;
};

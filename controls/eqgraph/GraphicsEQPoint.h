#pragma once

#include "controls/eqgraph/CoordinatePointMoveable.h"
#include "controls/eqgraph/EQPointShape.h"
#include "device/parameters/EQPointValue.h"
#include "device/parameters/EQPointValueSlope.h"

#include <QLabel>
#include <QList>

#include <unordered_map>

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
    // A label that waits on another parent until its set is first shown;
    // its changes still redraw the panel's curve.
    GraphicsEQPoint(QWidget* panel, QWidget* parent);

    // Puts the label on its panel, where it is shown and styled.
    void mJoinPanel();

    void mPointChanged(bool bEmit) override;
    void mSetX(float x, bool bUpdate, bool bEmit, bool bNoAdjust) override;
    bool mContains(const QPointF& pos) const override;
    QPointF mCenter() const override;

    void mSetFreqLocked(bool locked) { m_freqLocked = locked; }
    bool mIsFreqLocked() const { return m_freqLocked; }
    void mSetChecked(bool checked);
    bool mIsChecked() const { return m_checkedFlag; }
    void mSetPointEnabled(bool enabled);
    bool mIsPointEnabled() const { return m_pointEnabled; }
    void mSetPassType(int passType);
    int mPassType() const { return m_pass; }
    void mSetSetIndex(int index) { m_set = index; }
    int mSetIndex() const { return m_set; }
    void mSetCurveType(int type) { m_curve = type; }
    int mCurveType() const { return m_curve; }
    float mQ() const { return m_qValue; }
    void mSetQ(float q) { m_qValue = q; }
    int mSlopeIndex() const { return m_slope; }
    int mNormalPointType() const { return m_normalType; }
    int mCurverType() const { return m_curver; }

    // The point's values as the holder of a band or of a filter takes them.
    EQPointValue mPointValue() const;
    EQPointValueSlope mSlopeValue() const;

    void mAddStateValue(const EQPointValue& value);
    void mAddStateValue(const EQPointValueSlope& value);
    ZrStateValue* mStateValue(int n) const { return m_stateValues.value(n); }
    void mChangeState(int n);

    // The point's response placed at curve index c (512 floats, valid until
    // the next call), or none when the point is a pass filter switched off.
    const float* mPlacedResponse(int c);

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
    bool mHolderTakesPointValue() const;
    void mShowHolderValue(EQPointValue value);
    void mShowHolderValue(EQPointValueSlope value);
    void mRedraw(bool bEmit);
    void mWriteHolder();
    void mConnectHolder();
    void mEmitValueSignals();

    QWidget* m_panel;
    QList<ZrStateValue*> m_stateValues;
    ZrStateValue* m_currentState = nullptr;
    QMetaObject::Connection m_holderConnection;
    int m_pass = EQPointPassType_None;
    int m_slope = SlopeType_12dB;
    int m_normalType = NormalEQPointType_PEQ;
    bool m_freqLocked = false;
    bool m_checkedFlag = false;
    bool m_pointEnabled = true;
    int m_set = 0;
    int m_curve = 0;
    float m_qValue = 1.0f;
    int m_curver = CurverType_Linkwitz;
    // One shape per holder: switching back to a channel finds its shapes.
    // The map keeps its elements in place, so the shown holder's can be kept.
    std::unordered_map<const ZrStateValue*, EQPointShape> m_shapes;
    EQPointShape* m_currentShape = &m_shapes[nullptr];
};

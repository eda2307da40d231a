/*
 * Holds the values of one EQ point and keeps them in step with the state holder it currently
 * shows. User edits change the fields and go through mPointChanged, which derives the curve type,
 * writes the holder and then redraws and emits. Values coming from the holder take the opposite
 * path through mShowHolderValue, which redraws and emits but writes nothing back. mChangeState
 * decides which holder is connected and which cached response shape mPlacedResponse slides along
 * the curve.
 */
#include "controls/eqgraph/GraphicsEQPoint.h"

#include "controls/eqgraph/EQPanel.h"
#include "controls/eqgraph/EQResponse.h"
#include "controls/values/ZrStateValue.h"

namespace {

// Curve types of the pass filters by slope index (6 .. 48 dB/oct).
const int kHighPassTypes[8] = {EQCurveType_HighPass6,  EQCurveType_HighPass12, EQCurveType_HighPass18,
                               EQCurveType_HighPass24, EQCurveType_HighPass30, EQCurveType_HighPass36,
                               EQCurveType_HighPass42, EQCurveType_HighPass48};
const int kLowPassTypes[8] = {EQCurveType_LowPass6,  EQCurveType_LowPass12, EQCurveType_LowPass18,
                              EQCurveType_LowPass24, EQCurveType_LowPass30, EQCurveType_LowPass36,
                              EQCurveType_LowPass42, EQCurveType_LowPass48};

// Pass filters have no Q of their own to edit: the family fixes it, and an unknown family value
// gets 0.67.
float familyQ(int curver)
{
    switch (curver) {
    case CurverType_Linkwitz:
        return 0.64f;
    case CurverType_Bessel:
        return 0.76f;
    default:
        return 0.67f;
    }
}

} // namespace

GraphicsEQPoint::GraphicsEQPoint(QWidget* panel) : GraphicsEQPoint(panel, panel)
{
}

// The panel to notify and the parent widget are separate, so a label can wait under another widget
// until mJoinPanel moves it.
GraphicsEQPoint::GraphicsEQPoint(QWidget* panel, QWidget* parent) : QLabel(parent), m_panel(panel)
{
}

void GraphicsEQPoint::mJoinPanel()
{
    // Qt hides a widget when its parent changes, so the label has to be shown again after this.
    if (parentWidget() != m_panel)
        setParent(m_panel);
}

// Must run after a change of pass type, slope, family or normal type, since m_curve is derived
// from them. For a pass filter it also overwrites m_qValue with the family's Q.
void GraphicsEQPoint::mDeriveCurveType()
{
    if (m_pass != EQPointPassType_None) {
        // Only the table lookup is limited, m_slope keeps its value: slope 3 on a high-pass gives
        // HighPass24, while slope 9 or -1 uses index 7, the 48 dB/oct type.
        const int slope = (m_slope >= 0 && m_slope < 8) ? m_slope : 7;
        m_curve = m_pass == EQPointPassType_HighPass ? kHighPassTypes[slope] : kLowPassTypes[slope];
        m_qValue = familyQ(m_curver);
        return;
    }
    m_curve = m_normalType == 0 ? EQCurveType_Peaking : m_normalType == 1 ? EQCurveType_LowShelf
                                                                      : EQCurveType_HighShelf;
}

EQPointValue GraphicsEQPoint::mPointValue() const
{
    EQPointValue value;
    value.type = quint8(m_normalType);
    value.frequency = mX();
    value.gain = mY();
    value.q = m_qValue;
    return value;
}

// Carries neither gain nor Q; the receiver gets the Q back from the family.
EQPointValueSlope GraphicsEQPoint::mSlopeValue() const
{
    EQPointValueSlope value;
    value.frequency = mX();
    value.slope = quint8(m_slope);
    value.family = quint8(m_curver);
    return value;
}

// Needs a current holder; callers test m_currentState first.
bool GraphicsEQPoint::mHolderTakesPointValue() const
{
    return m_currentState->mDetectValueType() == StateValueType_EQPointValue;
}

// The holder's own echo back into this point is cut while it is written, so
// one change recomputes the curve and emits the point's signals once.
void GraphicsEQPoint::mWriteHolder()
{
    if (!m_currentState)
        return;
    // Reconnect only what was connected. While mChangeState announces a new holder the connection
    // does not exist yet; a listener editing the point then would otherwise cause a second one
    // when mChangeState connects.
    const bool wasConnected = disconnect(m_holderConnection);
    if (mHolderTakesPointValue())
        m_currentState->mSetValue(mPointValue());
    else
        m_currentState->mSetValue(mSlopeValue());
    if (wasConnected)
        mConnectHolder();
}

void GraphicsEQPoint::mConnectHolder()
{
    if (mHolderTakesPointValue())
        m_holderConnection = connect(m_currentState, qOverload<EQPointValue>(&ZrStateValue::mValueChanged), this,
                                    qOverload<EQPointValue>(&GraphicsEQPoint::mShowHolderValue));
    else
        m_holderConnection = connect(m_currentState, qOverload<EQPointValueSlope>(&ZrStateValue::mValueChanged),
                                    this, qOverload<EQPointValueSlope>(&GraphicsEQPoint::mShowHolderValue));
}

// A value from the holder is the channel's as it stands (a scene file's, the
// device's): the point shows it whole, beyond its range or under the lock,
// and never writes it back. The range and the lock govern only the user's
// moves and edits.
void GraphicsEQPoint::mShowHolderValue(EQPointValue value)
{
    m_xValue = value.frequency;
    m_yValue = value.gain;
    m_qValue = value.q;
    m_normalType = value.type;
    mDeriveCurveType();
    mRedraw(true);
}

void GraphicsEQPoint::mShowHolderValue(EQPointValueSlope value)
{
    // The gain is not part of this value, so m_yValue stays as it was.
    m_xValue = value.frequency;
    m_slope = value.slope;
    m_curver = value.family;
    mDeriveCurveType();
    mRedraw(true);
}

void GraphicsEQPoint::mPointChanged(bool bEmit)
{
    // Derived first because a pass filter's Q may change here, and the holder and the signals must
    // carry the new one. Listeners then find the holder already written.
    mDeriveCurveType();
    mWriteHolder();
    mRedraw(bEmit);
}

void GraphicsEQPoint::mRedraw(bool bEmit)
{
    // Only queues the curve, so several changes in one event-loop turn cost one recompute. With a
    // panel of another class this step is skipped.
    if (auto* panel = qobject_cast<EQPanel*>(m_panel))
        panel->mCurveChanged(m_set);
    if (bEmit)
        mEmitValueSignals();
}

void GraphicsEQPoint::mEmitValueSignals()
{
    // The whole set goes out whichever field changed, so listeners also get values that did not
    // move.
    emit mValueChanged(mY(), mX(), m_qValue);
    emit mValueChangedQ(m_qValue);
    emit mValueChangedGain(mY());
    emit mValueChangedFreq(mX());
    emit mValueChanged(mPointValue());
    emit mValueChanged(mSlopeValue());
    emit mValueChangedType(m_curver);
    emit mValueChangedSlopType(m_curve);
}

const float* GraphicsEQPoint::mPlacedResponse(int c)
{
    // Null stands for a flat response, which callers must handle: a high-pass at 19.7 Hz or below,
    // or a low-pass at 20600 Hz or above.
    if (eqPassFilterIsOff(m_curve, mX()))
        return nullptr;
    return m_currentShape->mPlaced(m_curve, mY(), m_qValue, c);
}

void GraphicsEQPoint::mSetX(float x, bool bUpdate, bool bEmit, bool bNoAdjust)
{
    if (!m_freqLocked)
        CoordinatePointMoveable::mSetX(x, bUpdate, bEmit, bNoAdjust);
}

bool GraphicsEQPoint::mContains(const QPointF& pos) const
{
    // geometry() is in the parent's coordinates, so pos must be too.
    return m_pointEnabled && geometry().contains(QPoint(int(pos.x()), int(pos.y())));
}

QPointF GraphicsEQPoint::mCenter() const
{
    const QRect g = geometry();
    // Integer halves keep the centre on a whole pixel: left 100 and width 15 give 107.
    return QPointF(g.left() + g.width() / 2, g.top() + g.height() / 2);
}

void GraphicsEQPoint::mSetChecked(bool checked)
{
    if (checked == m_checkedFlag)
        return;
    m_checkedFlag = checked;
    emit mChecked(checked);
}

void GraphicsEQPoint::mSetPointEnabled(bool enabled)
{
    m_pointEnabled = enabled;
    setVisible(enabled);
}

void GraphicsEQPoint::mSetPassType(int passType)
{
    m_pass = passType;
    mPointChanged(true);
}

void GraphicsEQPoint::mAddStateValue(const EQPointValue& value)
{
    auto* holder = new ZrStateValue(this);
    holder->mSetValue(value);
    m_stateValues.append(holder);
}

void GraphicsEQPoint::mAddStateValue(const EQPointValueSlope& value)
{
    auto* holder = new ZrStateValue(this);
    holder->mSetValue(value);
    m_stateValues.append(holder);
}

// Shows holder n: its value is taken as it stands, drawn and announced,
// and not written back.
void GraphicsEQPoint::mChangeState(int n)
{
    if (m_currentState) {
        disconnect(m_holderConnection);
        m_currentState = nullptr;
    }
    // An index out of range yields null: the point then has no holder and later edits stay in its
    // own fields.
    m_currentState = m_stateValues.value(n);
    // One shape per holder, so returning to a channel whose type, gain and Q are unchanged needs
    // no new sampling.
    m_currentShape = &m_shapes[m_currentState];
    if (!m_currentState)
        return;
    if (mHolderTakesPointValue())
        mShowHolderValue(*m_currentState->mToEQPointValue());
    else
        mShowHolderValue(*m_currentState->mToEQPointValueSlope());
    mConnectHolder();
}

void GraphicsEQPoint::mSetSlopType(SlopeType type, bool bTouchPoint)
{
    if (type == m_slope)
        return;
    // Without bTouchPoint the curve type, holder and graph keep the old slope until the next
    // change.
    m_slope = type;
    if (bTouchPoint)
        mPointChanged(true);
}

void GraphicsEQPoint::mSetSlopType(SlopeType type)
{
    mSetSlopType(type, true);
}

void GraphicsEQPoint::mSetNormalPointType(NormalEQPointType type)
{
    m_normalType = type;
    mPointChanged(true);
}

void GraphicsEQPoint::mSetCurverType(int nType)
{
    m_curver = nType;
    // Also applies to a point that is not a pass filter, where mDeriveCurveType would leave Q
    // alone.
    m_qValue = familyQ(nType);
    mPointChanged(true);
}

void GraphicsEQPoint::mSetQValue(float fValue)
{
    // The lock freezes Q along with the frequency; gain stays editable.
    if (m_freqLocked)
        return;
    // On a pass filter this does not last: a Linkwitz filter given Q 2 is back at 0.64 once
    // mPointChanged derives the curve type.
    m_qValue = fValue;
    mPointChanged(true);
}

void GraphicsEQPoint::mSetXValue(float fValue)
{
    if (m_freqLocked || fValue == m_xValue)
        return;
    m_xValue = fValue;
    mPointChanged(true);
}

void GraphicsEQPoint::mSetYValue(float fValue)
{
    if (fValue == m_yValue)
        return;
    m_yValue = fValue;
    mPointChanged(true);
}

void GraphicsEQPoint::mSetEQPointValue(EQPointValue nValue)
{
    // Under the lock only the gain and type of the new value are taken.
    if (!m_freqLocked) {
        m_xValue = nValue.frequency;
        m_qValue = nValue.q;
    }
    m_yValue = nValue.gain;
    m_normalType = nValue.type;
    mPointChanged(true);
}

void GraphicsEQPoint::mSetEQPointValue(EQPointValueSlope nValue)
{
    m_xValue = mClampX(nValue.frequency);
    m_slope = nValue.slope;
    m_curver = nValue.family;
    mPointChanged(true);
}

void GraphicsEQPoint::mousePressEvent(QMouseEvent* event)
{
    emit mousePressed();
    // A label without interactive text ignores the press, so Qt passes it on to the parent widget.
    QLabel::mousePressEvent(event);
}

#include "controls/eqgraph/EQPanel.h"

#include "controls/eqgraph/CoordinatePoint.h"
#include "controls/eqgraph/CoordinateSerialCurve.h"
#include "controls/eqgraph/CoordinateSerialGraphicsPoint.h"
#include "controls/eqgraph/EQResponse.h"
#include "controls/eqgraph/GraphicsEQPoint.h"
#include "controls/eqgraph/ZrTwoWayRegulator.h"
#include "controls/widgets/RadioUSerData.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <array>
#include <cmath>

namespace {

// Whole pixels, halves rounded upward.
QPointF roundedPos(const QPointF& pos)
{
    return QPointF(std::floor(pos.x() + 0.5), std::floor(pos.y() + 0.5));
}

} // namespace

EQPanel::EQPanel(QWidget* parent) : ZrWidget(parent), mQHandles(new ZrTwoWayRegulator(this))
{
    mQHandles->mSetPosRange(120);
    mQHandles->mSetValueRange(0.4, 20);
    mQHandles->mSetVisible(false);
}

EQPanel::~EQPanel()
{
    qDeleteAll(mSeries);
    qDeleteAll(mSamples);
}

void EQPanel::mAddEQPoints(const QVector<GraphicsEQPointSetup>& setups, const QString& name)
{
    auto* set = new CoordinateSerialGraphicsPoint(&mFreqAxis, &mGainAxisMember, name);
    for (const GraphicsEQPointSetup& setup : setups)
        set->mPoints.append(mCreatePoint(setup));
    mSeries.append(set);
    mSets.append(set);
}

GraphicsEQPoint* EQPanel::mCreatePoint(const GraphicsEQPointSetup& setup)
{
    auto* point = new GraphicsEQPoint(this);
    connect(point, &GraphicsEQPoint::mChecked, this, &EQPanel::mDealEQPointChecked);
    // Taken as given: the range is set last and does not clamp the record.
    point->CoordinatePoint::mSetX(setup.frequency, false, false, true);
    point->CoordinatePoint::mSetY(setup.gain, false, false, true);
    point->mSetCurveType(setup.curveType);
    point->mSetQ(setup.q);
    point->setText(setup.label);
    point->setAlignment(Qt::AlignCenter);
    point->setObjectName(setup.objectName);
    point->setGeometry(0, 0, int(std::lround(setup.width)), int(std::lround(setup.height)));
    point->mSetRange(setup.range);
    return point;
}

void EQPanel::mCreateCurves()
{
    for (CoordinateSerialGraphicsPoint* set : qAsConst(mSets)) {
        auto* curve = new CoordinateSerialCurve(&mFreqAxis, &mGainAxisMember, set->mName());
        mSeries.append(curve);
        mCurveList.append(curve);
    }
    const float step = mFreqAxis.mLength() / 511;
    for (CoordinateSerialCurve* curve : qAsConst(mCurveList)) {
        for (int j = 0; j < kEQCurveSamples; ++j) {
            auto* sample = new CoordinatePoint(mFreqAxis.mLengthToValue(j * step), 0.0f);
            mSamples.append(sample);
            curve->mPoints.append(sample);
        }
    }
}

void EQPanel::mUpdateAxisLengths()
{
    mFreqAxis.mSetHorizontal(true);
    mFreqAxis.mSetLength(float(width() - mLeft - mRight));
    mGainAxisMember.mSetHorizontal(false);
    mGainAxisMember.mSetLength(float(height() - mTop - mBottom));
}

void EQPanel::mLayoutAxes()
{
    const QPointF gainOrigin(mLeft, mTop + double(mGainAxisMember.mLength()));
    mGainAxisMember.mSetOrigin(gainOrigin);
    mGainAxisMember.mSetCrossValue(mCrossGain);
    mFreqAxis.mSetCrossValue(mCrossFrequency);
    mFreqAxis.mSetOrigin(QPointF(gainOrigin.x() - mFreqAxis.mValueToLength(mCrossFrequency),
                                 gainOrigin.y() - mGainAxisMember.mValueToLength(mCrossGain)));
}

// The channel curve is the plain dB sum of the enabled points of its set.
void EQPanel::mUpdateChannelCurve(int index)
{
    if (index < 0 || index >= mSets.size() || index >= mCurveList.size())
        return;
    CoordinateSerialGraphicsPoint* set = mSets[index];
    if (!set->mIsCurveEnabled())
        return;
    CoordinateSerialCurve* curve = mCurveList[index];
    std::array<float, kEQCurveSamples> sum{};
    std::array<float, kEQCurveSamples> row;
    for (int i = 0; i < set->mCount(); ++i) {
        GraphicsEQPoint* point = set->mPoint(i);
        if (!point->mIsPointEnabled())
            continue;
        point->mResponse(row.data(), curve->mNearestIndex(point->mX()));
        for (int j = 0; j < kEQCurveSamples; ++j)
            sum[j] += row[j];
    }
    for (int j = 0; j < kEQCurveSamples && j < curve->mPoints.size(); ++j)
        curve->mPoints[j]->mSetY(sum[j], false, false, true);
}

void EQPanel::mUpdateAllCurves()
{
    for (int i = 0; i < mSets.size(); ++i)
        mUpdateChannelCurve(i);
}

void EQPanel::mSetCurveColor(int index, const QColor& color)
{
    if (index >= 0 && index < mCurveList.size())
        mCurveList[index]->mSetLineColor(color);
}

void EQPanel::mSetAxisColor(const QColor& color)
{
    mFreqAxis.mSetColor(color);
    mGainAxisMember.mSetColor(color);
}

CoordinatePointMoveable* EQPanel::mPointAt(const QPointF& pos) const
{
    for (int i = mSeries.size() - 1; i >= 0; --i) {
        if (mSeries[i]->mIsLocked())
            continue;
        if (CoordinatePointMoveable* point = mSeries[i]->mHitTest(pos))
            return point;
    }
    return nullptr;
}

void EQPanel::mShowQHandles(GraphicsEQPoint* point)
{
    mQHandles->mAttachPoint(point);
    mQHandles->mSetVisible(true);
}

void EQPanel::mDealEQPointChecked(bool bChcked)
{
    if (!bChcked)
        return;
    if (mCheckedPoint)
        mCheckedPoint->mSetChecked(false);
    mCheckedPoint = qobject_cast<GraphicsEQPoint*>(sender());
    if (mCheckedPoint)
        mShowQHandles(mCheckedPoint);
}

void EQPanel::mousePressEvent(QMouseEvent* event)
{
    ZrWidget::mousePressEvent(event);
    setMouseTracking(true);
    const QPointF pos = roundedPos(event->localPos());
    mDragged = mPointAt(pos);
    if (!mDragged)
        return;
    auto* point = dynamic_cast<GraphicsEQPoint*>(mDragged);
    if (point && point->mPassType() != EQPointPassType_HighPass && point->mPassType() != EQPointPassType_LowPass)
        mShowQHandles(point);
    mPressPos = pos;
    const QPointF centre = mDragged->mCenter();
    mPressOffsetX = float(pos.x() - centre.x());
    mPressOffsetY = float(pos.y() - centre.y());
}

void EQPanel::mouseMoveEvent(QMouseEvent* event)
{
    ZrWidget::mouseMoveEvent(event);
    if (!hasMouseTracking() || !mDragged)
        return;
    const QPointF pos = roundedPos(event->localPos());
    const int cx = int(pos.x() - mPressOffsetX);
    const int cy = int(pos.y() - mPressOffsetY);
    const float frequency = mFreqAxis.mPosToValue(float(cx));
    const float gain = mGainAxisMember.mPosToValue(float(cy));
    mDragged->mSetX(frequency, true, true, false);
    mDragged->mSetY(gain, true, true, false);
}

void EQPanel::mouseReleaseEvent(QMouseEvent* event)
{
    ZrWidget::mouseReleaseEvent(event);
    setMouseTracking(false);
}

void EQPanel::paintEvent(QPaintEvent* event)
{
    {
        QPainter background(this);
        QStyleOption option;
        option.initFrom(this);
        option.rect = rect();
        style()->drawPrimitive(QStyle::PE_Widget, &option, &background, this);
    }
    QWidget::paintEvent(event);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    mFreqAxis.mDrawLabels(&painter);
    mGainAxisMember.mDrawLabels(&painter);
    mFreqAxis.mDrawGrid(mGainAxisMember.mLength(), &painter);
    mGainAxisMember.mDrawGrid(mFreqAxis.mLength(), &painter);
    painter.setClipRect(QRect(int(mFreqAxis.mOrigin().x()),
                              int(mGainAxisMember.mOrigin().y() - mGainAxisMember.mLength()),
                              int(mFreqAxis.mLength()), int(mGainAxisMember.mLength())));
    for (CoordinateSerial* serial : qAsConst(mSeries))
        serial->mDraw(&painter);
}

void EQPanel::resizeEvent(QResizeEvent* event)
{
    ZrWidget::resizeEvent(event);
    mScaleMargins();
    mUpdateAxisLengths();
    mLayoutAxes();
    mFreqAxis.mUpdateTickLengths();
    mGainAxisMember.mUpdateTickLengths();
    update();
}

// Margins keep their proportion to the size the parent first recorded.
void EQPanel::mScaleMargins()
{
    const RadioUSerData* record = RadioUSerData::mFind(this);
    if (!record || !mIsScalingOn() || record->originalSize.width() <= 0 || record->originalSize.height() <= 0)
        return;
    const double sx = double(width()) / record->originalSize.width();
    const double sy = double(height()) / record->originalSize.height();
    mLeft = int(std::rint(kBaseLeft * sx));
    mRight = int(std::rint(kBaseRight * sx));
    mTop = int(std::rint(kBaseTop * sy));
    mBottom = int(std::rint(kBaseBottom * sy));
}

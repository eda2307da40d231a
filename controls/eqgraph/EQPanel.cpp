/*
 * Shows sets of EQ points with one response curve per set, and lets the mouse drag the points.
 * Sets are added first, then mCreateCurves makes a curve for each, paired with its set by index. A
 * drag turns pixels into axis values and writes them to the point; mCurveChanged marks a curve
 * stale, and a queued call or the next paint recomputes it. Resizing changes only margins and
 * axes, since the samples hold frequencies and are mapped to pixels when drawn.
 */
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
#include <QVarLengthArray>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Whole pixels, halves rounded upward.
QPointF roundedPos(const QPointF& pos)
{
    return QPointF(std::floor(pos.x() + 0.5), std::floor(pos.y() + 0.5));
}

bool isAscending(const std::vector<float>& values)
{
    for (size_t i = 1; i < values.size(); ++i) {
        // Written as a negated comparison so that a NaN also counts as out of order.
        if (!(values[i - 1] <= values[i]))
            return false;
    }
    return true;
}

// The rule of CoordinateSerial::mNearestIndex on ascending samples: the first
// sample at or above x closes the first pair that brackets x.
int nearestAscendingIndex(const std::vector<float>& samples, float x)
{
    const int count = int(samples.size());
    if (count < 2)
        return 0;
    // The search starts at the second sample so that a sample before the hit always exists. In 20,
    // 40, 80 a frequency of 50 finds 80 and returns index 1; 60 is equally far from both and
    // returns 2.
    const auto upper = std::lower_bound(samples.begin() + 1, samples.end(), x);
    if (upper == samples.end())
        return x > samples.back() ? count - 1 : 0;
    const int i = int(upper - samples.begin()) - 1;
    const float lo = samples[i];
    const float hi = samples[i + 1];
    // Reached by an x below the first sample and by NaN; both take index 0, as the scan does.
    if (!(lo <= x))
        return 0;
    return (hi - x <= x - lo) ? i + 1 : i;
}

} // namespace

EQPanel::EQPanel(QWidget* parent) : ZrWidget(parent), m_qHandles(new ZrTwoWayRegulator(this))
{
    m_qHandles->mSetPosRange(120);
    m_qHandles->mSetValueRange(0.4, 20);
    m_qHandles->mSetVisible(false);
}

EQPanel::~EQPanel() = default;

void EQPanel::mAddEQPoints(const QVector<GraphicsEQPointSetup>& setups, const QString& name)
{
    auto set = std::make_unique<CoordinateSerialGraphicsPoint>(&m_freqAxis, &m_gainAxisMember, name);
    for (const GraphicsEQPointSetup& setup : setups)
        set->m_points.append(mCreatePoint(setup));
    // m_series owns the set and m_sets only points to it. The pointer is taken before the move,
    // which empties the local one.
    m_sets.append(set.get());
    m_series.push_back(std::move(set));
}

GraphicsEQPoint* EQPanel::mCreatePoint(const GraphicsEQPointSetup& setup)
{
    auto* point = new GraphicsEQPoint(this, &m_waitingLabels);
    connect(point, &GraphicsEQPoint::mChecked, this, &EQPanel::mDealEQPointChecked);
    // Taken as given: the range is set last and does not clamp the record.
    point->CoordinatePoint::mSetX(setup.frequency, false, false, true);
    // The qualified call goes past the clamping override, which would work with a range that this
    // record has not set yet.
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

// The axes need their ticks and lengths before this runs. Curves follow the sets in m_series and
// so are drawn after them.
void EQPanel::mCreateCurves()
{
    for (CoordinateSerialGraphicsPoint* set : qAsConst(m_sets)) {
        auto curve = std::make_unique<CoordinateSerialCurve>(&m_freqAxis, &m_gainAxisMember, set->mName());
        m_curveList.append(curve.get());
        m_series.push_back(std::move(curve));
    }
    // 511 gaps put sample 511 on the far end of the axis. The samples are evenly spaced in pixels,
    // not in frequency.
    const float step = m_freqAxis.mLength() / 511;
    m_sampleFrequencies.resize(kEQCurveSamples);
    for (int j = 0; j < kEQCurveSamples; ++j)
        m_sampleFrequencies[j] = m_freqAxis.mLengthToValue(j * step);
    m_samplesAscending = isAscending(m_sampleFrequencies);
    for (CoordinateSerialCurve* curve : qAsConst(m_curveList)) {
        for (float frequency : m_sampleFrequencies) {
            m_samples.emplace_back(frequency, 0.0f);
            // The curve keeps the address of the element, so m_samples must be a container that
            // does not move its elements as it grows.
            curve->m_points.append(&m_samples.back());
        }
    }
    // One flag per curve. Until this runs the list has no entry for a new curve, and mCurveChanged
    // merely asks for a repaint.
    m_staleCurves.assign(m_curveList.size(), false);
}

void EQPanel::mUpdateAxisLengths()
{
    m_freqAxis.mSetHorizontal(true);
    m_freqAxis.mSetLength(float(width() - m_left - m_right));
    m_gainAxisMember.mSetHorizontal(false);
    m_gainAxisMember.mSetLength(float(height() - m_top - m_bottom));
}

void EQPanel::mLayoutAxes()
{
    // The gain axis starts at the bottom left of the plot, because gain grows upward from its
    // origin.
    const QPointF gainOrigin(m_left, m_top + double(m_gainAxisMember.mLength()));
    m_gainAxisMember.mSetOrigin(gainOrigin);
    m_gainAxisMember.mSetCrossValue(m_crossGain);
    m_freqAxis.mSetCrossValue(m_crossFrequency);
    // Shifts the frequency axis so that the two cross values meet. A cross value on an axis's
    // first tick shifts by 0.
    m_freqAxis.mSetOrigin(QPointF(gainOrigin.x() - m_freqAxis.mValueToLength(m_crossFrequency),
                                 gainOrigin.y() - m_gainAxisMember.mValueToLength(m_crossGain)));
}

// The channel curve is the plain dB sum of the enabled points of its set.
void EQPanel::mUpdateChannelCurve(int index)
{
    if (index < 0 || index >= m_sets.size() || index >= m_curveList.size())
        return;
    m_staleCurves[index] = false;
    CoordinateSerialGraphicsPoint* set = m_sets[index];
    // A disabled curve keeps its earlier samples.
    if (!set->mIsCurveEnabled())
        return;
    CoordinateSerialCurve* curve = m_curveList[index];
    QVarLengthArray<const float*, 40> responses;
    for (int i = 0; i < set->mCount(); ++i) {
        GraphicsEQPoint* point = set->mPoint(i);
        if (!point->mIsPointEnabled())
            continue;
        // A point whose response is null adds nothing. The pointers are only borrowed and must
        // stay valid until the sum below is done.
        if (const float* response = point->mPlacedResponse(mCurveIndex(curve, point->mX())))
            responses.append(response);
    }
    // Left uninitialised, so sumPlacedResponses has to fill every element, even for an empty list
    // of responses.
    std::array<float, kEQCurveSamples> sum;
    sumPlacedResponses(responses.constData(), responses.size(), sum.data());
    const QList<CoordinatePoint*>& samples = curve->m_points;
    for (int j = 0; j < kEQCurveSamples && j < samples.size(); ++j)
        samples[j]->mStoreY(sum[j]);
}

// Every curve has the samples of m_sampleFrequencies, which climb with the
// axis's ticks, so a binary search finds the index the curve's scan would.
int EQPanel::mCurveIndex(const CoordinateSerialCurve* curve, float frequency) const
{
    if (!m_samplesAscending)
        return curve->mNearestIndex(frequency);
    return nearestAscendingIndex(m_sampleFrequencies, frequency);
}

// Gathers bursts of changes: if a drag step reports both a new x and a new y, the curve is marked
// twice but only one recomputation is queued.
void EQPanel::mCurveChanged(int index)
{
    update();
    if (index < 0 || index >= int(m_staleCurves.size()))
        return;
    m_staleCurves[index] = true;
    if (m_staleCurvesQueued)
        return;
    m_staleCurvesQueued = true;
    // With the panel as context, Qt drops the queued call if the panel is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the work, so a change reported during the update queues another call.
            m_staleCurvesQueued = false;
            mUpdateStaleCurves();
        },
        Qt::QueuedConnection);
}

void EQPanel::mUpdateStaleCurves()
{
    for (int i = 0; i < int(m_staleCurves.size()); ++i) {
        if (m_staleCurves[i])
            mUpdateChannelCurve(i);
    }
}

void EQPanel::mUpdateAllCurves()
{
    for (int i = 0; i < m_sets.size(); ++i)
        mUpdateChannelCurve(i);
}

void EQPanel::mSetCurveColor(int index, const QColor& color)
{
    if (index >= 0 && index < m_curveList.size())
        m_curveList[index]->mSetLineColor(color);
}

void EQPanel::mSetAxisColor(const QColor& color)
{
    m_freqAxis.mSetColor(color);
    m_gainAxisMember.mSetColor(color);
}

CoordinatePointMoveable* EQPanel::mPointAt(const QPointF& pos) const
{
    // Searches against the drawing order, so that of overlapping points the one drawn last is
    // picked. Locked series cannot be grabbed.
    for (int i = int(m_series.size()) - 1; i >= 0; --i) {
        if (m_series[i]->mIsLocked())
            continue;
        if (CoordinatePointMoveable* point = m_series[i]->mHitTest(pos))
            return point;
    }
    return nullptr;
}

void EQPanel::mShowQHandles(GraphicsEQPoint* point)
{
    m_qHandles->mAttachPoint(point);
    m_qHandles->mSetVisible(true);
}

void EQPanel::mDealEQPointChecked(bool bChcked)
{
    if (!bChcked)
        return;
    // Unchecking the previous point may come back into this slot with false, which the first test
    // ends at once.
    if (m_checkedPoint)
        m_checkedPoint->mSetChecked(false);
    // sender() is only set while a signal is being delivered; called directly, this slot would
    // leave no point checked.
    m_checkedPoint = qobject_cast<GraphicsEQPoint*>(sender());
    if (m_checkedPoint)
        mShowQHandles(m_checkedPoint);
}

void EQPanel::mousePressEvent(QMouseEvent* event)
{
    ZrWidget::mousePressEvent(event);
    // Tracking doubles as the sign of a drag in progress: mouseMoveEvent ignores moves without it,
    // and the release turns it off.
    setMouseTracking(true);
    const QPointF pos = roundedPos(event->localPos());
    m_dragged = mPointAt(pos);
    if (!m_dragged)
        return;
    auto* point = dynamic_cast<GraphicsEQPoint*>(m_dragged);
    // High-pass and low-pass points can be dragged but do not bring up the Q handles.
    if (point && point->mPassType() != EQPointPassType_HighPass && point->mPassType() != EQPointPassType_LowPass)
        mShowQHandles(point);
    m_pressPos = pos;
    const QPointF centre = m_dragged->mCenter();
    // Keeps the grip where it was taken. With the centre at (100, 80) and a press at (103, 78) the
    // offset is (3, -2), so a move to (113, 78) puts the centre at (110, 80).
    m_pressOffsetX = float(pos.x() - centre.x());
    m_pressOffsetY = float(pos.y() - centre.y());
}

void EQPanel::mouseMoveEvent(QMouseEvent* event)
{
    ZrWidget::mouseMoveEvent(event);
    if (!hasMouseTracking() || !m_dragged)
        return;
    const QPointF pos = roundedPos(event->localPos());
    const int cx = int(pos.x() - m_pressOffsetX);
    const int cy = int(pos.y() - m_pressOffsetY);
    // Beyond the plot the axis returns its end value; the point then applies its own range in
    // mSetX and mSetY.
    const float frequency = m_freqAxis.mPosToValue(float(cx));
    const float gain = m_gainAxisMember.mPosToValue(float(cy));
    m_dragged->mSetX(frequency, true, true, false);
    m_dragged->mSetY(gain, true, true, false);
}

void EQPanel::mouseReleaseEvent(QMouseEvent* event)
{
    ZrWidget::mouseReleaseEvent(event);
    // m_dragged keeps its value after the release; it is the cleared tracking that ends the drag.
    setMouseTracking(false);
}

// Polished before its children: the labels of shown sets join it just in
// time to be polished and shown with it, in the order they were made.
bool EQPanel::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        mJoinShownLabels();
    return ZrWidget::event(event);
}

void EQPanel::mJoinShownLabels()
{
    for (CoordinateSerialGraphicsPoint* set : qAsConst(m_sets)) {
        if (!set->mIsVisible())
            continue;
        // Runs at every paint as well as at polish, so mJoinPanel has to accept a label that has
        // already joined.
        for (int i = 0; i < set->mCount(); ++i)
            set->mPoint(i)->mJoinPanel();
    }
}

void EQPanel::paintEvent(QPaintEvent* event)
{
    mUpdateStaleCurves(); // a paint may come before the queued update
    mJoinShownLabels();   // a set shown after the panel was polished
    {
        // The inner block ends this painter before the next begins, as a widget takes only one
        // active painter at a time.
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
    m_freqAxis.mDrawLabels(&painter);
    m_gainAxisMember.mDrawLabels(&painter);
    m_freqAxis.mDrawGrid(m_gainAxisMember.mLength(), &painter);
    m_gainAxisMember.mDrawGrid(m_freqAxis.mLength(), &painter);
    // Set after the axes are drawn, so the labels in the margins stay whole while curve parts
    // beyond the plot are cut off.
    painter.setClipRect(QRect(int(m_freqAxis.mOrigin().x()),
                              int(m_gainAxisMember.mOrigin().y() - m_gainAxisMember.mLength()),
                              int(m_freqAxis.mLength()), int(m_gainAxisMember.mLength())));
    // Drawing a point set moves and shows or hides its label widgets rather than painting on the
    // panel.
    for (const auto& serial : m_series)
        serial->mDraw(&painter);
}

void EQPanel::resizeEvent(QResizeEvent* event)
{
    ZrWidget::resizeEvent(event);
    // Margins come first because the axis lengths subtract them; the tick segments in turn are
    // rescaled from the new lengths.
    mScaleMargins();
    mUpdateAxisLengths();
    mLayoutAxes();
    m_freqAxis.mUpdateTickLengths();
    m_gainAxisMember.mUpdateTickLengths();
    update();
}

// Margins keep their proportion to the size the parent first recorded.
void EQPanel::mScaleMargins()
{
    const RadioUSerData* record = RadioUSerData::mFind(this);
    // Without a usable record, or with scaling off, the margins stay as they are.
    if (!record || !mIsScalingOn() || record->originalSize.width() <= 0 || record->originalSize.height() <= 0)
        return;
    const double sx = double(width()) / record->originalSize.width();
    const double sy = double(height()) / record->originalSize.height();
    // Scales from the base constant, not from the current margin, so rounding does not build up
    // over many resizes. At 600 pixels from an original 400, a base margin of 30 becomes 45.
    m_left = int(std::rint(kBaseLeft * sx));
    m_right = int(std::rint(kBaseRight * sx));
    m_top = int(std::rint(kBaseTop * sy));
    m_bottom = int(std::rint(kBaseBottom * sy));
}

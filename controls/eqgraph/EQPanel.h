#pragma once

#include "controls/eqgraph/Axis.h"
#include "controls/eqgraph/GraphicsEQPointSetup.h"
#include "controls/widgets/ZrWidget.h"

#include "controls/eqgraph/CoordinatePoint.h"
#include "controls/eqgraph/CoordinateSerial.h"

#include <QList>
#include <QVector>

#include <deque>
#include <memory>
#include <vector>

class CoordinatePointMoveable;
class CoordinateSerialCurve;
class CoordinateSerialGraphicsPoint;
class GraphicsEQPoint;
class ZrTwoWayRegulator;

// The EQ graph: a frequency and a gain axis inside margins that scale with
// the window, point sets of draggable EQ points, one summed response curve
// per set and the Q handles of the selected band.
class EQPanel : public ZrWidget
{
    Q_OBJECT
    Q_PROPERTY(int AlignMarginLeft READ mAlignMarginLeft WRITE mSetAlignMarginLeft)
    Q_PROPERTY(int AlignMarginRight READ mAlignMarginRight WRITE mSetAlignMarginRight)
    Q_PROPERTY(int AlignMarginTop READ mAlignMarginTop WRITE mSetAlignMarginTop)
    Q_PROPERTY(int AlignMarginBottom READ mAlignMarginBottom WRITE mSetAlignMarginBottom)

public:
    explicit EQPanel(QWidget* parent = nullptr);
    ~EQPanel() override;

    void mAddEQPoints(const QVector<GraphicsEQPointSetup>& setups, const QString& name);
    void mCreateCurves();
    void mUpdateAxisLengths();
    void mLayoutAxes();
    void mUpdateChannelCurve(int index);
    void mUpdateAllCurves();
    // A point of set `index` changed: its curve is recomputed once for all
    // the changes of this event-loop turn (a channel switch changes every
    // point), when control returns to the event loop and at the latest
    // before the next paint.
    void mCurveChanged(int index);
    void mSetCurveColor(int index, const QColor& color);
    void mSetAxisColor(const QColor& color);
    CoordinatePointMoveable* mPointAt(const QPointF& pos) const;

    void mSetCrossGain(float gain) { m_crossGain = gain; }
    void mSetCrossFrequency(float frequency) { m_crossFrequency = frequency; }
    Axis& mFrequencyAxis() { return m_freqAxis; }
    Axis& mGainAxis() { return m_gainAxisMember; }
    const QList<CoordinateSerialGraphicsPoint*>& mPointSets() const { return m_sets; }
    const QList<CoordinateSerialCurve*>& mCurves() const { return m_curveList; }
    ZrTwoWayRegulator* mRegulator() const { return m_qHandles; }
    QMargins mMargins() const { return QMargins(m_left, m_top, m_right, m_bottom); }

    int mAlignMarginLeft() const { return m_alignLeft; }
    void mSetAlignMarginLeft(int margin) { m_alignLeft = margin; }
    int mAlignMarginRight() const { return m_alignRight; }
    void mSetAlignMarginRight(int margin) { m_alignRight = margin; }
    int mAlignMarginTop() const { return m_alignTop; }
    void mSetAlignMarginTop(int margin) { m_alignTop = margin; }
    int mAlignMarginBottom() const { return m_alignBottom; }
    void mSetAlignMarginBottom(int margin) { m_alignBottom = margin; }

public slots:
    void mDealEQPointChecked(bool bChcked);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    GraphicsEQPoint* mCreatePoint(const GraphicsEQPointSetup& setup);
    void mJoinShownLabels();
    void mScaleMargins();
    void mShowQHandles(GraphicsEQPoint* point);
    void mUpdateStaleCurves();
    int mCurveIndex(const CoordinateSerialCurve* curve, float frequency) const;

    int m_alignLeft = 0;
    int m_alignRight = 0;
    int m_alignTop = 0;
    int m_alignBottom = 0;
    ZrTwoWayRegulator* m_qHandles;
    float m_crossGain = 0.0f;
    float m_crossFrequency = 0.0f;
    Axis m_freqAxis;
    Axis m_gainAxisMember;
    std::vector<std::unique_ptr<CoordinateSerial>> m_series;
    int m_left = 43, m_top = 10, m_bottom = 26, m_right = 5;
    static constexpr int kBaseLeft = 43, kBaseTop = 10, kBaseBottom = 26, kBaseRight = 5;
    QList<CoordinateSerialGraphicsPoint*> m_sets;
    QList<CoordinateSerialCurve*> m_curveList;
    std::deque<CoordinatePoint> m_samples; // in blocks, as a curve update writes them
    std::vector<float> m_sampleFrequencies; // the x of every curve's samples
    bool m_samplesAscending = false;
    std::vector<bool> m_staleCurves;
    bool m_staleCurvesQueued = false;
    CoordinatePointMoveable* m_dragged = nullptr;
    GraphicsEQPoint* m_checkedPoint = nullptr;
    float m_pressOffsetX = 0.0f;
    float m_pressOffsetY = 0.0f;
    QPointF m_pressPos;
    // Labels of sets not shown yet wait here, outside the window, so its
    // style sheet neither polishes nor restyles them (the main window hides
    // eight of its ten sets for good).
    QWidget m_waitingLabels;
};

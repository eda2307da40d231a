#pragma once

#include "controls/eqgraph/Axis.h"
#include "controls/eqgraph/GraphicsEQPointSetup.h"
#include "controls/widgets/ZrWidget.h"

#include <QList>
#include <QVector>

class CoordinatePoint;
class CoordinatePointMoveable;
class CoordinateSerial;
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
    void mSetCurveColor(int index, const QColor& color);
    void mSetAxisColor(const QColor& color);
    CoordinatePointMoveable* mPointAt(const QPointF& pos) const;

    void mSetCrossGain(float gain) { mCrossGain = gain; }
    void mSetCrossFrequency(float frequency) { mCrossFrequency = frequency; }
    Axis& mFrequencyAxis() { return mFreqAxis; }
    Axis& mGainAxis() { return mGainAxisMember; }
    const QList<CoordinateSerialGraphicsPoint*>& mPointSets() const { return mSets; }
    const QList<CoordinateSerialCurve*>& mCurves() const { return mCurveList; }
    ZrTwoWayRegulator* mRegulator() const { return mQHandles; }
    QMargins mMargins() const { return QMargins(mLeft, mTop, mRight, mBottom); }

    int mAlignMarginLeft() const { return mAlignLeft; }
    void mSetAlignMarginLeft(int margin) { mAlignLeft = margin; }
    int mAlignMarginRight() const { return mAlignRight; }
    void mSetAlignMarginRight(int margin) { mAlignRight = margin; }
    int mAlignMarginTop() const { return mAlignTop; }
    void mSetAlignMarginTop(int margin) { mAlignTop = margin; }
    int mAlignMarginBottom() const { return mAlignBottom; }
    void mSetAlignMarginBottom(int margin) { mAlignBottom = margin; }

public slots:
    void mDealEQPointChecked(bool bChcked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    GraphicsEQPoint* mCreatePoint(const GraphicsEQPointSetup& setup);
    void mScaleMargins();
    void mShowQHandles(GraphicsEQPoint* point);

    int mAlignLeft = 0;
    int mAlignRight = 0;
    int mAlignTop = 0;
    int mAlignBottom = 0;
    ZrTwoWayRegulator* mQHandles;
    float mCrossGain = 0.0f;
    float mCrossFrequency = 0.0f;
    Axis mFreqAxis;
    Axis mGainAxisMember;
    QList<CoordinateSerial*> mSeries;
    int mLeft = 43, mTop = 10, mBottom = 26, mRight = 5;
    static constexpr int kBaseLeft = 43, kBaseTop = 10, kBaseBottom = 26, kBaseRight = 5;
    QList<CoordinateSerialGraphicsPoint*> mSets;
    QList<CoordinateSerialCurve*> mCurveList;
    QList<CoordinatePoint*> mSamples;
    CoordinatePointMoveable* mDragged = nullptr;
    GraphicsEQPoint* mCheckedPoint = nullptr;
    float mPressOffsetX = 0.0f;
    float mPressOffsetY = 0.0f;
    QPointF mPressPos;
};

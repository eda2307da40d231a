#pragma once

#include <QWidget>

class RadioUSerData;

// Base of the window and its panels: children keep their fractions of this
// widget's size, recorded at its first resize, so a fixed designer layout scales.
class ZrWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ZrWidget(QWidget* parent = nullptr);

    bool mIsScalingOn() const { return m_scaling; }

    // Re-record every child (and every nested ZrWidget's children) from where
    // they stand now, so code-made moves survive the next resize.
    void mRecordChildGeometry();
    // The rectangle at the given fractions of the current size.
    void mRectFromRatios(QRect& rect, double xRatio, double yRatio, double widthRatio,
                         double heightRatio) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool mIsEmpty() const;
    void mRecordChild(QWidget* child, RadioUSerData* record) const;

    bool m_scaling = true;
};

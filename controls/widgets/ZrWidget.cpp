#include "controls/widgets/ZrWidget.h"

#include "controls/widgets/RadioUSerData.h"

#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace {

// floor(extent x ratio + 0.5) in extended precision: the halves that the
// designer layout produces (17.5 and the like) must round up, not fall short,
// and a child left of or above its parent's edge (the form has one at y = -1)
// must come back to its place at the reference size, not one pixel inside.
int scaled(long double extent, double ratio)
{
    return static_cast<int>(std::floor(extent * static_cast<long double>(ratio) + 0.5L));
}

QList<QWidget*> childWidgets(const QObject* parent)
{
    QList<QWidget*> widgets;
    for (QObject* child : parent->children()) {
        if (child->isWidgetType())
            widgets.append(static_cast<QWidget*>(child));
    }
    return widgets;
}

} // namespace

ZrWidget::ZrWidget(QWidget* parent)
    : QWidget(parent)
{
}

void ZrWidget::mRecordChildGeometry()
{
    if (mIsEmpty())
        return;
    for (QWidget* child : childWidgets(this)) {
        RadioUSerData* record = RadioUSerData::mFind(child);
        if (!record) {
            record = new RadioUSerData;
            RadioUSerData::mAttach(child, record);
        }
        mRecordChild(child, record);
        if (auto* nested = qobject_cast<ZrWidget*>(child))
            nested->mRecordChildGeometry();
    }
}

void ZrWidget::mRectFromRatios(QRect& rect, double xRatio, double yRatio, double widthRatio,
                               double heightRatio) const
{
    const long double w = width();
    const long double h = height();
    rect = QRect(scaled(w, xRatio), scaled(h, yRatio), scaled(w, widthRatio), scaled(h, heightRatio));
}

void ZrWidget::paintEvent(QPaintEvent* event)
{
    // Lets a style sheet paint background, border and border image on a plain subclass.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    option.rect = rect();
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

void ZrWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_scaling || mIsEmpty())
        return;
    for (QWidget* child : childWidgets(this)) {
        if (const RadioUSerData* record = RadioUSerData::mFind(child)) {
            QRect placed;
            mRectFromRatios(placed, record->xRatio, record->yRatio, record->widthRatio,
                            record->heightRatio);
            child->setGeometry(placed);
        } else {
            auto* fresh = new RadioUSerData;
            mRecordChild(child, fresh);
            RadioUSerData::mAttach(child, fresh);
        }
    }
}

// An empty widget has no proportions: its children keep their places and
// fractions until it has a size again.
bool ZrWidget::mIsEmpty() const
{
    return width() <= 0 || height() <= 0;
}

void ZrWidget::mRecordChild(QWidget* child, RadioUSerData* record) const
{
    const double w = width();
    const double h = height();
    const QRect g = child->geometry();
    record->xRatio = g.x() / w;
    record->yRatio = g.y() / h;
    record->widthRatio = g.width() / w;
    record->heightRatio = g.height() / h;
    record->originalSize = child->size();
    record->originalFont = child->font();
}

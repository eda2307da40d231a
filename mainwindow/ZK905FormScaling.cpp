#include "mainwindow/ZK905Form.h"

#include "ui_ZK905Form.h"

#include "controls/widgets/PropertyChangerItem.h"
#include "controls/widgets/RadioUSerData.h"
#include "controls/widgets/ZrFocusSwitchMatrix.h"

#include <QApplication>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QStyle>

namespace {

// Font and indicator sizes of the sheet at the reference height; each size is
// multiplied by the window's height factor on every resize. The formats are
// kept as they are: every widget of the form is styled by them.
struct ScaledRule
{
    const char* format;
    int sizes[5];
};

const ScaledRule ScaledRules[] = {
    {".textSize1 { font-size:%dpx; }", {12}},
    {".eqEditStyle { font-size:%dpx; }", {9}},
    {"#eqs_checkBox_lockfq::indicator { width:%dpx; height:%dpx; }", {37, 36}},
    {" QWidget {font-size:%dpx} #eqParam_label_eqpass {font-size: %dpx;} #title_label_text {font-size: %dpx;}"
     " #title_btn_disconnect {font-size: %dpx;} #title_btn_connect {font-size: %dpx;}",
     {14, 77, 16, 16, 16}},
    {" .chPN::indicator { width:%d; height:%dpx;}", {37, 26}},
    {" .chPos { font-size:%dpx}", {14}},
    {" .fontStyle1 { font-size:%dpx}", {12}},
    {" .scItemInput { font-size:%dpx}", {12}},
    {" QComboBox QAbstractItemView { font-size:%dpx}", {14}},
    {" .DelayUintRadioButtons::indicator { width:%dpx; height:%dpx}", {20, 20}},
    {" .chPos::drop-down { width:%dpx; height:%dpx;}", {20, 20}},
    {" QPushButton::menu-indicator { width:%dpx;height:%dpx;}", {20, 20}},
    {".deqBtn::indicator { width:%dpx;height:%dpx;}", {78, 22}},
    {".deqModeRBTN::indicator::indicator { width:%dpx;height:%dpx;}", {86, 22}},
    {".deqType::indicator::indicator { width:%dpx;height:%dpx;}", {32, 18}},
    {".titleSoundSource::indicator::indicator { width:%dpx;height:%dpx;}", {24, 24}},
};

constexpr int VisibleMargin = 50;

// The part of a widget that the window shows: its rectangle cut by every
// ancestor's and by the window's.
QRect partInView(const QWidget* widget, const QWidget* window)
{
    QRect part(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget* parent = widget->parentWidget(); parent != window; parent = parent->parentWidget())
        part &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
    return part & window->rect();
}

// Less than half of it in view is a sliver at best: nothing the user can
// see the focus on.
bool mostlyInView(const QWidget* widget, const QWidget* window)
{
    const QRect part = partInView(widget, window);
    return 2 * qint64(part.width()) * part.height() > qint64(widget->width()) * widget->height();
}

} // namespace

// Children follow their fractions (the base class); fonts and indicators
// follow the height alone, against the size at the first resize.
void ZK905Form::resizeEvent(QResizeEvent* event)
{
    ZrWidget::resizeEvent(event);
    RadioUSerData* reference = RadioUSerData::mFind(this);
    if (!reference) {
        reference = new RadioUSerData;
        reference->originalSize = size();
        RadioUSerData::mAttach(this, reference);
    }
    mApplyScaledStyleSheet(this, m_baseStyleSheet, double(event->size().height()) / reference->originalSize.height());
}

void ZK905Form::mApplyScaledStyleSheet(QWidget* window, const QString& formSheet, double factor)
{
    const QString sheet = formSheet + mScaledRules(factor);
    // A change of width alone gives the same sheet: restyling 240 widgets
    // for it would only cost time.
    if (sheet == window->styleSheet())
        return;
    // Qt restyles a shown window's whole tree twice when its sheet is
    // replaced (once from the window's children, once more from the window).
    // Taking the old sheet off first restyles it once without a sheet, which
    // is cheaper, and once with the new one: the same result for a quarter
    // less work at each step.
    window->setStyleSheet(QString());
    window->setStyleSheet(sheet);
}

// The sheet of the start size, set before the first show: the first resize
// then finds it unchanged and does not restyle the whole form a second time.
void ZK905Form::mApplyStartStyleSheet(QWidget* window, const QString& formSheet)
{
    window->setStyleSheet(formSheet + mScaledRules(1.0));
    // Qt reads a window's sheet when a child first asks for its style (here
    // while setupUi built the form) and keeps that reading until the window
    // is polished at its first show. The polish reads the sheet afresh only
    // when the window's own style was asked for before; without that the
    // window would first show the form's sheet without the scaled rules.
    window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
}

QString ZK905Form::mScaledRules(double factor)
{
    QString rules;
    for (const ScaledRule& rule : ScaledRules) {
        int sizes[5];
        for (int i = 0; i < 5; ++i)
            sizes[i] = int(rule.sizes[i] * factor);
        rules += QString::asprintf(rule.format, sizes[0], sizes[1], sizes[2], sizes[3], sizes[4]);
    }
    return rules;
}

// Tab walks each band's Q, gain and frequency before the next band's, and
// passes over the controls the user never sees: half the form lies below the
// window's view, and the band editors cut their type buttons away. Children
// keep their fractions when the window scales, so what lies outside the view
// now stays outside; a key pressed there would change a setting unseen.
void ZK905Form::mSetupTabOrder()
{
    // A widget with a focus proxy hands its focus on (a list's edit to its
    // list), and its policy is the proxy's: it is judged by the proxy.
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (widget->window() == this && !widget->focusProxy() && (widget->focusPolicy() & Qt::TabFocus)
            && !mostlyInView(widget, this))
            widget->setFocusPolicy(Qt::NoFocus);
    }

    const auto bands = mBandEditors();
    for (size_t band = 0; band < bands.size(); ++band) {
        setTabOrder(bands[band]->mQEdit(), bands[band]->mGainEdit());
        setTabOrder(bands[band]->mGainEdit(), bands[band]->mFreqEdit());
        if (band + 1 < bands.size())
            setTabOrder(bands[band]->mFreqEdit(), bands[band + 1]->mQEdit());
    }
}

// The arrow keys walk the band edits (Q, gain and frequency rows, then the
// filters, main volume and channel gains) and the delay edits; leaving one
// grid at either end enters the other, so the two form one ring.
void ZK905Form::mBuildFocusMatrices()
{
    const auto bands = mBandEditors();
    m_eqFocusMatrix = std::make_unique<ZrFocusSwitchMatrix>(4, 31);
    for (int column = 0; column < int(bands.size()); ++column)
        m_eqFocusMatrix->mSetWidget(0, column, bands[column]->mQEdit());
    for (int column = 0; column < int(bands.size()); ++column)
        m_eqFocusMatrix->mSetWidget(1, column, bands[column]->mGainEdit());
    for (int column = 0; column < int(bands.size()); ++column)
        m_eqFocusMatrix->mSetWidget(2, column, bands[column]->mFreqEdit());
    QList<QWidget*> lastRow = {m_ui->main_widget_HFilter->mCurverTypeComboBox(),
                               m_ui->main_widget_HFilter->mFreqEdit(),
                               m_ui->main_widget_LFilter->mCurverTypeComboBox(),
                               m_ui->main_widget_LFilter->mFreqEdit(), m_ui->mainVolume_lineedit_gain};
    for (ZrCombinationWidgetCH* strip : mChannelStrips())
        lastRow.append(strip->mGainEdit());
    for (int column = 0; column < lastRow.size(); ++column)
        m_eqFocusMatrix->mSetWidget(3, column, lastRow.at(column));

    m_delayFocusMatrix = std::make_unique<ZrFocusSwitchMatrix>(4, 2);
    mFillDelayFocusMatrix();

    ZrFocusSwitchMatrix* eq = m_eqFocusMatrix.get();
    ZrFocusSwitchMatrix* delay = m_delayFocusMatrix.get();
    connect(eq, &ZrFocusSwitchMatrix::mArrivalEnded, delay, &ZrFocusSwitchMatrix::mSetFirstFocus);
    connect(delay, &ZrFocusSwitchMatrix::mArrivalEnded, eq, &ZrFocusSwitchMatrix::mSetFirstFocus);
    connect(eq, &ZrFocusSwitchMatrix::mArrivalStarted, delay, &ZrFocusSwitchMatrix::mSetLastFocus);
    connect(delay, &ZrFocusSwitchMatrix::mArrivalStarted, eq, &ZrFocusSwitchMatrix::mSetLastFocus);

    // The keys reach the grids before the focused edit sees them.
    qApp->installEventFilter(this);
}

// The places of the dynamic-EQ layout, and the places at start to go back
// to. Nothing applies either set yet.
void ZK905Form::mBuildLayoutSets()
{
    struct Place
    {
        QWidget* widget;
        QRect geometry;
    };
    const Place places[] = {
        {m_ui->eqsParams_widget_ais, QRect(748, 7, 364, 159)},
        {m_ui->eqsParams_widget_deqParams, QRect(748, 175, 364, 217)},
        {m_ui->eqParams_btn_m1, QRect(QPoint(1134, 305), m_ui->eqParams_btn_m1->size())},
        {m_ui->eqParams_label_m1, QRect(QPoint(1134, 347), m_ui->eqParams_label_m1->size())},
    };
    for (const Place& place : places) {
        PropertyChangerItem* target = m_layoutSetTargets.mAddWidget(place.widget);
        target->mAddProperty(QStringLiteral("geometry"), place.geometry);
        target->mAddProperty(QStringLiteral("visible"), true);
        m_layoutSetOriginals.mAddItem(target->mCaptureCurrent());
    }
}

bool ZK905Form::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowDeactivate && watched == this)
        m_tabHeld = false;  // its release goes to another window
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !mIsKeyForThisWindow(watched))
        return ZrWidget::eventFilter(watched, event);

    auto* key = static_cast<QKeyEvent*>(event);
    mTrackTabKey(key);
    if (type != QEvent::KeyPress)
        return false;
    const bool handled = mDealNavigationKey(key);
    // Shift+Tab+I: the hidden way to the firmware version. The key still
    // reaches the focused widget.
    if (m_tabHeld && (key->modifiers() & Qt::ShiftModifier) && key->key() == Qt::Key_I)
        m_firmwareVersionDialog.exec();
    return handled;
}

// A key event is seen here once per widget it is offered to; it counts once,
// for the widget with the focus (the window itself when none has it).
bool ZK905Form::mIsKeyForThisWindow(QObject* watched) const
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this)
        return false;
    QWidget* focused = focusWidget();
    return focused ? widget == focused : widget == this;
}

// Shift+Tab arrives as Backtab; an automatic repeat is no release.
void ZK905Form::mTrackTabKey(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab)
        return;
    if (event->type() == QEvent::KeyPress)
        m_tabHeld = true;
    else if (!event->isAutoRepeat())
        m_tabHeld = false;
}

// Only one grid is asked: the one holding the focus.
bool ZK905Form::mDealNavigationKey(QKeyEvent* event)
{
    if (m_eqFocusMatrix->mHasFocus()) {
        if (!mMoveFocus(m_eqFocusMatrix.get(), event->key(), event->modifiers()))
            return false;
        if (QWidget* focused = m_eqFocusMatrix->mGetFocusedWidget())
            m_ui->eqs_scrollArea_eqs->ensureWidgetVisible(focused, VisibleMargin, VisibleMargin);
        return true;
    }
    if (m_delayFocusMatrix->mHasFocus())
        return mMoveFocus(m_delayFocusMatrix.get(), event->key(), event->modifiers());
    return false;
}

// Left and right walk a row; up and down change rows with Ctrl only, as the
// edits step their values with the plain keys.
bool ZK905Form::mMoveFocus(ZrFocusSwitchMatrix* matrix, int key, Qt::KeyboardModifiers modifiers)
{
    const bool control = modifiers & Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Right:
        return matrix->mFocusNext();
    case Qt::Key_Left:
        return matrix->mFocusPrevious();
    case Qt::Key_Up:
        return control && matrix->mFocusUp();
    case Qt::Key_Down:
        return control && matrix->mFocusDown();
    default:
        return false;
    }
}

/*
 * Declares a panel whose controls are child widgets held as plain pointers and handed out through
 * inline getters, so outside code can read, fill or connect them directly. Input from the arrows,
 * combo boxes, slope buttons, slider and edit has slots of its own, while a change made on the
 * graph arrives through mDealPointChange as one EQPointValueSlope. The graph point itself is
 * supplied through mBindEQPoint, and the connect and disconnect pair covers the links to it.
 */
#pragma once

#include "controls/editors/ZrCombinationWidget.h"
#include "controls/widgets/ZrButtonGroup.h"
#include "device/parameters/EQPointValueSlope.h"

#include <QVector>

class GraphicsEQPoint;
class QComboBox;
class QLabel;
class QPushButton;
class ZrLineEdit;
class ZrRadioButton;
class ZrSlider;

// The editor of one crossover filter (high-pass or low-pass) of the shown
// channel: filter family, slope and corner frequency, mirrored with its pass
// point of the EQ graph.
class ZrCombinationWidgetFilter : public ZrCombinationWidget
{
    Q_OBJECT

public:
    explicit ZrCombinationWidgetFilter(QWidget* parent = nullptr);

    // Step of the frequency edit at a frequency in Hz.
    static float frequencyStepFor(float hz);

    QLabel* mTitleLabel() const { return m_titleLabel; }
    QComboBox* mCurverTypeComboBox() const { return m_typeBox; }
    QComboBox* mSlopeComboBox() const { return m_slopeBox; }
    ZrLineEdit* mFreqEdit() const { return m_freqEdit; }
    ZrSlider* mFreqSlider() const { return m_freqSlider; }
    // An n outside the list gives a null pointer, since QVector::value returns a default-built
    // element there, so callers with a computed n must test the result.
    ZrRadioButton* mSlopeButton(int n) const { return m_slopeButtons.value(n); }
    QPushButton* mTypeArrow(bool right) const { return right ? m_typeRight : m_typeLeft; }
    QPushButton* mSlopeArrow(bool right) const { return right ? m_slopeRight : m_slopeLeft; }
    // The pass point's kind (0 low-pass, 1 high-pass) is not needed here.
    void mBindEQPoint(GraphicsEQPoint* point, int passKind);

public slots:
    void mDealBtnLeftAndRight();
    void mDealSlop(bool bChcked);
    void mDealPointChange(EQPointValueSlope value);
    void mDealSetFreqBySlider(int nValue);
    void mDealSetFreqByEdit(float nValue);
    void mDealBottomComboBoxChanged(int nCurrentIndex);
    void mRetranslateUi();

private:
    // Returning T* keeps the concrete widget type, so the result can go straight into a typed
    // member without a cast.
    template <typename T> T* add(T* widget, const QRect& geometry, const char* styleClass = nullptr);
    QLabel* addLabel(const QRect& geometry, const char* styleClass = nullptr);
    QLabel* addCaption(int y);
    QPushButton* addArrow(const QRect& geometry, bool right);
    void setUpSlopeButtons();
    void setUpFrequency();
    void setSlopeOnPoint(int slopeIndex);
    void showFrequency(float frequency);
    void connectPanelToPoint();
    void disconnectPanelFromPoint();

    QVector<QLabel*> m_flagLabels;
    QLabel* m_titleLabel;
    QLabel* m_lineLabel;
    QLabel* m_typeCaption;
    QPushButton* m_typeLeft;
    QPushButton* m_typeRight;
    QComboBox* m_typeBox;
    QPushButton* m_slopeLeft;
    QPushButton* m_slopeRight;
    QComboBox* m_slopeBox;
    QLabel* m_freqCaption;
    ZrSlider* m_freqSlider;
    ZrLineEdit* m_freqEdit;
    QLabel* m_unitLabel;
    QLabel* m_slopeCaption;
    QVector<ZrRadioButton*> m_slopeButtons;
    QVector<QLabel*> m_slopeTexts;
    ZrButtonGroup m_slopeGroup;
    // Null until a point is set, so code that can run before then has to test it.
    GraphicsEQPoint* m_point = nullptr;
};

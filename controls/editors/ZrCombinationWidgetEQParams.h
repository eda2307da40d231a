/*
 * Declares a panel whose public slots form the links between its controls and one graph point. The
 * slots named for the point's Q, gain, frequency and type need a bound point; the slider, edit and
 * restore slots also work without one. The private connect and disconnect helpers are used in
 * pairs around each write.
 */
#pragma once

#include "controls/editors/ZrCombinationWidget.h"
#include "device/parameters/EQPointValue.h"

#include <QButtonGroup>

class GraphicsEQPoint;
class QLabel;
class QRadioButton;
class ZrCheckBox;
class ZrLineEdit;
class ZrSlider;

// The editor of one EQ band beside the graph: frequency, Q and gain edits, a
// gain slider, the band type and a box that sets the gain to 0 dB and back.
// Once bound it mirrors its graph point in both directions.
class ZrCombinationWidgetEQParams : public ZrCombinationWidget
{
    Q_OBJECT

public:
    explicit ZrCombinationWidgetEQParams(QWidget* parent = nullptr);

    QLabel* mNumberLabel() const { return m_numberLabel; }
    ZrLineEdit* mFreqEdit() const { return m_freqEdit; }
    ZrLineEdit* mQEdit() const { return m_qEdit; }
    ZrLineEdit* mGainEdit() const { return m_gainEdit; }
    ZrSlider* mGainSlider() const { return m_gainSlider; }
    ZrCheckBox* mRestoreCheckBox() const { return m_restoreBox; }
    QRadioButton* mTypeButton(NormalEQPointType type) const;
    // Replaces any earlier binding; null ends it.
    void mBindEQPoint(GraphicsEQPoint* point);

public slots:
    void mDealGain(int nValue);
    void mDealGainByEdit(float fValue);
    // Carries the point's values into the panel, the opposite way to the four slots that follow.
    void mDealEQPointByPannel(EQPointValue eqPoint);
    void mDealEQPointBYQ(float fValue);
    void mDealEQPointByGain(float fValue);
    void mDealEQPointByFreq(float fValue);
    void mDealEQPointByType(int nId);
    void mDealRetore(bool bToggled);
    void mDealGetFocusOrPressed();

private:
    ZrLineEdit* createEdit(float initialValue);
    QRadioButton* addTypeButton(const QRect& geometry);
    QLabel* addTypeLabel(const QString& text, const QRect& geometry);
    void setRestoreChecked(bool checked);
    void setSliderQuietly(int position);
    void connectEditsToPoint();
    void disconnectEditsFromPoint();
    void connectPointToEditor();
    void disconnectPointFromEditor();

    QLabel* m_numberLabel = nullptr;
    ZrLineEdit* m_qEdit = nullptr;
    ZrLineEdit* m_gainEdit = nullptr;
    ZrSlider* m_gainSlider = nullptr;
    ZrLineEdit* m_freqEdit = nullptr;
    QRadioButton* m_hsButton = nullptr;
    QRadioButton* m_lsButton = nullptr;
    QRadioButton* m_peqButton = nullptr;
    QLabel* m_hsLabel = nullptr;
    QLabel* m_lsLabel = nullptr;
    QLabel* m_peqLabel = nullptr;
    // Its ids are NormalEQPointType values.
    QButtonGroup m_typeGroup;
    ZrCheckBox* m_restoreBox = nullptr;
    // Slider position in tenths of a dB, stored when the restore box is ticked; 0 means none is
    // stored.
    int m_rememberedPosition = 0;
    // Not owned, and null while unbound.
    GraphicsEQPoint* m_point = nullptr;
};

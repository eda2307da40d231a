/*
 * Declares the strip as a set of child controls that callers reach through getters and wire up
 * themselves, while the strip handles only the coupling between slider, edit and phase label. The
 * children are created in the constructor with the strip as Qt parent, so callers must not delete
 * them.
 */
#pragma once

#include "controls/editors/ZrCombinationWidget.h"

class QComboBox;
class QLabel;
class ZrCheckBox;
class ZrLineEdit;
class ZrRadioButton;
class ZrSlider;

// The strip of one output channel: select button with the channel's name, input
// routing, gain (slider and edit, -60 dB shown as "off"), mute and phase.
class ZrCombinationWidgetCH : public ZrCombinationWidget
{
    Q_OBJECT

public:
    explicit ZrCombinationWidgetCH(QWidget* parent = nullptr);

    ZrRadioButton* mChannelButton() const { return m_channelButton; }
    QLabel* mChannelLabel() const { return m_channelLabel; }
    ZrLineEdit* mGainEdit() const { return m_gainEdit; }
    ZrSlider* mGainSlider() const { return m_gainSlider; }
    ZrCheckBox* mMuteCheckBox() const { return m_muteBox; }
    ZrCheckBox* mPhaseCheckBox() const { return m_phaseBox; }
    QLabel* mPhaseLabel() const { return m_phaseLabel; }
    QComboBox* mPositionComboBox() const { return m_positionCombo; }
    QLabel* mLinkFlagLabel() const { return m_linkFlagLabel; }
    QLabel* mJointFlagLabel() const { return m_jointFlagLabel; }

    // Sets the name on the channel label and on both flag labels.
    void mSetChannelName(const QString& name);
    void mSetLinkFlagVisible(bool visible);
    void mSetJointFlagVisible(bool visible);
    void mRetranslateUi();

public slots:
    // Takes tenths of a dB, so -125 stands for -12.5 dB; the edit's counterpart below takes dB.
    void mDealSetGainBySlider(int nValue);
    void mDealSetGainByEdit(float fValue);
    void mDealPN(bool bChecked);

private:
    // Valid for 0 to 7 only.
    static QString positionText(int index);
    void setUpPositionCombo();
    void setUpGain();

    ZrRadioButton* m_channelButton = nullptr;
    QLabel* m_channelLabel = nullptr;
    QComboBox* m_positionCombo = nullptr;
    ZrSlider* m_gainSlider = nullptr;
    ZrLineEdit* m_gainEdit = nullptr;
    ZrCheckBox* m_muteBox = nullptr;
    ZrCheckBox* m_phaseBox = nullptr;
    QLabel* m_phaseLabel = nullptr;
    QLabel* m_linkFlagLabel = nullptr;
    QLabel* m_jointFlagLabel = nullptr;
};

#pragma once

#include "controls/values/ZrStateValue.h"

#include <QLineEdit>
#include <QList>

// Gives the decimals to show a value with.
using ZrDecimalsFunction = int (*)(float);

// A one-line numeric edit showing one of its holders (one per channel).
// Every value is shown snapped, clamped and rounded to the shown decimals;
// typed text counts only once confirmed with Enter. What the edit was given
// is held as it came, in its holder too (its parameter's value, a linked
// channel's), so a value put in for the user (typed, stepped, copied by a
// link) is sent whenever it differs from that, even when the edit already
// shows it.
class ZrLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ZrLineEdit(QWidget* parent = nullptr);

    float mGetValue() const;
    void mSetDecimals(int decimals);
    void mSetStep(float step);
    void mSetRange(float min, float max);
    void mSetRangeEnabled(bool enabled);
    float mGetMinimum() const;
    float mGetMaximum() const;
    void mSetSpecialValueText(float value, const QString& text);
    void mSetSuffix(const QString& suffix);
    void mSetSnapToStep(bool snap);
    bool mIsSnapToStep() const;
    void mSetStepFunction(ZrFloatFunction stepFunction);
    void mSetDecimalsFunction(ZrDecimalsFunction decimalsFunction);
    void mSetStepCallbacks(ZrFloatFunction input, ZrFloatFunction stepUp, ZrFloatFunction stepDown);
    void mStepUp();
    void mStepDown();

    ZrStateValue* mAddStateValue(float value);
    void mAppendStateValue(ZrStateValue* stateValue);
    ZrStateValue* mGetStateValue(int index) const;
    void mSetStateValue(int index, float value);
    void mChangeState(int index);

    // The value last given to the edit or sent by it: what its holder, or
    // the partner that gave it, holds.
    float mHeldValue() const;
    // Takes that as held without showing anything: for an edit that shows
    // another edit's value in other units.
    void mSetHeldValue(float fValue);
    // A value put in for the user (typed here, in an edit that feeds this
    // one, or set by a control that moves it): shown, and sent whenever it
    // differs from the value held.
    void mConfirmValue(float fValue);

signals:
    void mValueChanged(float fValue);
    void mGetFocus();

public slots:
    void mSetValue(float fValue);
    void mDealInput();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    float mRounded(float value) const;
    static float mRounded(float value, int decimals);
    int mDecimalsFor(float value) const;
    float mSnapped(float value) const;
    float mClamped(float value) const;
    float mParsed(const QString& text) const;
    QString mTextFor(float value) const;
    void mShowValue();
    void mShowStateValue(float fValue);
    void mApplyOwnValue(float fValue);
    float mFitted(float value) const;
    bool mShow(float fValue);
    void mHold(float fValue, bool intoHolder);
    void mWriteHolder();

    float m_value = 1.0f;
    float m_heldValue = 1.0f;
    qint8 m_decimals = 1;
    float m_step = 0.1f;
    QList<ZrStateValue*> m_stateValues;
    ZrStateValue* m_currentStateValue = nullptr;
    float m_minimum = 0.0f;
    float m_maximum = 0.0f;
    bool m_rangeOn = false;
    QString m_specialText;
    float m_specialValue = 0.0f;
    bool m_specialOn = false;
    ZrFloatFunction m_inputCallback = nullptr;
    ZrFloatFunction m_stepUpCallback = nullptr;
    ZrFloatFunction m_stepDownCallback = nullptr;
    QString m_lastText;
    QString m_suffix;
    ZrFloatFunction m_stepFunction = nullptr;
    ZrDecimalsFunction m_decimalsFunction = nullptr;
    bool m_snapToStep = false;
};

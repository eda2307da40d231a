#pragma once

#include "controls/values/ZrStateValue.h"

#include <QLineEdit>
#include <QList>

// Gives the decimals to show a value with.
using ZrDecimalsFunction = int (*)(float);

// A one-line numeric edit showing one of its holders (one per channel).
// Every value is snapped, clamped and rounded to the shown decimals; typed
// text counts only once confirmed with Enter.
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
    float mSnapped(float value) const;
    float mClamped(float value) const;
    float mParsed(const QString& text) const;
    QString mTextFor(float value) const;
    void mShowValue();

    float mValue = 1.0f;
    qint8 mDecimals = 1;
    float mStep = 0.1f;
    QList<ZrStateValue*> mStateValues;
    ZrStateValue* mCurrentStateValue = nullptr;
    float mMinimum = 0.0f;
    float mMaximum = 0.0f;
    bool mRangeOn = false;
    QString mSpecialText;
    float mSpecialValue = 0.0f;
    bool mSpecialOn = false;
    ZrFloatFunction mInputCallback = nullptr;
    ZrFloatFunction mStepUpCallback = nullptr;
    ZrFloatFunction mStepDownCallback = nullptr;
    QString mLastText;
    QString mSuffix;
    ZrFloatFunction mStepFunction = nullptr;
    ZrDecimalsFunction mDecimalsFunction = nullptr;
    bool mSnapToStep = false;
};

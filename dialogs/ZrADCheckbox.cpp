/*
 * Lays a flat button over the box, so that a click reaches mDealChecked instead of toggling the
 * box. That slot either unticks at once or runs the direction form, whose signal then leads to the
 * slot that ticks the box and reports the direction. The tick is set before each report, so a
 * listener reads the new state.
 */
#include "dialogs/ZrADCheckbox.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QResizeEvent>

ZrADCheckbox::ZrADCheckbox(QWidget* parent)
    : ZrCheckBox(parent)
    , m_overlay(new QPushButton(this))
{
    m_overlay->setGeometry(geometry());
    m_overlay->setFlat(true);
    m_overlay->setProperty("class", QStringList{QCoreApplication::translate("ADForm", "ADBtn")});
    // The keyboard goes where the clicks go: Space on the focused box asks for
    // the direction as a click does, instead of toggling the box unasked.
    setFocusProxy(m_overlay);
    connect(m_overlay, &QPushButton::clicked, this, &ZrADCheckbox::mDealChecked);
    connect(&m_form, &ADForm::mLeftToRightSelected, this, &ZrADCheckbox::mDealLeftToRightSelected);
    connect(&m_form, &ADForm::mRightToLeftSelected, this, &ZrADCheckbox::mDealRightToLeftSelected);
}

void ZrADCheckbox::mRetranslateUi()
{
    m_form.mRetranslateUi();
}

void ZrADCheckbox::mSetChineseLayout()
{
    m_form.mSetChineseLayout();
}

void ZrADCheckbox::mSetEnglishLayout()
{
    m_form.mSetEnglishLayout();
}

void ZrADCheckbox::mDealChecked(bool)
{
    if (isChecked()) {
        setChecked(false);
        emit mStateChanged(ADCheckState_Off);
    } else {
        // The tick waits for the form's signal: if none comes, the box stays off and nothing is
        // reported.
        m_form.exec();
    }
}

void ZrADCheckbox::mDealLeftToRightSelected()
{
    setChecked(true);
    emit mStateChanged(ADCheckState_LeftToRight);
}

void ZrADCheckbox::mDealRightToLeftSelected()
{
    setChecked(true);
    emit mStateChanged(ADCheckState_RightToLeft);
}

void ZrADCheckbox::resizeEvent(QResizeEvent* event)
{
    ZrCheckBox::resizeEvent(event);
    // No layout holds the overlay, so it must follow each resize, or part of the box would take
    // clicks itself.
    m_overlay->resize(event->size());
}

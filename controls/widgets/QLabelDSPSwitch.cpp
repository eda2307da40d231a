/*
 * Shows one of two texts by switch state and hides itself by timer after switching on. Each switch
 * stops a pending timer first, so an earlier on period cannot hide a later off text. New texts
 * appear at the next refresh or switch.
 */
#include "controls/widgets/QLabelDSPSwitch.h"

#include <QTimerEvent>

QLabelDSPSwitch::QLabelDSPSwitch(QWidget* parent)
    : QLabel(parent)
    , m_onText(tr("DSP音效已开启"))
    , m_offText(tr("DSP音效已关闭"))
{
}

void QLabelDSPSwitch::mSetOnText(const QString& text)
{
    m_onText = text;
}

void QLabelDSPSwitch::mSetOffText(const QString& text)
{
    m_offText = text;
}

void QLabelDSPSwitch::mRefreshText()
{
    setText(m_on ? m_onText : m_offText);
}

void QLabelDSPSwitch::mSetHideDelay(int milliseconds)
{
    m_hideDelay = milliseconds;
}

void QLabelDSPSwitch::mSetSwtich(bool bOn)
{
    m_on = bOn;
    stopHideTimer();
    mRefreshText();
    if (bOn)
        m_hideTimer.start(m_hideDelay, Qt::CoarseTimer, this);
    else
        show();
}

void QLabelDSPSwitch::mSetSwtich()
{
    mSetSwtich(false);
}

void QLabelDSPSwitch::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_hideTimer.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    // A QBasicTimer repeats until stopped; stopping it here makes it fire once.
    stopHideTimer();
    hide();
}

void QLabelDSPSwitch::stopHideTimer()
{
    m_hideTimer.stop();
}

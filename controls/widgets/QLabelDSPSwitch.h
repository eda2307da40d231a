#pragma once

#include <QBasicTimer>
#include <QLabel>

// Tells whether the device's DSP sound effects are on. The on text disappears
// after a short delay; the off text stays until the effects are switched on.
class QLabelDSPSwitch : public QLabel
{
    Q_OBJECT

public:
    explicit QLabelDSPSwitch(QWidget* parent = nullptr);

    void mSetOnText(const QString& text);
    void mSetOffText(const QString& text);
    void mRefreshText();
    // Milliseconds the on text stays visible (1400 unless changed).
    void mSetHideDelay(int milliseconds);

public slots:
    void mSetSwtich(bool bOn);
    void mSetSwtich();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void stopHideTimer();

    QString m_onText;
    QString m_offText;
    int m_hideDelay = 1400;
    QBasicTimer m_hideTimer;
    bool m_on = true;
};

#pragma once

#include "device/parameters/ZrDeviceAttribute.h"

#include <climits>

// The preset slot. Loading writes the slot number, saving writes it with bit
// 7 set; the slot the device reports as current is kept apart from the value.
class ZrDeviceAttributeMode : public ZrDeviceAttribute
{
    Q_OBJECT

public:
    // No slot number equals it, so the first report always announces itself.
    static constexpr int NoCurrentMode = INT_MIN;
    // Bit 7 of a written or reported value marks a save; the rest is the slot.
    static constexpr int SaveFlag = 0x80;
    static constexpr int SlotMask = 0x7F;

    explicit ZrDeviceAttributeMode(quint16 id);

    int mGetCurrentMode() const;

signals:
    void mModeChanged(int);

public slots:
    void mLoadMode(int nMode);
    void mSaveMode(int nMode);
    void mSetCurrentMode(int nMode);

private:
    int m_currentMode = NoCurrentMode;
};

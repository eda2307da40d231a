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
    // Slots 1 to 6 hold the user's tunings (recalled and saved), 8 to 15 the
    // device's built-in effects (recalled only).
    static constexpr int UserSlots = 6;
    static constexpr int FirstEffectSlot = 8;
    static constexpr int LastEffectSlot = 15;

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

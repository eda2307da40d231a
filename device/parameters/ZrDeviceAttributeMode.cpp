/*
 * Writes slot numbers as the parameter value and tracks the current slot separately, announcing it
 * when it differs.
 */
#include "device/parameters/ZrDeviceAttributeMode.h"

ZrDeviceAttributeMode::ZrDeviceAttributeMode(quint16 id) : ZrDeviceAttribute(id)
{
}

int ZrDeviceAttributeMode::mGetCurrentMode() const
{
    return m_currentMode;
}

void ZrDeviceAttributeMode::mLoadMode(int nMode)
{
    mSetValue(nMode & SlotMask);
    mSetCurrentMode(nMode);
}

// Slot 3 becomes 0x83, stored as -125; the current mode stays as it was.
void ZrDeviceAttributeMode::mSaveMode(int nMode)
{
    // The device gets the low byte: the slot with bit 7 set.
    mSetValue(int(qint8(quint8(nMode) | SaveFlag)));
}

void ZrDeviceAttributeMode::mSetCurrentMode(int nMode)
{
    if (nMode == m_currentMode)
        return;
    m_currentMode = nMode;
    emit mModeChanged(nMode);
}

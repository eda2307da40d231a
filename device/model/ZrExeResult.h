#pragma once

class ZrDeviceAttribute;

enum ExeResultCode {
    ExeResultCode_OK = 0,
    ExeResultCode_LinkLost = 2,
    ExeResultCode_Unrecognized = 3,
    // The device did not take what was sent to it (a scene: a piece refused,
    // or the link lost before the last piece was through).
    ExeResultCode_NotTaken = 4,
};

// The value of an ExeResultCode_LinkLost record: why the link ended.
enum LinkLostReason {
    LinkLostReason_NoReply = 0,
    LinkLostReason_NotOpened = 1,  // the chosen device could not be opened
};

// A result the device model reports to the main window; the receiver owns it.
class ZrExeResult
{
public:
    ZrExeResult(ZrDeviceAttribute* attribute, int code, int value);
    virtual ~ZrExeResult() = default;

    ZrDeviceAttribute* mGetAttribute() const;
    int mGetCode() const;
    int mGetValue() const;

private:
    ZrDeviceAttribute* m_attribute;
    int m_code;
    int m_value;
};

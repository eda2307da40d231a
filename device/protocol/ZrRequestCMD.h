#pragma once

// The address part of a request; the engine merges requests whose commands
// are the same.
class ZrRequestCMD
{
public:
    virtual ~ZrRequestCMD();

    virtual bool mIsEqual(const ZrRequestCMD* other) const = 0;
    virtual bool mIsSameCommand(const ZrRequestCMD* other) const = 0;
};

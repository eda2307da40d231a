#include "device/model/ZrExeResult.h"

ZrExeResult::ZrExeResult(ZrDeviceAttribute* attribute, int code, int value)
    : mAttribute(attribute), mCode(code), mValue(value)
{
}

ZrDeviceAttribute* ZrExeResult::mGetAttribute() const
{
    return mAttribute;
}

int ZrExeResult::mGetCode() const
{
    return mCode;
}

int ZrExeResult::mGetValue() const
{
    return mValue;
}

/*
 * Carries an attribute, a code and a value unchanged to its reader; the attribute is not deleted
 * with it.
 */
#include "device/model/ZrExeResult.h"

ZrExeResult::ZrExeResult(ZrDeviceAttribute* attribute, int code, int value)
    : m_attribute(attribute), m_code(code), m_value(value)
{
}

ZrDeviceAttribute* ZrExeResult::mGetAttribute() const
{
    return m_attribute;
}

int ZrExeResult::mGetCode() const
{
    return m_code;
}

int ZrExeResult::mGetValue() const
{
    return m_value;
}

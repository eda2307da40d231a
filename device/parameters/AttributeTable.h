#pragma once

#include <QList>
#include <QtGlobal>

class ZrDeviceAttribute;

// The type of value a parameter takes.
enum AttributeValueKind {
    AttributeValueKind_None,   // never set by the system
    AttributeValueKind_Int,
    AttributeValueKind_Bool,
    AttributeValueKind_Float,
    AttributeValueKind_Text,
    AttributeValueKind_Bytes,
    AttributeValueKind_Point,  // EQPointValue
    AttributeValueKind_Slope,  // EQPointValueSlope
    AttributeValueKind_Links,  // FreeLinkBit8Channel
};

// Which class a parameter is created as.
enum AttributeClassKind {
    AttributeClassKind_Plain,     // ZrDeviceAttribute
    AttributeClassKind_Mode,      // ZrDeviceAttributeMode
    AttributeClassKind_Link,      // ZrDeviceAttributeLink
    AttributeClassKind_FreeLink,  // ZrDeviceAttributeFreeLink
    AttributeClassKind_EQPass,    // ZrDeviceAttributeEQPass
};

struct AttributeInfo
{
    AttributeValueKind valueKind;
    AttributeClassKind classKind;
    bool forceNotify;
};

// What describes each of the 424 parameters, and the factory that makes them.
class AttributeTable
{
public:
    static AttributeInfo mGetInfo(int id);

    // A new parameter of the row's class, with its force-notify flag and start
    // value (ID 21 starts true, every other parameter without a value). The
    // caller owns it; create before connecting, so the start value sends nothing.
    static ZrDeviceAttribute* mCreateAttribute(quint16 id);
    // All 424 parameters in ID order.
    static QList<ZrDeviceAttribute*> mCreateAll();
};

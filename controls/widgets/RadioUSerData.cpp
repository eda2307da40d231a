#include "controls/widgets/RadioUSerData.h"

// Qt marks the user-data slots deprecated, yet they are where the placement
// record lives; this is the one place that touches them.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

RadioUSerData* RadioUSerData::mFind(const QObject* object)
{
    return static_cast<RadioUSerData*>(object->userData(RadioUserDataId));
}

void RadioUSerData::mAttach(QObject* object, RadioUSerData* data)
{
    object->setUserData(RadioUserDataId, data);
}

QT_WARNING_POP

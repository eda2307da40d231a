/*
 * Keeps the given scene; the reference handed out lasts as long as the request.
 */
#include "device/model/ChannelReadBackRequest.h"

ChannelReadBackRequest::ChannelReadBackRequest(const QByteArray& scene)
    : m_scene(scene)
{
}

const QByteArray& ChannelReadBackRequest::mGetScene() const
{
    return m_scene;
}

/*
 * Keeps the given scene; the reference handed out lasts as long as the request.
 */
#include "device/model/SceneReadBackRequest.h"

SceneReadBackRequest::SceneReadBackRequest(const QByteArray& scene)
    : m_scene(scene)
{
}

const QByteArray& SceneReadBackRequest::mGetScene() const
{
    return m_scene;
}

#pragma once

#include "device/protocol/ZrRequestZK905.h"

#include <QByteArray>

// The read of a channel block after the amplifier has taken a scene. The
// block carries no band types and no dynamic EQ; the amplifier holds the
// scene's, so the read carries the scene, and its reply brings them along.
class SceneReadBackRequest : public ZrRequestZK905
{
public:
    explicit SceneReadBackRequest(const QByteArray& scene);

    // The scene image the amplifier took (SceneFile::Size bytes).
    const QByteArray& mGetScene() const;

private:
    QByteArray m_scene;
};

#pragma once

#include "device/protocol/ZrRequestZK905.h"

#include <QByteArray>

// The read of a channel block after the amplifier took a scene, or carried
// out a command that leaves its band types as they were (links, resets of
// outputs or band gains). The block carries no band types and no dynamic
// EQ; the read carries the scene the amplifier holds them from, or none
// when they are what the model holds already.
class ChannelReadBackRequest : public ZrRequestZK905
{
public:
    ChannelReadBackRequest() = default;
    explicit ChannelReadBackRequest(const QByteArray& scene);

    // The scene image the amplifier took (SceneFile::Size bytes); empty
    // after a command.
    const QByteArray& mGetScene() const;

private:
    QByteArray m_scene;
};

/*
 * Gives tests both ends of the channel links: the masks in the device model, the flags and gains
 * on the strips, and the write frames that the simulated amplifier received. New masks go in at
 * the amplifier's end and reach the model through a block read, as from a real device.
 */
#include "tests/mainwindow/support/ChannelLinks.h"

#include "tests/mainwindow/support/MainWindowFixture.h"
#include "tests/mainwindow/support/WindowParts.h"

#include "controls/widgets/ZrLineEdit.h"
#include "device/parameters/AttributeID.h"
#include "device/parameters/FreeLinkBit8Channel.h"

#include <QLabel>

namespace ChannelLinks {

namespace {

QStringList hexOfWrites(const QList<SimulatedFrame>& frames)
{
    QStringList found;
    for (const SimulatedFrame& frame : frames) {
        // Read requests are left out, so polling does not disturb a comparison of writes.
        if (frame.isWrite())
            found << QString::fromLatin1(frame.bytes.toHex().toUpper());
    }
    return found;
}

} // namespace

QByteArray freeLinks(MainWindowFixture& fix)
{
    const auto masks = fix.device().mGetAttributeValue(AttributeID_ZK905_FreeLink).value<FreeLinkBit8Channel>();
    // The bytes are copied, so the result outlives the local masks.
    return QByteArray(reinterpret_cast<const char*>(masks.masks), 8);
}

void deviceReportsLinks(MainWindowFixture& fix, const QByteArray& masks)
{
    // The amplifier's state changes before the read, which then carries the new masks. Waiting for
    // idle lets the caller look at the window straight away.
    fix.amp().state().setValue(0, 33, masks);
    fix.device().mReadBlock(0);
    if (!fix.waitForIdle())
        qFatal("ChannelLinks: the system block was not read");
}

QList<int> flaggedStrips(MainWindowFixture& fix, Flag flag)
{
    QList<int> flagged;
    for (int channel = 1; channel <= 8; ++channel) {
        // flag points to a member function and picks the label to ask. isHidden() tells the
        // label's own state, while isVisible() would also depend on the window being shown.
        if (!(WindowParts::strip(fix, channel)->*flag)()->isHidden())
            flagged << channel;
    }
    return flagged;
}

float gain(MainWindowFixture& fix, int channel)
{
    return WindowParts::strip(fix, channel)->mGainEdit()->mGetValue();
}

QStringList writes(MainWindowFixture& fix)
{
    return hexOfWrites(fix.amp().frames());
}

QStringList writesAt(MainWindowFixture& fix, int group, int index)
{
    return hexOfWrites(fix.framesAt(group, index));
}

} // namespace ChannelLinks

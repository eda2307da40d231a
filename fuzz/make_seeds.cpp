// Writes the seed corpus of the fuzz targets, from the default scene and the
// builders the tests use: zk905-make-fuzz-seeds <defualt.sce> <fuzz/corpus>.
// Run by hand when a format changes.
#include "device/scene/SceneFile.h"
#include "tests/support/FirmwareFileBuilder.h"
#include "tests/support/SimulatedAmplifierState.h"
#include "tests/support/SimulatedFrame.h"
#include "tests/support/SimulatedZK905Interface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

namespace {

// Has to be set before the first write(): a default QDir is the current directory, and the seeds
// would land there.
QDir g_corpus;

// Creates the target's folder if needed and replaces a seed of the same name. A write that falls
// short counts as a failure.
bool write(const QString& target, const QString& name, const QByteArray& bytes)
{
    if (!g_corpus.mkpath(target))
        return false;
    QFile file(g_corpus.filePath(target + "/" + name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The reply target's input: pieces of a length byte and that many bytes.
QByteArray pieces(const QList<QByteArray>& parts)
{
    QByteArray input;
    // The length is a single byte, so a part may have at most 255 bytes; a longer one would be
    // split at the wrong places when the target reads it.
    for (const QByteArray& part : parts)
        input += char(part.size()) + part;
    return input;
}

// The last seed cuts a reply after five bytes and puts an acknowledgement behind it, so the
// collector has to join two pieces and then start afresh. The chain stops at the first seed that
// cannot be written.
bool writeReplies(const SimulatedAmplifierState& state)
{
    const QByteArray model = SimulatedFrame::replyFrame(0, 9, state.modelString.toLatin1());
    const QByteArray channel = SimulatedFrame::replyFrame(0, 4, state.channelBlock(1));
    return write("reply", "ack", pieces({SimulatedZK905Interface::ack()}))
        && write("reply", "refused", pieces({SimulatedZK905Interface::refused()}))
        && write("reply", "model-string", pieces({model}))
        && write("reply", "channel-block", pieces({channel}))
        && write("reply", "system-block", pieces({SimulatedFrame::replyFrame(0, 4, state.systemBlock())}))
        && write("reply", "status", pieces({SimulatedFrame::replyFrame(0, 21, state.status())}))
        && write("reply", "split-then-ack", pieces({model.left(5), model.mid(5), SimulatedZK905Interface::ack()}));
}

// The scene has to be of full size already, since the channel blocks are cut out of it by offset.
bool writeBlocks(const SimulatedAmplifierState& state, const QByteArray& scene)
{
    bool ok = write("system_block", "factory", state.systemBlock());
    for (int channel = 1; channel <= SimulatedAmplifierState::Channels; ++channel) {
        const QString name = QString("channel-%1").arg(channel);
        // The target takes this byte modulo 10, so channel 3 is stored as 3.
        ok = ok && write("channel_block", name, char(channel) + state.channelBlock(channel));
        const QByteArray block = scene.mid(SceneFile::mBlockOffset(channel), SimulatedAmplifierState::SceneChannelSize);
        // Here the target adds 1 to the byte, so channel 3 is stored as 2.
        ok = ok && write("scene_channel_block", name, char(channel - 1) + block);
    }
    return ok;
}

// Covers code alone, code with constant data, and constant data without code between two packages
// of the types the parser skips, one of them empty.
bool writeFirmwareFiles()
{
    const QByteArray image = FirmwareFileBuilder::mPattern(300);
    return write("firmware_file", "code", FirmwareFileBuilder().mAddCode(image, 0x3C).mBytes())
        && write("firmware_file", "code-and-const",
                 FirmwareFileBuilder().mAddCode(image).mAddConst(0x12345678, FirmwareFileBuilder::mPattern(40)).mBytes())
        && write("firmware_file", "const-and-others",
                 FirmwareFileBuilder().mAddPackage(1, "abc").mAddConst(7, "data").mAddPackage(3, "").mBytes());
}

// The target compares two readings of the same bytes, so a seed need not be a complete descriptor
// to be of use.
bool writeDescriptors()
{
    const auto hex = [](const char* text) { return QByteArray::fromHex(text); };
    return write("hid_report_descriptor", "boot-loader",
                 hex("0600ff0a55aaa101150026ff0075089600010901810209019600019102c0"))
        && write("hid_report_descriptor", "amplifier", hex("0600ff0901a101150026ff0075089600010901810209019600019102c0"))
        && write("hid_report_descriptor", "extended-usage", hex("0b55aa00ffa1011500c0"))
        && write("hid_report_descriptor", "long-item", hex("fe0210aabb050c0901"));
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 3) {
        err << "usage: zk905-make-fuzz-seeds <defualt.sce> <corpus folder>\n";
        return 2;
    }
    QFile sceneFile(QString::fromLocal8Bit(argv[1]));
    // An unreadable file gives no bytes and so fails the same size check as a wrong one, before
    // anything is written.
    const QByteArray scene = sceneFile.open(QIODevice::ReadOnly) ? sceneFile.readAll() : QByteArray();
    if (scene.size() != SceneFile::Size) {
        err << "not a scene file: " << argv[1] << "\n";
        return 1;
    }
    g_corpus = QDir(QString::fromLocal8Bit(argv[2]));
    SimulatedAmplifierState state;
    // Channel 1's gain not a number: a file that is refused whole.
    const QByteArray nanGain = QByteArray(scene).replace(SceneFile::mBlockOffset(1) + 3, 4, QByteArray::fromHex("0000c07f"));
    // The altered scene keeps its size, so it is the value and not the length that gets it
    // refused. A failure stops the chain, but seeds written up to then stay in the folder.
    const bool ok = writeReplies(state) && writeBlocks(state, scene) && write("scene_file", "default", scene)
        && write("scene_file", "nan-gain", nanGain)
        && writeFirmwareFiles() && writeDescriptors();
    if (!ok) {
        err << "cannot write the corpus into " << argv[2] << "\n";
        return 1;
    }
    return 0;
}

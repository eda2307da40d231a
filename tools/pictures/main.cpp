#include "Pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <QtEndian>

#include <array>

namespace {

quint32 crc32(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

// 8-bit RGBA rows without a filter: the window decodes two megapixels of
// these at start, and undoing the filters that Qt's writer picks (mostly
// Paeth) cost ten times the inflating. The pixels are the same.
bool writeUnfilteredPng(const QImage& image, const QString& path)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QByteArray header;
    header += bigEndian(quint32(rgba.width())) + bigEndian(quint32(rgba.height()));
    header += QByteArray("\x08\x06\x00\x00\x00", 5); // depth 8, RGBA, deflate, no filter set, no interlace
    QByteArray rows;
    for (int y = 0; y < rgba.height(); ++y) {
        rows += '\0';
        rows += QByteArray(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    }
    const QByteArray density = bigEndian(quint32(image.dotsPerMeterX())) + bigEndian(quint32(image.dotsPerMeterY()))
        + QByteArray(1, '\x01');
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("pHYs", density)
        + chunk("IDAT", qCompress(rows, 9).mid(4)) + chunk("IEND", QByteArray());
    return file.write(png) == png.size() && file.flush();
}

} // namespace

// Draws the program's pictures into the folder given as the only argument
// (normally Resource/Images). Text in pictures needs fonts, hence the GUI
// application on the offscreen platform.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: zk905-draw-pictures <output folder>\n";
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.exists() && !QDir().mkpath(dir.path())) {
        err << "cannot create " << dir.path() << "\n";
        return 1;
    }
    const QList<Picture> pictures = panelPictures() + controlPictures() + decorationPictures();
    for (const Picture& picture : pictures) {
        if (!writeUnfilteredPng(picture.image, dir.filePath(picture.fileName))) {
            err << "cannot write " << picture.fileName << "\n";
            return 1;
        }
    }
    QTextStream(stdout) << pictures.size() << " pictures written to " << dir.path() << "\n";
    return 0;
}

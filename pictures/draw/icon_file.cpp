/*
 * Packs images into one Windows icon file. Each image becomes a bitmap entry: a BITMAPINFOHEADER,
 * then bottom-up BGRA pixels, then a 1-bit transparency mask. iconFile then writes the 6-byte
 * header, one 16-byte directory record per image pointing at its entry, and the entries in the
 * same order. All integers are little-endian through QDataStream. The directory's offsets are
 * summed from the entry sizes, so every entry is built before the directory is written.
 */
#include "icon_file.h"

#include <QDataStream>
#include <QIODevice>

namespace drawing {
namespace {

// One image entry: BITMAPINFOHEADER (height doubled for the two masks), the
// colour pixels bottom-up, then the 1-bit AND mask bottom-up, rows padded to
// 4 bytes.
QByteArray bitmapEntry(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // Each mask row holds w bits rounded up to whole 4-byte words: w = 48 gives (48 + 31) / 32 = 2
    // words, 8 bytes.
    const int maskStride = ((w + 31) / 32) * 4;
    const quint32 pixelBytes = quint32(w * h * 4 + maskStride * h);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(40) << qint32(w) << qint32(h * 2) << quint16(1) << quint16(32)
        << quint32(0) << pixelBytes << qint32(0) << qint32(0) << quint32(0) << quint32(0);
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            out << quint8(qBlue(line[x])) << quint8(qGreen(line[x])) << quint8(qRed(line[x]))
                << quint8(qAlpha(line[x]));
    }
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        QByteArray row(maskStride, '\0');
        // Mask bits run from the high bit down: x = 0 sets 0x80 of byte 0, and x = 9 sets 0x40 of
        // byte 1.
        for (int x = 0; x < w; ++x)
            if (qAlpha(line[x]) == 0)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), row.size());
    }
    return bytes;
}

}  // namespace

QByteArray iconFile(const std::vector<QImage>& images)
{
    std::vector<QByteArray> entries;
    for (const QImage& image : images)
        entries.push_back(bitmapEntry(image));

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());
    // Image data starts after the 6-byte header and one 16-byte record per image, so two images
    // put the first entry at offset 38.
    quint32 offset = quint32(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // A stored width or height of 0 means 256.
        out << quint8(images[i].width() & 0xff) << quint8(images[i].height() & 0xff)
            << quint8(0) << quint8(0) << quint16(1) << quint16(32)
            << quint32(entries[i].size()) << offset;
        offset += quint32(entries[i].size());
    }
    for (const QByteArray& entry : entries)
        out.writeRawData(entry.constData(), entry.size());
    return bytes;
}

}  // namespace drawing

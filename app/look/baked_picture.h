#pragma once

// The file the build bakes each of the program's pictures into (art/bake),
// and reading one where it lies. It is a plain BMP that any image reader
// takes: 32 bits a pixel, rows top down, the pixels at a 4-byte boundary
// and in the order a QImage keeps its own (RGB32 for opaque pictures,
// ARGB32 for ones with an alpha channel). The compiled-in bytes are then
// the image itself: showing a picture needs neither decoding nor a copy of
// its pixels, which keeps both out of the program's start.
//
// Header only: the bake tool writes the files before the look kit that
// reads them is built.

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include <algorithm>

namespace velarin::baked_picture {

// The file header (14 bytes) and a version 4 info header (108 bytes), which
// carries the colour masks; the pixels start at the next 4-byte boundary.
inline constexpr qsizetype kInfoHeaderSize = 108;
inline constexpr qsizetype kPixelsOffset = 124;
inline constexpr quint32 kBitFields = 3;
inline constexpr quint32 kRedMask = 0x00ff0000;
inline constexpr quint32 kGreenMask = 0x0000ff00;
inline constexpr quint32 kBlueMask = 0x000000ff;
inline constexpr quint32 kAlphaMask = 0xff000000;
inline constexpr quint32 kSrgb = 0x73524742;  // 'sRGB'
inline constexpr int kPixelsPerMetre = 3780;  // 96 dpi

// The picture as a baked file; empty for a null picture.
inline QByteArray file(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const bool alpha = picture.hasAlphaChannel();
    const QImage pixels = picture.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
    QByteArray out(kPixelsOffset + rowBytes * pixels.height(), '\0');
    auto put16 = [&](qsizetype at, quint16 value) { qToLittleEndian(value, out.data() + at); };
    auto put32 = [&](qsizetype at, quint32 value) { qToLittleEndian(value, out.data() + at); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, quint32(out.size()));
    put32(10, quint32(kPixelsOffset));
    put32(14, quint32(kInfoHeaderSize));
    put32(18, quint32(pixels.width()));
    put32(22, quint32(-pixels.height()));  // negative: top down
    put16(26, 1);
    put16(28, 32);
    put32(30, kBitFields);
    put32(34, quint32(rowBytes * pixels.height()));
    put32(38, kPixelsPerMetre);
    put32(42, kPixelsPerMetre);
    put32(54, kRedMask);
    put32(58, kGreenMask);
    put32(62, kBlueMask);
    put32(66, alpha ? kAlphaMask : 0);
    put32(70, kSrgb);
    for (int y = 0; y < pixels.height(); ++y)
        std::copy_n(pixels.constScanLine(y), rowBytes, out.data() + kPixelsOffset + y * rowBytes);
    return out;
}

// Whether the ARGB32 pixels at `pixels` are their own premultiplied form:
// each either opaque or, as a keyed picture's transparent pixels are, fully
// transparent with no colour.
inline bool ownPremultipliedForm(const uchar *pixels, qint64 count)
{
    const auto *argb = reinterpret_cast<const quint32 *>(pixels);
    return std::all_of(argb, argb + count, [](quint32 pixel) { return pixel >= kAlphaMask || pixel == 0; });
}

// The image whose pixels are the bytes of the baked file at `data`, which
// must outlive it; null when they are not such a file, or do not lie at a
// 4-byte boundary, as a QImage's pixels must.
inline QImage inPlace(const uchar *data, qsizetype size)
{
    if (!data || size < kPixelsOffset || data[0] != 'B' || data[1] != 'M')
        return {};
    auto at16 = [&](qsizetype at) { return qFromLittleEndian<quint16>(data + at); };
    auto at32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(data + at); };
    const qint64 width = qint32(at32(18));
    const qint64 height = -qint64(qint32(at32(22)));
    const quint32 alpha = at32(66);
    const bool laidOut = at32(10) == kPixelsOffset && at32(14) == kInfoHeaderSize && at16(28) == 32
        && at32(30) == kBitFields && at32(54) == kRedMask && at32(58) == kGreenMask && at32(62) == kBlueMask
        && (alpha == 0 || alpha == kAlphaMask);
    if (!laidOut || width <= 0 || height <= 0 || width > 0x8000 || height > 0x8000
        || kPixelsOffset + width * height * 4 > size)
        return {};
    const uchar *pixels = data + kPixelsOffset;
    if (reinterpret_cast<quintptr>(pixels) % 4 != 0)
        return {};
    // Taken as premultiplied where that is the same, as the screen draws
    // pictures with transparency: the pixmap then keeps the image as it is.
    QImage::Format format = QImage::Format_RGB32;
    if (alpha)
        format =
            ownPremultipliedForm(pixels, width * height) ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32;
    return QImage(pixels, int(width), int(height), int(width * 4), format);
}

}  // namespace velarin::baked_picture

/*
 * Converts simple glyphs between their packed bytes and lists of points with absolute coordinates.
 * Reading expands the flags first, since they tell how many bytes each coordinate takes, then adds
 * up the x deltas and after them the y deltas. Writing does the reverse, choosing the shortest
 * form for each delta and packing equal flags into runs. The header and contour ends pass through
 * unchanged, so a caller may reorder points within a contour but must keep each contour's length.
 */
#include "app/font_files/simple_glyphs.h"

#include "app/font_files/table_offsets.h"

#include "app/font_files/font_tables.h"

#include <algorithm>

namespace velarin::detail {

namespace {

// Simple glyph flags.
constexpr quint8 kOnCurve = 0x01;
constexpr quint8 kXShort = 0x02;
constexpr quint8 kYShort = 0x04;
constexpr quint8 kRepeat = 0x08;
// With the short bit set, this bit gives the sign (set means positive); without it, it means the
// coordinate is unchanged and has no bytes. The y bit works alike.
constexpr quint8 kXSameOrPositive = 0x10;
constexpr quint8 kYSameOrPositive = 0x20;
constexpr quint8 kOverlapSimple = 0x40;  // meaningful on the first point only

using offsets::glyf::kHeaderSize;
constexpr int kMaxRepeat = 255;  // further copies of a flag in one run
constexpr int kMaxShortDelta = 255;

// One coordinate of every point: deltas of one or two bytes, or none.
std::vector<qint32> readCoordinates(Reader &in, qsizetype &at, const std::vector<quint8> &flags, quint8 shortBit,
                                    quint8 sameOrPositiveBit)
{
    // `at` is left after the last byte used, which is where the y coordinates start once the x
    // ones are read. Reads past the end add 0, and the caller checks ok() afterwards.
    std::vector<qint32> values;
    values.reserve(flags.size());
    qint32 value = 0;
    for (const quint8 flag : flags) {
        if (flag & shortBit) {
            const int delta = in.read<quint8>(at++);
            value += (flag & sameOrPositiveBit) ? delta : -delta;
        } else if (!(flag & sameOrPositiveBit)) {
            value += in.read<qint16>(at);
            at += 2;
        }
        values.push_back(value);
    }
    return values;
}

// The delta's flag bits, appending its bytes to `out`; false when it does
// not fit in the two bytes a coordinate has.
bool writeDelta(qint32 delta, quint8 shortBit, quint8 sameOrPositiveBit, quint8 &flag, QByteArray &out)
{
    if (delta == 0) {
        flag |= sameOrPositiveBit;
    } else if (delta >= -kMaxShortDelta && delta <= kMaxShortDelta) {
        // The byte holds the size and the flag the sign: -7 is stored as 7 without the positive
        // bit, while 300 is too big for this and takes two bytes.
        flag |= shortBit | (delta > 0 ? sameOrPositiveBit : 0);
        out.append(char(quint8(delta > 0 ? delta : -delta)));
    } else if (delta >= -32768 && delta <= 32767) {
        append<qint16>(out, qint16(delta));
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::optional<SimpleGlyph> readSimpleGlyph(const QByteArray &bytes, qsizetype &work)
{
    Reader in(bytes);
    const int contourCount = in.read<qint16>(offsets::glyf::kContourCount);
    // A negative count marks a composite glyph, and zero leaves no contour to read.
    if (!in.ok() || contourCount <= 0)
        return std::nullopt;
    SimpleGlyph glyph;
    glyph.header = bytes.left(kHeaderSize);
    qsizetype at = kHeaderSize;
    int pointCount = 0;
    for (int i = 0; i < contourCount; ++i, at += 2) {
        const int end = in.read<quint16>(at);
        // Ends must rise, so that each contour has at least one point: after an end of 3,
        // pointCount is 4 and a second 3 is refused. Callers such as boundsOf() take a contour's
        // first point unchecked.
        if (end < pointCount)
            return std::nullopt;
        glyph.ends.push_back(quint16(end));
        pointCount = end + 1;
    }
    const int instructionLength = in.read<quint16>(at);
    at += 2 + instructionLength;
    // Charged before the point lists are allocated. A negative `work` also tells orientContours()
    // to give up on the whole face, not just this glyph.
    work -= pointCount;
    if (!in.ok() || instructionLength > 0 || work < 0)
        return std::nullopt;

    std::vector<quint8> flags;
    flags.reserve(std::size_t(pointCount));
    while (int(flags.size()) < pointCount && in.ok()) {
        const quint8 flag = in.read<quint8>(at++);
        // The count byte gives further copies, so 3 means four points in all. A run reaching past
        // the last point is cut off there.
        const int times = (flag & kRepeat) ? 1 + in.read<quint8>(at++) : 1;
        flags.insert(flags.end(), std::size_t(std::min(times, pointCount - int(flags.size()))), flag);
    }
    const std::vector<qint32> xs = readCoordinates(in, at, flags, kXShort, kXSameOrPositive);
    const std::vector<qint32> ys = readCoordinates(in, at, flags, kYShort, kYSameOrPositive);
    if (!in.ok())
        return std::nullopt;

    glyph.overlap = flags.front() & kOverlapSimple;
    // Runs on across contours: ends of 3 and 6 give points 0 to 3, then 4 to 6.
    int point = 0;
    for (const quint16 end : glyph.ends) {
        Contour contour;
        for (; point <= end; ++point)
            contour.push_back(
                {xs[std::size_t(point)], ys[std::size_t(point)], bool(flags[std::size_t(point)] & kOnCurve)});
        glyph.contours.push_back(std::move(contour));
    }
    return glyph;
}

std::optional<QByteArray> writeSimpleGlyph(const SimpleGlyph &glyph)
{
    std::vector<quint8> flags;
    // Kept apart because the format puts all flags first, then all x bytes, then all y bytes. The
    // first point's delta is taken from (0, 0), where `previous` starts.
    QByteArray xs;
    QByteArray ys;
    GlyphPoint previous;
    for (const Contour &contour : glyph.contours) {
        for (const GlyphPoint &p : contour) {
            quint8 flag = p.onCurve ? kOnCurve : 0;
            if (flags.empty() && glyph.overlap)
                flag |= kOverlapSimple;
            if (!writeDelta(p.x - previous.x, kXShort, kXSameOrPositive, flag, xs)
                || !writeDelta(p.y - previous.y, kYShort, kYSameOrPositive, flag, ys))
                return std::nullopt;
            flags.push_back(flag);
            previous = p;
        }
    }
    QByteArray out = glyph.header;
    for (const quint16 end : glyph.ends)
        append<quint16>(out, end);
    append<quint16>(out, 0);  // no instructions
    for (std::size_t i = 0; i < flags.size();) {
        std::size_t run = 1;
        // A run stops at 256 points: the flag itself and the 255 copies that one count byte can
        // hold.
        while (i + run < flags.size() && flags[i + run] == flags[i] && run <= std::size_t(kMaxRepeat))
            ++run;
        if (run == 1) {
            out.append(char(flags[i]));
        } else {
            out.append(char(flags[i] | kRepeat));
            out.append(char(quint8(run - 1)));
        }
        i += run;
    }
    return out + xs + ys;
}

}  // namespace velarin::detail

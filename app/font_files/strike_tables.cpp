#include "app/font_files/strike_tables.h"

#include "app/font_files/table_offsets.h"

namespace velarin::detail {

namespace {

namespace eblc = offsets::eblc;
namespace ebdt = offsets::ebdt;
namespace metrics = offsets::glyph_metrics;

constexpr quint32 kBitmapTableVersion = 0x00020000;

// Limits far above any real bitmap face (a few strikes of some hundred
// small glyphs), so that a damaged index cannot make a small file cost
// much time or memory: its glyphs could otherwise cover the whole glyph
// range many times over, or all read the same large image.
constexpr quint32 kMaxStrikes = 32;
struct Budget
{
    qsizetype glyphs = qsizetype(1) << 17;  // glyph entries over all strikes
    qsizetype pixels = qsizetype(1) << 22;  // image pixels over all strikes
};

// The pixels of an image, from `bytes` that hold all of them.
std::vector<quint8> readPixels(const uchar *bytes, int width, int height, bool byteAligned)
{
    std::vector<quint8> pixels(std::size_t(width * height));
    const int rowBits = byteAligned ? (width + 7) / 8 * 8 : width;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int bit = y * rowBits + x;
            pixels[std::size_t(y * width + x)] = (bytes[bit / 8] >> (7 - bit % 8)) & 1;
        }
    }
    return pixels;
}

Glyph readBigMetrics(Reader &in, qsizetype offset)
{
    Glyph glyph;
    glyph.height = in.read<quint8>(offset + metrics::kHeight);
    glyph.width = in.read<quint8>(offset + metrics::kWidth);
    glyph.bearingX = in.read<qint8>(offset + metrics::kBearingX);
    glyph.bearingY = in.read<qint8>(offset + metrics::kBearingY);
    glyph.advance = in.read<quint8>(offset + metrics::kAdvance);
    return glyph;
}

// The image at [start, end) of the data table; nullopt when it is not
// one, or does not fit there.
std::optional<Glyph> readGlyph(Reader &data, int imageFormat, qsizetype start, qsizetype end, const Glyph &indexMetrics,
                               Budget &budget, Images images)
{
    Glyph glyph;
    qsizetype metricsSize = 0;
    switch (imageFormat) {
    case 1:
    case 2:  // small metrics, then the pixels
        glyph = readBigMetrics(data, start);  // same first five fields
        metricsSize = metrics::kSmallSize;
        break;
    case 5:  // metrics in the index
        glyph = indexMetrics;
        break;
    case 6:
    case 7:  // big metrics, then the pixels
        glyph = readBigMetrics(data, start);
        metricsSize = metrics::kBigSize;
        break;
    default:
        return std::nullopt;
    }
    const bool byteAligned = imageFormat == 1 || imageFormat == 6;
    const qsizetype pixelBytes =
        byteAligned ? qsizetype(glyph.width + 7) / 8 * glyph.height : (qsizetype(glyph.width) * glyph.height + 7) / 8;
    budget.pixels -= qsizetype(glyph.width) * glyph.height;
    if (!data.ok() || start + metricsSize + pixelBytes > end || budget.pixels < 0)
        return std::nullopt;
    const uchar *bytes = data.span(start + metricsSize, pixelBytes);
    if (!bytes)
        return std::nullopt;
    if (images == Images::decoded)
        glyph.pixels = readPixels(bytes, glyph.width, glyph.height, byteAligned);
    return glyph;
}

std::optional<Strike> readStrike(Reader &index, Reader &data, qsizetype sizeRecord, Budget &budget, Images images)
{
    Strike strike;
    int imageCount = 0;
    strike.sizeRecord = index.bytes(sizeRecord, eblc::kSizeRecordSize);
    const quint32 arrayOffset = index.read<quint32>(sizeRecord + eblc::kSubtableArrayOffset);
    const quint32 subtableCount = index.read<quint32>(sizeRecord + eblc::kSubtableCount);
    const int bitDepth = index.read<quint8>(sizeRecord + eblc::kBitDepth);
    if (!index.ok() || bitDepth != 1)
        return std::nullopt;
    for (quint32 s = 0; s < subtableCount; ++s) {
        const qsizetype entry = arrayOffset + qsizetype(s) * eblc::kArrayEntrySize;
        const int first = index.read<quint16>(entry + eblc::kEntryFirstGlyph);
        const int last = index.read<quint16>(entry + eblc::kEntryLastGlyph);
        const qsizetype subtable = arrayOffset + index.read<quint32>(entry + eblc::kEntrySubtableOffset);
        const int indexFormat = index.read<quint16>(subtable + eblc::kIndexFormat);
        const int imageFormat = index.read<quint16>(subtable + eblc::kImageFormat);
        const quint32 imageData = index.read<quint32>(subtable + eblc::kImageDataOffset);
        const qsizetype glyphOffsets = subtable + eblc::kSubtableHeaderSize;
        budget.glyphs -= last - first + 1;
        if (!index.ok() || last < first || budget.glyphs < 0)
            return std::nullopt;
        for (int g = first; g <= last; ++g) {
            qsizetype start = 0;
            qsizetype end = 0;
            Glyph indexMetrics;
            switch (indexFormat) {
            case 1:  // 32-bit offsets
                start = imageData + index.read<quint32>(glyphOffsets + (g - first) * 4);
                end = imageData + index.read<quint32>(glyphOffsets + (g - first + 1) * 4);
                break;
            case 2: {  // equal-size images, metrics here
                const quint32 imageSize = index.read<quint32>(subtable + eblc::kEqualImageSize);
                indexMetrics = readBigMetrics(index, subtable + eblc::kEqualImageMetrics);
                start = imageData + qsizetype(imageSize) * (g - first);
                end = start + imageSize;
                break;
            }
            case 3:  // 16-bit offsets
                start = imageData + index.read<quint16>(glyphOffsets + (g - first) * 2);
                end = imageData + index.read<quint16>(glyphOffsets + (g - first + 1) * 2);
                break;
            default:
                return std::nullopt;
            }
            if (!index.ok())
                return std::nullopt;
            if (end <= start)
                continue;  // no image for this glyph
            auto glyph = readGlyph(data, imageFormat, start, end, indexMetrics, budget, images);
            if (!glyph || !data.ok())
                return std::nullopt;
            ++imageCount;
            if (images == Images::decoded)
                strike.glyphs[g] = std::move(*glyph);
        }
    }
    if (imageCount == 0)
        return std::nullopt;
    return strike;
}

// The bitmap index and data tables of a face, and the number of strikes
// the index lists; nullopt when they are missing or cannot be read.
struct BitmapTables
{
    Reader index;
    Reader data;
    quint32 count = 0;
};

std::optional<BitmapTables> bitmapTables(std::vector<Table> &tables)
{
    const Table *indexTable = findTable(tables, tag("EBLC"));
    const Table *dataTable = findTable(tables, tag("EBDT"));
    if (!indexTable || !dataTable)
        return std::nullopt;
    BitmapTables bitmaps{Reader(indexTable->data), Reader(dataTable->data)};
    bitmaps.count = bitmaps.index.read<quint32>(eblc::kSizeCount);
    if (!bitmaps.index.ok() || bitmaps.index.read<quint32>(eblc::kVersion) != kBitmapTableVersion
        || bitmaps.count > kMaxStrikes)
        return std::nullopt;
    return bitmaps;
}

qsizetype sizeRecordAt(quint32 strike)
{
    return eblc::kHeaderSize + qsizetype(strike) * eblc::kSizeRecordSize;
}

// EBLC and EBDT for one strike: one index subtable with 32-bit offsets
// over the whole glyph range, every image with small metrics and
// bit-aligned pixels.
std::pair<QByteArray, QByteArray> writeStrike(const Strike &strike)
{
    const int first = strike.glyphs.firstKey();
    const int last = strike.glyphs.lastKey();

    QByteArray data;
    append<quint32>(data, kBitmapTableVersion);
    std::vector<quint32> imageOffsets;
    for (int g = first; g <= last; ++g) {
        imageOffsets.push_back(quint32(data.size() - ebdt::kHeaderSize));
        const auto found = strike.glyphs.constFind(g);
        if (found == strike.glyphs.cend())
            continue;
        const Glyph &glyph = *found;
        append<quint8>(data, quint8(glyph.height));
        append<quint8>(data, quint8(glyph.width));
        append<qint8>(data, qint8(glyph.bearingX));
        append<qint8>(data, qint8(glyph.bearingY));
        append<quint8>(data, quint8(glyph.advance));
        QByteArray bits((glyph.width * glyph.height + 7) / 8, '\0');
        for (int i = 0; i < glyph.width * glyph.height; ++i) {
            if (glyph.pixels[std::size_t(i)])
                bits[i / 8] = char(bits[i / 8] | (0x80 >> (i % 8)));
        }
        data.append(bits);
    }
    imageOffsets.push_back(quint32(data.size() - ebdt::kHeaderSize));

    constexpr quint32 arrayOffset = eblc::kHeaderSize + eblc::kSizeRecordSize;
    QByteArray index;
    append<quint32>(index, kBitmapTableVersion);
    append<quint32>(index, 1);
    QByteArray size = strike.sizeRecord;
    put<quint32>(size, eblc::kSubtableArrayOffset, arrayOffset);
    put<quint32>(size, eblc::kIndexTablesSize,
                 quint32(eblc::kArrayEntrySize + eblc::kSubtableHeaderSize + imageOffsets.size() * 4));
    put<quint32>(size, eblc::kSubtableCount, 1);
    put<quint16>(size, eblc::kStartGlyph, quint16(first));
    put<quint16>(size, eblc::kEndGlyph, quint16(last));
    index.append(size);
    append<quint16>(index, quint16(first));
    append<quint16>(index, quint16(last));
    append<quint32>(index, eblc::kArrayEntrySize);  // the subtable follows this one-entry array
    append<quint16>(index, 1);  // 32-bit offsets
    append<quint16>(index, 2);  // small metrics, bit-aligned
    append<quint32>(index, ebdt::kHeaderSize);  // images start after the data header
    for (quint32 offset : imageOffsets)
        append<quint32>(index, offset);
    return {index, data};
}

}  // namespace

std::optional<std::vector<Strike>> readStrikes(std::vector<Table> &tables, Images images)
{
    auto bitmaps = bitmapTables(tables);
    if (!bitmaps)
        return std::nullopt;
    std::vector<Strike> strikes;
    Budget budget;
    for (quint32 i = 0; i < bitmaps->count; ++i) {
        auto strike = readStrike(bitmaps->index, bitmaps->data, sizeRecordAt(i), budget, images);
        if (!strike)
            return std::nullopt;
        strikes.push_back(std::move(*strike));
    }
    return strikes;
}

std::optional<Strike> readStrikeAt(std::vector<Table> &tables, int strike)
{
    auto bitmaps = bitmapTables(tables);
    if (!bitmaps || strike < 0 || quint32(strike) >= bitmaps->count)
        return std::nullopt;
    Budget budget;
    return readStrike(bitmaps->index, bitmaps->data, sizeRecordAt(quint32(strike)), budget, Images::decoded);
}

QByteArray fontWithStrike(std::vector<Table> tables, quint32 version, const Strike &strike)
{
    auto [index, data] = writeStrike(strike);
    findTable(tables, tag("EBLC"))->data = index;
    findTable(tables, tag("EBDT"))->data = data;
    // The scaling table names sizes by strike; with one strike left it
    // would point at ones that are gone.
    std::erase_if(tables, [](const Table &t) { return t.tag == tag("EBSC"); });
    return writeFont(version, std::move(tables));
}

// One strike read from a face that carries exactly one.
std::optional<std::pair<std::vector<Table>, Strike>> readSingleStrike(const QByteArray &face)
{
    if (face.size() < offsets::directory::kHeaderSize)
        return std::nullopt;
    auto tables = readTables(face);
    if (!tables)
        return std::nullopt;
    const auto strikes = readStrikes(*tables);
    if (!strikes || strikes->size() != 1 || strikes->front().sizeRecord.size() != eblc::kSizeRecordSize)
        return std::nullopt;
    return std::pair{std::move(*tables), strikes->front()};
}

}  // namespace velarin::detail

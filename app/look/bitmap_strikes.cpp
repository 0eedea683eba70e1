/*
 * Parses a font's table directory and its 1-bit glyph images into memory, changes them there, and
 * writes complete font files back out. The public functions start the same way: readTables() cuts
 * the file into tables, then readStrikes() decodes EBLC and EBDT into Strike objects. Splitting
 * and emboldening then go through fontWithStrike(), which re-encodes one strike, while outlining
 * turns the pixels into glyf and loca contours; both paths end in writeFont(). Nothing is kept
 * between calls, and a parse failure travels up as nullopt until the public function returns an
 * empty result or 0. Pointers from findTable() point into the table vector, so they must be used
 * up before tables are added or erased.
 */
#include "app/look/bitmap_strikes.h"

#include <QMap>
#include <QPoint>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace velarin {

namespace {

constexpr quint32 kBitmapTableVersion = 0x00020000;
constexpr int kTableRecordSize = 16;
constexpr int kBitmapSizeRecordSize = 48;
constexpr int kBigMetricsSize = 8;
constexpr int kSmallMetricsSize = 5;
constexpr quint16 kBoldWeight = 700;
constexpr quint16 kFsSelectionBold = 0x0020;
constexpr quint16 kFsSelectionRegular = 0x0040;
constexpr quint16 kMacStyleBold = 0x0001;
// The sum of a finished font file, taken as 32-bit words, has to come out at this value;
// writeFont() sets a field in head to make it so.
constexpr quint32 kChecksumMagic = 0xB1B0AFBA;
// Traced outlines: font units per bitmap pixel.
constexpr int kUnitsPerPixel = 64;
// Set alone, with none of the short or repeat flags, this also means each coordinate is stored as
// a full 16-bit delta, which is how simpleGlyph() writes them.
constexpr quint16 kOnCurvePoint = 0x01;
constexpr quint16 kLongLocaOffsets = 1;
constexpr int kSizeRecordAscender = 16;  // hori sbitLineMetrics
constexpr int kSizeRecordDescender = 17;
constexpr int kSizeRecordPpemY = 45;
// The underline the font engine gives a bitmap face of these sizes, in
// pixels: two rows thick, its top one row below the baseline.
constexpr int kUnderlinePosition = -1;
constexpr int kUnderlineThickness = 2;

// Packs four ASCII characters into the number a table directory stores, so "head" becomes
// 0x68656164. Comparing these numbers sorts tags in byte order, which writeFont() relies on.
quint32 tag(const char (&name)[5])
{
    return qFromBigEndian<quint32>(name);
}

// Bounds-checked big-endian reads; any read past the end marks the whole
// parse as failed.
class Reader {
public:
    // Keeps a reference, not a copy: the byte array must outlive the reader, and later changes to
    // it are seen by later reads.
    explicit Reader(const QByteArray &data) : m_data(data) {}
    bool ok() const { return m_ok; }
    int size() const { return int(m_data.size()); }

    // A failed read yields zero and parsing goes on, so callers may do several reads and test ok()
    // once, but must test it before trusting the values. The failure flag is never reset.
    template <typename T>
    T read(qsizetype offset)
    {
        if (offset < 0 || offset + qsizetype(sizeof(T)) > m_data.size()) {
            m_ok = false;
            return T{};
        }
        return qFromBigEndian<T>(m_data.constData() + offset);
    }
    // Returns an empty array on a bad range; a valid range of length 0 is also empty, and only
    // ok() tells the two apart.
    QByteArray bytes(qsizetype offset, qsizetype length)
    {
        if (offset < 0 || length < 0 || offset + length > m_data.size()) {
            m_ok = false;
            return {};
        }
        return m_data.mid(offset, length);
    }

private:
    const QByteArray &m_data;
    bool m_ok = true;
};

struct Table {
    quint32 tag = 0;
    QByteArray data;
};

// Reads the table count at byte 4, then the 16-byte records that start at byte 12. The checksum at
// record + 4 is skipped, since writeFont() computes new ones. One table reaching past the end of
// the file rejects the whole font.
std::optional<std::vector<Table>> readTables(const QByteArray &font)
{
    Reader in(font);
    const int count = in.read<quint16>(4);
    std::vector<Table> tables;
    for (int i = 0; i < count && in.ok(); ++i) {
        const int record = 12 + i * kTableRecordSize;
        const quint32 name = in.read<quint32>(record);
        const quint32 offset = in.read<quint32>(record + 8);
        const quint32 length = in.read<quint32>(record + 12);
        tables.push_back({name, in.bytes(offset, length)});
    }
    if (!in.ok() || tables.empty())
        return std::nullopt;
    return tables;
}

// Returns the first match or null. The pointer is into the vector itself, so writing through it
// edits the table in place, and growing or erasing from the vector invalidates it.
Table *findTable(std::vector<Table> &tables, quint32 name)
{
    for (Table &table : tables) {
        if (table.tag == name)
            return &table;
    }
    return nullptr;
}

// Adds the data up as big-endian 32-bit words, wrapping on overflow as the font format expects.
// Zero bytes fill the last word: 5 bytes get (4 - 1) % 4 = 3 more, and 8 bytes get none thanks to
// the outer % 4.
quint32 checksum(const QByteArray &data)
{
    QByteArray padded = data;
    padded.append((4 - padded.size() % 4) % 4, '\0');
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    return sum;
}

template <typename T>
void append(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToBigEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// Overwrites bytes that must already exist; there is no bounds check, so callers make sure of the
// size first. data() detaches a shared QByteArray, so other copies of the same table keep their
// old bytes.
template <typename T>
void put(QByteArray &out, qsizetype offset, T value)
{
    qToBigEndian(value, out.data() + offset);
}

// The face file from its tables, directory sorted by tag, with checksums.
QByteArray writeFont(quint32 version, std::vector<Table> tables)
{
    // Sorting works on this function's own copy of the vector, so callers may append tables in
    // whatever order suits them.
    std::sort(tables.begin(), tables.end(), [](const Table &a, const Table &b) { return a.tag < b.tag; });
    const quint16 count = quint16(tables.size());
    quint16 entrySelector = 0;
    // Finds the largest power of two not above the table count. With 10 tables entrySelector stops
    // at 3, searchRange is 8 * 16 = 128 and the last header field is 160 - 128 = 32.
    while ((2u << entrySelector) <= count)
        ++entrySelector;
    const quint16 searchRange = quint16((1u << entrySelector) * 16);

    QByteArray out;
    append<quint32>(out, version);
    append<quint16>(out, count);
    append<quint16>(out, searchRange);
    append<quint16>(out, entrySelector);
    append<quint16>(out, quint16(count * 16 - searchRange));
    // Table data starts right after the 12-byte header and the directory. The loop below has to
    // advance by the same padded sizes that the second loop writes, or the directory would point
    // at the wrong bytes.
    qsizetype offset = 12 + count * kTableRecordSize;
    qsizetype headOffset = -1;
    for (const Table &table : tables) {
        append<quint32>(out, table.tag);
        append<quint32>(out, checksum(table.data));
        append<quint32>(out, quint32(offset));
        append<quint32>(out, quint32(table.data.size()));
        if (table.tag == tag("head"))
            headOffset = offset;
        offset += (table.data.size() + 3) / 4 * 4;
    }
    for (const Table &table : tables) {
        out.append(table.data);
        out.append((4 - table.data.size() % 4) % 4, '\0');
    }
    if (headOffset >= 0 && out.size() >= headOffset + 12) {
        // The file sum has to be taken with this field at zero, so it is cleared first and filled
        // in second. This must remain the last change to the bytes, because a later edit would
        // break the sum.
        put<quint32>(out, headOffset + 8, 0);
        put<quint32>(out, headOffset + 8, kChecksumMagic - checksum(out));
    }
    return out;
}

// One glyph image: its metrics and its pixels, row by row.
struct Glyph {
    int width = 0;
    int height = 0;
    int bearingX = 0;
    int bearingY = 0;
    int advance = 0;
    std::vector<bool> pixels;

    // Columns outside the glyph read as unlit, which lets overstruck() ask for x - 1 at the left
    // edge and x at the new right edge. The row is not checked: y must be within the height.
    bool at(int x, int y) const { return x >= 0 && x < width && pixels[std::size_t(y * width + x)]; }
};

struct Strike {
    QByteArray sizeRecord; // the 48-byte record, offsets to be rewritten
    // Keyed by glyph index and kept sorted, so writeStrike() can take the range from the first and
    // last keys.
    QMap<int, Glyph> glyphs;
};

// Unpacks 1-bit pixels, highest bit first. Byte-aligned images start each row on a new byte, the
// others run on without a gap: at width 9, the first pixel of row 1 is bit 16 when aligned and bit
// 9 when not. Bit 9 is in byte 1 under mask 0x40. Running past the data gives unlit pixels and a
// failed reader, which readStrike() checks.
std::vector<bool> readPixels(Reader &in, qsizetype offset, int width, int height, bool byteAligned)
{
    std::vector<bool> pixels(std::size_t(width * height));
    const int rowBytes = (width + 7) / 8;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const qsizetype bit = byteAligned ? qsizetype(y) * rowBytes * 8 + x : qsizetype(y) * width + x;
            const auto byte = in.read<quint8>(offset + bit / 8);
            pixels[std::size_t(y * width + x)] = (byte >> (7 - bit % 8)) & 1;
        }
    }
    return pixels;
}

// Reads only the five leading bytes, which small and big metrics have in common. The three
// vertical metrics that end a big record are not kept, so the pixel start has to come from the
// record size and not from here.
Glyph readBigMetrics(Reader &in, qsizetype offset)
{
    Glyph glyph;
    glyph.height = in.read<quint8>(offset);
    glyph.width = in.read<quint8>(offset + 1);
    glyph.bearingX = in.read<qint8>(offset + 2);
    glyph.bearingY = in.read<qint8>(offset + 3);
    glyph.advance = in.read<quint8>(offset + 4);
    return glyph;
}

// Decodes one image by its EBDT format. The formats differ in where the metrics are and whether
// rows are byte-aligned; indexMetrics is used only for format 5, which stores no metrics beside
// the pixels. A format not listed gives nullopt, and that fails the whole strike.
std::optional<Glyph> readGlyph(Reader &data, int imageFormat, qsizetype offset, const Glyph &indexMetrics)
{
    Glyph glyph;
    qsizetype pixels = offset;
    switch (imageFormat) {
    case 1:
    case 2: // small metrics, then the pixels
        glyph = readBigMetrics(data, offset); // same first five fields
        pixels = offset + kSmallMetricsSize;
        break;
    case 5: // metrics in the index
        glyph = indexMetrics;
        break;
    case 6:
    case 7: // big metrics, then the pixels
        glyph = readBigMetrics(data, offset);
        pixels = offset + kBigMetricsSize;
        break;
    default:
        return std::nullopt;
    }
    const bool byteAligned = imageFormat == 1 || imageFormat == 6;
    glyph.pixels = readPixels(data, pixels, glyph.width, glyph.height, byteAligned);
    return glyph;
}

// Walks the strike's index subtables and collects the glyphs that have an image. Subtable
// positions count from arrayOffset, while image positions count from the start of EBDT. A
// successful result has at least one glyph, which writeStrike() needs for its first and last keys.
std::optional<Strike> readStrike(Reader &index, Reader &data, qsizetype sizeRecord)
{
    Strike strike;
    strike.sizeRecord = index.bytes(sizeRecord, kBitmapSizeRecordSize);
    const quint32 arrayOffset = index.read<quint32>(sizeRecord);
    const quint32 subtableCount = index.read<quint32>(sizeRecord + 8);
    const int bitDepth = index.read<quint8>(sizeRecord + 46);
    // Pixels are held as on or off, so strikes with grey levels are refused.
    if (!index.ok() || bitDepth != 1)
        return std::nullopt;
    for (quint32 s = 0; s < subtableCount; ++s) {
        const qsizetype entry = arrayOffset + qsizetype(s) * 8;
        const int first = index.read<quint16>(entry);
        const int last = index.read<quint16>(entry + 2);
        const qsizetype subtable = arrayOffset + index.read<quint32>(entry + 4);
        const int indexFormat = index.read<quint16>(subtable);
        const int imageFormat = index.read<quint16>(subtable + 2);
        const quint32 imageData = index.read<quint32>(subtable + 4);
        if (!index.ok() || last < first)
            return std::nullopt;
        // Works out where glyph g's image starts and ends. The offset arrays hold one entry more
        // than there are glyphs, so entry g + 1 is the end of g: with first = 32 and g = 33 in
        // format 1, the start is read at subtable + 12 and the end at subtable + 16.
        for (int g = first; g <= last; ++g) {
            qsizetype start = 0;
            qsizetype end = 0;
            Glyph indexMetrics;
            switch (indexFormat) {
            case 1: // 32-bit offsets
                start = imageData + index.read<quint32>(subtable + 8 + (g - first) * 4);
                end = imageData + index.read<quint32>(subtable + 8 + (g - first + 1) * 4);
                break;
            case 2: { // equal-size images, metrics here
                const quint32 imageSize = index.read<quint32>(subtable + 8);
                indexMetrics = readBigMetrics(index, subtable + 12);
                start = imageData + qsizetype(imageSize) * (g - first);
                end = start + imageSize;
                break;
            }
            case 3: // 16-bit offsets
                start = imageData + index.read<quint16>(subtable + 8 + (g - first) * 2);
                end = imageData + index.read<quint16>(subtable + 8 + (g - first + 1) * 2);
                break;
            default:
                return std::nullopt;
            }
            if (!index.ok())
                return std::nullopt;
            // The end serves only to spot glyphs without an image; how much is read follows from
            // the format and the metrics.
            if (end <= start)
                continue; // no image for this glyph
            const auto glyph = readGlyph(data, imageFormat, start, indexMetrics);
            if (!glyph || !data.ok())
                return std::nullopt;
            // If two subtables cover the same glyph, the later image replaces the earlier one.
            strike.glyphs.insert(g, *glyph);
        }
    }
    if (strike.glyphs.isEmpty())
        return std::nullopt;
    return strike;
}

// All or nothing: a single unreadable strike rejects the font. A font that declares no strikes
// gives an empty vector rather than nullopt, so callers that need a strike check the size as well.
std::optional<std::vector<Strike>> readStrikes(std::vector<Table> &tables)
{
    const Table *indexTable = findTable(tables, tag("EBLC"));
    const Table *dataTable = findTable(tables, tag("EBDT"));
    if (!indexTable || !dataTable)
        return std::nullopt;
    Reader index(indexTable->data);
    Reader data(dataTable->data);
    const quint32 count = index.read<quint32>(4);
    if (!index.ok() || index.read<quint32>(0) != kBitmapTableVersion)
        return std::nullopt;
    std::vector<Strike> strikes;
    for (quint32 i = 0; i < count; ++i) {
        auto strike = readStrike(index, data, 8 + qsizetype(i) * kBitmapSizeRecordSize);
        if (!strike)
            return std::nullopt;
        strikes.push_back(std::move(*strike));
    }
    return strikes;
}

// EBLC and EBDT for one strike: one index subtable with 32-bit offsets
// over the whole glyph range, every image with small metrics and
// bit-aligned pixels.
std::pair<QByteArray, QByteArray> writeStrike(const Strike &strike)
{
    // The map must not be empty here; readStrike() never returns a strike without glyphs.
    const int first = strike.glyphs.firstKey();
    const int last = strike.glyphs.lastKey();

    QByteArray data;
    append<quint32>(data, kBitmapTableVersion);
    std::vector<quint32> offsets;
    for (int g = first; g <= last; ++g) {
        // Offsets count from the first image, which follows the 4-byte version. A glyph without an
        // image gets the same offset as the next one, which reads back as empty. If glyphs 3 and 5
        // are 5 by 7 pixels, each takes 5 metric bytes and 5 pixel bytes, and the offsets for 3,
        // 4, 5 and the end are 0, 10, 10 and 20.
        offsets.push_back(quint32(data.size() - 4));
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
    // The closing offset gives the last glyph its end.
    offsets.push_back(quint32(data.size() - 4));

    constexpr quint32 arrayOffset = 8 + kBitmapSizeRecordSize;
    QByteArray index;
    append<quint32>(index, kBitmapTableVersion);
    append<quint32>(index, 1);
    // Only the fields that describe the index layout and glyph range are replaced; line metrics,
    // ppem and bit depth stay as they were in the source record.
    QByteArray size = strike.sizeRecord;
    put<quint32>(size, 0, arrayOffset);
    // Size of the index data: the 8-byte array entry, the 8-byte subtable header and the offsets.
    // Glyphs 3 to 5 have 4 offsets, which makes 32.
    put<quint32>(size, 4, quint32(8 + 8 + offsets.size() * 4));
    put<quint32>(size, 8, 1);
    put<quint16>(size, 40, quint16(first));
    put<quint16>(size, 42, quint16(last));
    index.append(size);
    append<quint16>(index, quint16(first));
    append<quint16>(index, quint16(last));
    append<quint32>(index, 8); // the subtable follows this one-entry array
    append<quint16>(index, 1); // 32-bit offsets
    append<quint16>(index, 2); // small metrics, bit-aligned
    append<quint32>(index, 4); // images start after the EBDT header
    for (quint32 offset : offsets)
        append<quint32>(index, offset);
    return {index, data};
}

// Takes the tables by value so that each strike starts from the untouched originals. EBLC and EBDT
// must both be present, as the lookups are dereferenced at once; a successful readStrikes() on the
// same tables ensures that.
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

// Lights a pixel if it or its left neighbour was lit, so the row 1001 becomes 11011. The bearings
// stay the same because the ink grows only to the right, and the advance grows with it to keep the
// gap to the next glyph.
Glyph overstruck(const Glyph &glyph)
{
    Glyph bold = glyph;
    bold.width = glyph.width + 1;
    bold.advance = glyph.advance + 1;
    bold.pixels.assign(std::size_t(bold.width * bold.height), false);
    for (int y = 0; y < bold.height; ++y) {
        for (int x = 0; x < bold.width; ++x)
            bold.pixels[std::size_t(y * bold.width + x)] = glyph.at(x, y) || glyph.at(x - 1, y);
    }
    return bold;
}

// Renames the style to "Bold" in every name record that holds it, in place.
void renameStyleBold(QByteArray &names)
{
    Reader in(names);
    const int count = in.read<quint16>(2);
    const int strings = in.read<quint16>(4);
    for (int i = 0; i < count && in.ok(); ++i) {
        const int record = 6 + i * 12;
        const int platform = in.read<quint16>(record);
        const int nameId = in.read<quint16>(record + 6);
        const int length = in.read<quint16>(record + 8);
        const int offset = in.read<quint16>(record + 10);
        // 2 is the style name and 17 the typographic style name; records with other IDs keep their
        // text.
        if (nameId != 2 && nameId != 17)
            continue;
        // Platform 1 (Macintosh) stores one byte per character here, the others UTF-16, so "Bold"
        // takes 4 or 8 bytes.
        const bool wide = platform != 1;
        const QByteArray narrow("Bold");
        QByteArray text;
        for (char c : narrow) {
            if (wide)
                text.append('\0');
            text.append(c);
        }
        // The text is written over the old string, so a record with less room than that keeps its
        // old name. Nothing in the table moves, which keeps the offsets of the other records
        // valid.
        if (text.size() > length || strings + offset + text.size() > names.size())
            continue;
        names.replace(strings + offset, text.size(), text);
        // Shortens the record to the new text; what is left of the old string stays in storage but
        // is no longer part of the name.
        put<quint16>(names, record + 8, quint16(text.size()));
    }
}

// Sets bold in the places a font states it: OS/2 weight and selection flags, the head style bits
// and the style names. Regular is cleared because it excludes bold. Tables that are absent, or too
// short in the case of OS/2 and head, are passed over.
void markBold(std::vector<Table> &tables)
{
    if (Table *os2 = findTable(tables, tag("OS/2")); os2 && os2->data.size() >= 64) {
        put<quint16>(os2->data, 4, kBoldWeight);
        quint16 selection = qFromBigEndian<quint16>(os2->data.constData() + 62);
        selection = quint16((selection & ~kFsSelectionRegular) | kFsSelectionBold);
        put<quint16>(os2->data, 62, selection);
    }
    if (Table *head = findTable(tables, tag("head")); head && head->data.size() >= 46) {
        const quint16 style = qFromBigEndian<quint16>(head->data.constData() + 44);
        put<quint16>(head->data, 44, quint16(style | kMacStyleBold));
    }
    if (Table *names = findTable(tables, tag("name")))
        renameStyleBold(names->data);
}

// One strike read from a face that carries exactly one.
std::optional<std::pair<std::vector<Table>, Strike>> readSingleStrike(const QByteArray &face)
{
    if (face.size() < 12)
        return std::nullopt;
    auto tables = readTables(face);
    if (!tables)
        return std::nullopt;
    const auto strikes = readStrikes(*tables);
    if (!strikes || strikes->size() != 1 || strikes->front().sizeRecord.size() != kBitmapSizeRecordSize)
        return std::nullopt;
    return std::pair{std::move(*tables), strikes->front()};
}

// An axis-aligned box in font units, y up.
struct Box {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
};

// The lit pixels of a glyph as boxes in pixels (y up from the baseline):
// each row's runs, a run merged with the same run in the row above.
std::vector<Box> pixelBoxes(const Glyph &glyph)
{
    std::vector<Box> boxes;
    // Holds indices rather than pointers, because adding to boxes can move its elements.
    std::vector<std::size_t> open; // boxes that reach the row above
    for (int y = 0; y < glyph.height; ++y) {
        const int rowTop = glyph.bearingY - y;
        std::vector<std::size_t> stillOpen;
        for (int x = 0; x < glyph.width;) {
            if (!glyph.at(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < glyph.width && glyph.at(x, y))
                ++x;
            const int left = glyph.bearingX + start;
            const int right = glyph.bearingX + x;
            auto above = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
                return boxes[i].left == left && boxes[i].right == right && boxes[i].bottom == rowTop;
            });
            if (above != open.end()) {
                boxes[*above].bottom = rowTop - 1;
                stillOpen.push_back(*above);
            } else {
                boxes.push_back({left, rowTop - 1, right, rowTop});
                stillOpen.push_back(boxes.size() - 1);
            }
        }
        // A box that found no matching run in this row drops out here and cannot grow any more.
        open = std::move(stillOpen);
    }
    return boxes;
}

// A simple glyph of square contours, clockwise (filled), every point on
// the curve; empty for a glyph without ink. Coordinates in font units.
QByteArray simpleGlyph(const std::vector<Box> &boxes, Box &bounds)
{
    if (boxes.empty())
        return {};
    // Starts inside out so that the first box sets all four edges.
    bounds = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const Box &box : boxes) {
        bounds.left = std::min(bounds.left, box.left);
        bounds.bottom = std::min(bounds.bottom, box.bottom);
        bounds.right = std::max(bounds.right, box.right);
        bounds.top = std::max(bounds.top, box.top);
    }
    QByteArray out;
    append<qint16>(out, qint16(boxes.size()));
    append<qint16>(out, qint16(bounds.left));
    append<qint16>(out, qint16(bounds.bottom));
    append<qint16>(out, qint16(bounds.right));
    append<qint16>(out, qint16(bounds.top));
    // Each contour is named by the index of its last point: 3, 7, 11 and so on.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        append<quint16>(out, quint16(i * 4 + 3));
    append<quint16>(out, 0); // no instructions
    out.append(QByteArray(qsizetype(boxes.size()) * 4, char(kOnCurvePoint)));
    std::vector<QPoint> points;
    for (const Box &box : boxes) {
        points.insert(points.end(), {QPoint(box.left, box.bottom), QPoint(box.left, box.top),
                                     QPoint(box.right, box.top), QPoint(box.right, box.bottom)});
    }
    // Coordinates are differences from the previous point, all x values first and then all y
    // values. A box from (0, 0) to (64, 64) gives x 0, 0, 64, 0 and y 0, 64, 0, -64. The next
    // contour continues from the last point of the one before.
    QPoint previous(0, 0);
    for (const QPoint &point : points) {
        append<qint16>(out, qint16(point.x() - previous.x()));
        previous.setX(point.x());
    }
    for (const QPoint &point : points) {
        append<qint16>(out, qint16(point.y() - previous.y()));
        previous.setY(point.y());
    }
    return out;
}

Box scaled(Box box, int factor)
{
    return {box.left * factor, box.bottom * factor, box.right * factor, box.top * factor};
}

// A name table naming the face `family` in `style`, Windows Unicode names.
QByteArray nameTable(const QString &family, const QString &style)
{
    // PostScript names may not contain spaces, so "Foo Sans" in Bold becomes "FooSans-Bold".
    QString postScript = family + u'-' + style;
    postScript.remove(u' ');
    const std::vector<std::pair<quint16, QString>> names = {
        {1, family}, {2, style}, {4, family + u' ' + style}, {6, postScript}};
    QByteArray strings;
    QByteArray records;
    for (const auto &[id, text] : names) {
        append<quint16>(records, 3);      // Windows
        append<quint16>(records, 1);      // Unicode BMP
        append<quint16>(records, 0x0409); // English
        append<quint16>(records, id);
        // Lengths and offsets are in bytes, two for each UTF-16 unit. The offset is taken before
        // the text is added, so it marks where this string begins.
        append<quint16>(records, quint16(text.size() * 2));
        append<quint16>(records, quint16(strings.size()));
        for (QChar c : text)
            append<quint16>(strings, c.unicode());
    }
    QByteArray out;
    append<quint16>(out, 0);
    append<quint16>(out, quint16(names.size()));
    append<quint16>(out, quint16(6 + records.size()));
    return out + records + strings;
}

// Rescales the signed 16-bit field at `offset` from one em to another.
void rescaleField(QByteArray &table, qsizetype offset, int fromEm, int toEm)
{
    if (table.size() < offset + 2)
        return;
    const qint16 value = qFromBigEndian<qint16>(table.constData() + offset);
    put<qint16>(table, offset, qint16(qRound(double(value) * toEm / fromEm)));
}

} // namespace

QList<QByteArray> splitBitmapStrikes(const QByteArray &font)
{
    // Besides rejecting stubs, this length check covers the direct version read further down,
    // which has no bounds check of its own.
    if (font.size() < 12)
        return {};
    auto tables = readTables(font);
    if (!tables)
        return {};
    const auto strikes = readStrikes(*tables);
    if (!strikes)
        return {};
    const quint32 version = qFromBigEndian<quint32>(font.constData());
    QList<QByteArray> faces;
    for (const Strike &strike : *strikes)
        faces.append(fontWithStrike(*tables, version, strike));
    return faces;
}

QByteArray emboldenBitmapStrike(const QByteArray &strikeFont)
{
    if (strikeFont.size() < 12)
        return {};
    auto tables = readTables(strikeFont);
    if (!tables)
        return {};
    const auto strikes = readStrikes(*tables);
    if (!strikes || strikes->size() != 1)
        return {};
    Strike bold = strikes->front();
    for (Glyph &glyph : bold.glyphs)
        glyph = overstruck(glyph);
    // The widest glyph is one pixel wider now.
    if (bold.sizeRecord.size() == kBitmapSizeRecordSize) {
        // The horizontal line metrics start at byte 16 with ascender and descender; the maximum
        // width is the byte after them.
        const qsizetype widthMax = 16 + 2;
        put<quint8>(bold.sizeRecord, widthMax, quint8(quint8(bold.sizeRecord[widthMax]) + 1));
    }
    // Must come before fontWithStrike(), which copies the tables as they are at that moment.
    markBold(*tables);
    return fontWithStrike(*tables, qFromBigEndian<quint32>(strikeFont.constData()), bold);
}

int bitmapStrikePixelSize(const QByteArray &strike)
{
    const auto single = readSingleStrike(strike);
    // The cast keeps sizes above 127 from turning negative where char is signed.
    return single ? quint8(single->second.sizeRecord[kSizeRecordPpemY]) : 0;
}

// Builds the outline font from the strike's pixels at 64 units each, and reuses the remaining
// tables after moving their measurements to the new em. The order matters: the old em and advances
// are read first, then the tables are overwritten, and only at the end are tables erased and
// added.
QByteArray outlineBitmapStrike(const QByteArray &strike, const QString &family)
{
    auto single = readSingleStrike(strike);
    if (!single)
        return {};
    auto &[tables, bitmaps] = *single;
    Table *head = findTable(tables, tag("head"));
    Table *hhea = findTable(tables, tag("hhea"));
    Table *maxp = findTable(tables, tag("maxp"));
    Table *hmtx = findTable(tables, tag("hmtx"));
    Table *os2 = findTable(tables, tag("OS/2"));
    Table *post = findTable(tables, tag("post"));
    // These minimum sizes cover the unchecked reads and writes at fixed offsets below, the last
    // being OS/2 byte 76. A post table is optional and gets its own check later.
    if (!head || head->data.size() < 54 || !hhea || hhea->data.size() < 36 || !maxp || maxp->data.size() < 32
        || !hmtx || !os2 || os2->data.size() < 78)
        return {};
    const int ppem = quint8(bitmaps.sizeRecord[kSizeRecordPpemY]);
    const int ascent = qint8(bitmaps.sizeRecord[kSizeRecordAscender]);
    // The strike stores the descender as a signed value, negative below the baseline; it is
    // flipped here because OS/2 needs it positive further down. A stored -3 becomes 3, written as
    // -192 in hhea and 192 in the last OS/2 field.
    const int descent = -qint8(bitmaps.sizeRecord[kSizeRecordDescender]);
    const int oldEm = qFromBigEndian<quint16>(head->data.constData() + 18);
    // Makes one pixel exactly 64 units at the strike's own size: 13 ppem gives an em of 832. The
    // largest possible ppem, 255, gives 16320, still within the 16384 that TrueType allows.
    const int newEm = ppem * kUnitsPerPixel;
    const int glyphCount = qFromBigEndian<quint16>(maxp->data.constData() + 4);
    const int oldMetrics = qFromBigEndian<quint16>(hhea->data.constData() + 34);
    if (ppem <= 0 || oldEm <= 0 || oldMetrics <= 0 || hmtx->data.size() < oldMetrics * 4)
        return {};

    // Glyphs, their offsets and their horizontal metrics.
    QByteArray glyf;
    QByteArray loca;
    QByteArray metrics;
    Box fontBounds{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    int maxPoints = 0;
    int maxContours = 0;
    int maxAdvance = 0;
    for (int g = 0; g < glyphCount; ++g) {
        // Recorded before the outline is added, so a glyph without ink has the same offset as the
        // next one, which marks it as empty.
        append<quint32>(loca, quint32(glyf.size()));
        int advance = 0;
        Box bounds;
        QByteArray outline;
        if (const auto found = bitmaps.glyphs.constFind(g); found != bitmaps.glyphs.cend()) {
            std::vector<Box> boxes = pixelBoxes(*found);
            for (Box &box : boxes)
                box = scaled(box, kUnitsPerPixel);
            outline = simpleGlyph(boxes, bounds);
            advance = found->advance * kUnitsPerPixel;
            maxPoints = std::max(maxPoints, int(boxes.size()) * 4);
            maxContours = std::max(maxContours, int(boxes.size()));
        } else {
            // No image in this strike: the face's own advance, to whole pixels.
            const int old = qFromBigEndian<quint16>(hmtx->data.constData() + std::min(g, oldMetrics - 1) * 4);
            // Rounds to whole pixels before scaling: 600 units of a 1000-unit em at 13 ppem are
            // 7.8 pixels, so 8 pixels or 512 units.
            advance = qRound(double(old) * ppem / oldEm) * kUnitsPerPixel;
        }
        if (!outline.isEmpty()) {
            fontBounds.left = std::min(fontBounds.left, bounds.left);
            fontBounds.bottom = std::min(fontBounds.bottom, bounds.bottom);
            fontBounds.right = std::max(fontBounds.right, bounds.right);
            fontBounds.top = std::max(fontBounds.top, bounds.top);
        }
        glyf.append(outline);
        glyf.append((4 - glyf.size() % 4) % 4, '\0');
        append<quint16>(metrics, quint16(advance));
        // The left side bearing equals the outline's left edge, so the glyph is drawn where its
        // coordinates put it.
        append<qint16>(metrics, qint16(outline.isEmpty() ? 0 : bounds.left));
        maxAdvance = std::max(maxAdvance, advance);
    }
    // loca needs one entry more than there are glyphs, to end the last one.
    append<quint32>(loca, quint32(glyf.size()));
    // Still inside out means that no glyph had ink; a zero box is written instead of the extreme
    // start values.
    if (fontBounds.left > fontBounds.right)
        fontBounds = {};

    // The line metrics are the strike's, in the new units; the fields that
    // stay from the bitmap face move to the new em.
    put<quint16>(head->data, 18, quint16(newEm));
    put<qint16>(head->data, 36, qint16(fontBounds.left));
    put<qint16>(head->data, 38, qint16(fontBounds.bottom));
    put<qint16>(head->data, 40, qint16(fontBounds.right));
    put<qint16>(head->data, 42, qint16(fontBounds.top));
    // Matches the 32-bit offsets appended to loca above.
    put<qint16>(head->data, 50, qint16(kLongLocaOffsets));
    put<qint16>(hhea->data, 4, qint16(ascent * kUnitsPerPixel));
    put<qint16>(hhea->data, 6, qint16(-descent * kUnitsPerPixel));
    put<qint16>(hhea->data, 8, 0);
    put<quint16>(hhea->data, 10, quint16(maxAdvance));
    // Each glyph now has its own advance and bearing pair, so this count and the new hmtx data
    // have to change together.
    put<quint16>(hhea->data, 34, quint16(glyphCount));
    put<quint16>(maxp->data, 6, quint16(maxPoints));
    put<quint16>(maxp->data, 8, quint16(maxContours));
    for (qsizetype field = 2; field <= 28; field += 2) {
        if (field != 4 && field != 6 && field != 8) // weight, width and type flags
            rescaleField(os2->data, field, oldEm, newEm);
    }
    // The typographic and Windows line metrics repeat the hhea values with no line gap, so line
    // height is the same whichever set a text engine uses.
    put<qint16>(os2->data, 68, qint16(ascent * kUnitsPerPixel));
    put<qint16>(os2->data, 70, qint16(-descent * kUnitsPerPixel));
    put<qint16>(os2->data, 72, 0);
    put<quint16>(os2->data, 74, quint16(ascent * kUnitsPerPixel));
    put<quint16>(os2->data, 76, quint16(descent * kUnitsPerPixel));
    if (post && post->data.size() >= 12) {
        put<qint16>(post->data, 8, qint16(kUnderlinePosition * kUnitsPerPixel));
        put<qint16>(post->data, 10, qint16(kUnderlineThickness * kUnitsPerPixel));
    }
    // Replaced only after the loop, which still reads the old advances from it.
    hmtx->data = metrics;

    // Read before the erase below, which moves vector elements and leaves head and the other table
    // pointers unusable.
    const bool bold = qFromBigEndian<quint16>(head->data.constData() + 44) & kMacStyleBold;
    // The bitmap tables go because the outlines take their place. Existing glyf, loca and name
    // tables go too, so the ones added next are not duplicates.
    std::erase_if(tables, [](const Table &t) {
        return t.tag == tag("EBLC") || t.tag == tag("EBDT") || t.tag == tag("EBSC") || t.tag == tag("glyf")
               || t.tag == tag("loca") || t.tag == tag("name");
    });
    tables.push_back({tag("glyf"), glyf});
    tables.push_back({tag("loca"), loca});
    tables.push_back({tag("name"), nameTable(family, bold ? QStringLiteral("Bold") : QStringLiteral("Regular"))});
    return writeFont(qFromBigEndian<quint32>(strike.constData()), std::move(tables));
}

} // namespace velarin

// Writes small bitmap faces into a folder, as seeds for the font file
// fuzzer: one hand-made face of two strikes that between them use every
// index and image format the reader knows, one of a single strike, that
// strike traced into an outline face and,
// given a real bitmap face, a small copy of it: all its tables, its first
// strike cut to its first glyphs. A whole real face takes the sanitized
// reader a quarter of a second an input; the small copy, a millisecond.
// Usage: font_seeds FOLDER [FACE]

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "app/font_files/font_tables.h"
#include "app/font_files/strike_faces.h"
#include "app/font_files/strike_tables.h"
#include "app/font_files/table_offsets.h"

namespace {

using namespace velarin;
using namespace velarin::detail;
namespace eblc = offsets::eblc;

constexpr int kGlyphCount = 6;  // glyph 0 has no image in either strike
constexpr int kGlyphsKept = 40;  // of a real face's first strike
constexpr quint32 kVersion = 0x00020000;

// A glyph drawn in text, '#' for a lit pixel, one string per row.
struct Picture
{
    std::vector<std::string> rows;
    int bearingX = 0;
    int width() const { return int(rows.front().size()); }
    int height() const { return int(rows.size()); }
};

const std::vector<Picture> kPictures = {
    {{".##.", "#..#", "####", "#..#", "#..#"}, 0},
    {{"###.", "#..#", "###.", "#..#", "###."}, 1},
    {{"#", "#", "#", "#", "#"}, 1},
    {{"#...#", ".#.#.", "..#..", ".#.#.", "#...#"}, 0},
    {{"##", "##"}, 0},
};

QByteArray pixels(const Picture &picture, bool byteAligned)
{
    const int rowBits = byteAligned ? (picture.width() + 7) / 8 * 8 : picture.width();
    QByteArray out((rowBits * picture.height() + 7) / 8, '\0');
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int bit = y * rowBits + x;
            if (picture.rows[std::size_t(y)][std::size_t(x)] == '#')
                out[bit / 8] = char(out[bit / 8] | (0x80 >> (bit % 8)));
        }
    }
    return out;
}

QByteArray smallMetrics(const Picture &picture)
{
    QByteArray out;
    for (int value : {picture.height(), picture.width(), picture.bearingX, picture.height() - 1, picture.width() + 1})
        append<quint8>(out, quint8(value));
    return out;
}

QByteArray bigMetrics(const Picture &picture)
{
    return smallMetrics(picture) + QByteArray(3, '\0');  // no vertical metrics
}

// One index subtable: glyphs first..last in the given formats.
struct Subtable
{
    int first;
    int last;
    int indexFormat;
    int imageFormat;
};

QByteArray image(const Picture &picture, int imageFormat)
{
    switch (imageFormat) {
    case 1:
        return smallMetrics(picture) + pixels(picture, true);
    case 2:
        return smallMetrics(picture) + pixels(picture, false);
    case 5:
        return pixels(picture, false);
    case 6:
        return bigMetrics(picture) + pixels(picture, true);
    default:
        return bigMetrics(picture) + pixels(picture, false);
    }
}

// Appends the subtable array of one strike and its subtables to the index,
// and their images to `data`.
void writeSubtables(QByteArray &index, QByteArray &data, const std::vector<Subtable> &subtables)
{
    QByteArray bodies;
    for (const Subtable &subtable : subtables) {
        append<quint16>(index, quint16(subtable.first));
        append<quint16>(index, quint16(subtable.last));
        append<quint32>(index, quint32(eblc::kArrayEntrySize * subtables.size() + bodies.size()));
        append<quint16>(bodies, quint16(subtable.indexFormat));
        append<quint16>(bodies, quint16(subtable.imageFormat));
        append<quint32>(bodies, quint32(data.size()));
        const qsizetype imageData = data.size();
        if (subtable.indexFormat == 2) {
            // Equal-size images: one picture for the whole range.
            const Picture &picture = kPictures[std::size_t(subtable.first - 1)];
            append<quint32>(bodies, quint32(image(picture, subtable.imageFormat).size()));
            bodies.append(bigMetrics(picture));
            for (int g = subtable.first; g <= subtable.last; ++g)
                data.append(image(picture, subtable.imageFormat));
            continue;
        }
        for (int g = subtable.first; g <= subtable.last + 1; ++g) {
            const quint32 offset = quint32(data.size() - imageData);
            if (subtable.indexFormat == 1)
                append<quint32>(bodies, offset);
            else
                append<quint16>(bodies, quint16(offset));
            if (g <= subtable.last)
                data.append(image(kPictures[std::size_t(g - 1)], subtable.imageFormat));
        }
        bodies.append((4 - bodies.size() % 4) % 4, '\0');
    }
    index.append(bodies);
}

QByteArray sizeRecord(quint32 arrayOffset, quint32 subtableCount, int ppem)
{
    QByteArray record;
    append<quint32>(record, arrayOffset);
    append<quint32>(record, 0);  // the index tables' size, not read
    append<quint32>(record, subtableCount);
    append<quint32>(record, 0);
    QByteArray lineMetrics(12, '\0');
    lineMetrics[0] = char(ppem - 2);  // ascender
    lineMetrics[1] = char(-2);  // descender
    lineMetrics[2] = char(6);  // widest glyph
    record.append(lineMetrics).append(lineMetrics);
    append<quint16>(record, 1);
    append<quint16>(record, kGlyphCount - 1);
    append<quint8>(record, quint8(ppem));
    append<quint8>(record, quint8(ppem));
    append<quint8>(record, 1);  // one bit per pixel
    append<quint8>(record, 1);  // horizontal metrics
    return record;
}

std::pair<QByteArray, QByteArray> bitmapTables(const std::vector<std::pair<int, std::vector<Subtable>>> &strikes)
{
    QByteArray index;
    QByteArray data;
    append<quint32>(index, kVersion);
    append<quint32>(index, quint32(strikes.size()));
    append<quint32>(data, kVersion);
    const qsizetype records = index.size();
    index.append(QByteArray(qsizetype(strikes.size()) * eblc::kSizeRecordSize, '\0'));
    for (std::size_t i = 0; i < strikes.size(); ++i) {
        const quint32 arrayOffset = quint32(index.size());
        writeSubtables(index, data, strikes[i].second);
        index.replace(records + qsizetype(i) * eblc::kSizeRecordSize, eblc::kSizeRecordSize,
                      sizeRecord(arrayOffset, quint32(strikes[i].second.size()), strikes[i].first));
    }
    return {index, data};
}

QByteArray nameTable()
{
    QByteArray strings;
    QByteArray records;
    const QString style = QStringLiteral("Regular");
    for (int platform : {1, 3}) {
        QByteArray text;
        for (QChar c : style) {
            if (platform == 3)
                append<quint8>(text, 0);
            append<quint8>(text, quint8(c.unicode()));
        }
        for (int value :
             {platform, platform == 3 ? 1 : 0, platform == 3 ? 0x0409 : 0, 2, int(text.size()), int(strings.size())})
            append<quint16>(records, quint16(value));
        strings.append(text);
    }
    QByteArray out;
    append<quint16>(out, 0);
    append<quint16>(out, 2);
    append<quint16>(out, quint16(offsets::name::kHeaderSize + records.size()));
    return out + records + strings;
}

QByteArray face(const std::vector<std::pair<int, std::vector<Subtable>>> &strikes)
{
    QByteArray head(offsets::head::kSize, '\0');
    put<quint32>(head, 0, 0x00010000);  // version
    put<quint16>(head, offsets::head::kUnitsPerEm, 1000);
    QByteArray hhea(offsets::hhea::kSize, '\0');
    put<quint32>(hhea, 0, 0x00010000);
    put<quint16>(hhea, offsets::hhea::kHorizontalMetricCount, kGlyphCount);
    QByteArray maxp(offsets::maxp::kSize, '\0');
    put<quint32>(maxp, 0, 0x00010000);
    put<quint16>(maxp, offsets::maxp::kGlyphCount, kGlyphCount);
    QByteArray hmtx;
    for (int g = 0; g < kGlyphCount; ++g) {
        append<quint16>(hmtx, 500);
        append<qint16>(hmtx, 0);
    }
    QByteArray os2(86, '\0');
    put<quint16>(os2, offsets::os2::kWeightClass, 400);
    put<quint16>(os2, offsets::os2::kSelection, kFsSelectionRegular);
    QByteArray post(32, '\0');
    put<quint32>(post, 0, 0x00030000);
    const auto [index, data] = bitmapTables(strikes);
    return writeFont(0x00010000,
                     {{tag("head"), head},
                      {tag("hhea"), hhea},
                      {tag("maxp"), maxp},
                      {tag("hmtx"), hmtx},
                      {tag("OS/2"), os2},
                      {tag("post"), post},
                      {tag("name"), nameTable()},
                      {tag("EBLC"), index},
                      {tag("EBDT"), data}});
}

// `face` with its first strike alone, cut to its first glyphs; empty when
// it is not a bitmap face.
QByteArray smallCopy(const QByteArray &face)
{
    auto tables = readTables(face);
    if (!tables)
        return {};
    const auto strikes = readStrikes(*tables);
    if (!strikes || strikes->empty())
        return {};
    Strike strike = strikes->front();
    while (strike.glyphs.size() > kGlyphsKept)
        strike.glyphs.erase(std::prev(strike.glyphs.end()));
    return fontWithStrike(*tables, qFromBigEndian<quint32>(face.constData()), strike);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool save(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: font_seeds FOLDER [FACE]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QByteArray twoStrikes = face({
        {8, {{1, 2, 1, 1}, {3, 3, 3, 6}, {4, 5, 2, 5}}},
        {10, {{1, 3, 1, 2}, {4, 4, 3, 7}}},
    });
    const QByteArray oneStrike = face({{9, {{1, 5, 1, 2}}}});
    // Seeds the reader refuses would only steer the fuzzer away from it.
    const auto two = readStrikeFaces(twoStrikes);
    const auto one = readStrikeFaces(oneStrike);
    if (!two || two->size() != 2 || !one || one->size() != 1 || !traceStrikeFaces(two->front(), QStringLiteral("T"))) {
        std::fprintf(stderr, "font_seeds: a hand-made face does not read back\n");
        return 1;
    }
    // An outline face for the contour turning: the one strike traced.
    const auto traced = traceStrikeFaces(one->front(), QStringLiteral("T"));
    bool saved = save(folder + QStringLiteral("/two_strikes.ttf"), twoStrikes)
        && save(folder + QStringLiteral("/one_strike.ttf"), oneStrike) && traced
        && save(folder + QStringLiteral("/traced.ttf"), traced->bold);
    if (argc == 3) {
        const QByteArray small = smallCopy(readFile(QString::fromLocal8Bit(argv[2])));
        if (small.isEmpty() || !readStrikeFaces(small)) {
            std::fprintf(stderr, "font_seeds: %s is no bitmap face this reader reads\n", argv[2]);
            return 1;
        }
        saved = saved && save(folder + QStringLiteral("/small_copy.ttf"), small);
    }
    return saved ? 0 : 1;
}

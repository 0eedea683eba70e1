/*
 * Splits a face with several bitmap strikes into faces of one strike each, and makes bold versions
 * of them. The BitmapStrikes constructor checks the font and keeps its bytes and pixel sizes;
 * face() and boldFace() go through written(), which parses the tables afresh on each call and
 * builds a file around the chosen strike. The bold path widens the glyphs, raises the widest-glyph
 * metric and re-marks the style tables before writing. Input that cannot be read gives an empty
 * result or a zero size.
 */
#include "app/font_files/bitmap_strikes.h"

#include "app/font_files/font_tables.h"
#include "app/font_files/strike_tables.h"
#include "app/font_files/table_offsets.h"

#include <algorithm>

namespace velarin {

using namespace detail;

namespace {

namespace eblc = offsets::eblc;
namespace head = offsets::head;
namespace name = offsets::name;
namespace os2 = offsets::os2;

constexpr quint16 kBoldWeight = 700;
// The name records that hold the style's name.
constexpr int kSubfamilyNameId = 2;
constexpr int kTypographicSubfamilyNameId = 17;
constexpr int kMaxMetric = 255;

// Each pixel is set when the glyph has it there or one column to the left, so a row 1 0 1 becomes
// 1 1 1 1. The loop asks glyph.at() for columns -1 and glyph.width, so at() has to accept a column
// just outside the glyph.
Glyph overstruck(const Glyph &glyph)
{
    Glyph bold = glyph;
    bold.width = glyph.width + 1;
    bold.advance = glyph.advance + 1;
    bold.pixels.assign(std::size_t(bold.width * bold.height), 0);
    for (int y = 0; y < bold.height; ++y) {
        for (int x = 0; x < bold.width; ++x)
            bold.pixels[std::size_t(y * bold.width + x)] = glyph.at(x, y) || glyph.at(x - 1, y);
    }
    return bold;
}

// Renames the style to "Bold" in every name record that holds it, in place.
void renameStyleBold(QByteArray &names)
{
    // The reader refers to `names` itself, so the edits below overwrite bytes without changing the
    // table's size; otherwise the offsets of later records would no longer fit.
    Reader in(names);
    const int count = in.read<quint16>(name::kRecordCount);
    const int strings = in.read<quint16>(name::kStringsOffset);
    for (int i = 0; i < count && in.ok(); ++i) {
        const qsizetype record = name::kHeaderSize + i * name::kRecordSize;
        const int platform = in.read<quint16>(record + name::kRecordPlatform);
        const int nameId = in.read<quint16>(record + name::kRecordNameId);
        const int length = in.read<quint16>(record + name::kRecordLength);
        const int offset = in.read<quint16>(record + name::kRecordOffset);
        if (!in.ok())
            break;
        if (nameId != kSubfamilyNameId && nameId != kTypographicSubfamilyNameId)
            continue;
        // Platform 1 (Macintosh) names take one byte a character; the others are written as
        // big-endian UTF-16, where "Bold" takes 8 bytes.
        const bool wide = platform != 1;
        const QByteArray narrow("Bold");
        QByteArray text;
        for (char c : narrow) {
            if (wide)
                text.append('\0');
            text.append(c);
        }
        // The new name must fit in the old one's bytes: a two-byte "Regular" (14 bytes) has room
        // for the 8 of "Bold", and its last 6 bytes simply go unused. A shorter name is left as it
        // is.
        if (text.size() > length || strings + offset + text.size() > names.size())
            continue;
        names.replace(strings + offset, text.size(), text);
        put<quint16>(names, record + name::kRecordLength, quint16(text.size()));
    }
}

void markBold(std::vector<Table> &tables)
{
    // The size check covers the weight class too, which lies before the selection flags. A table
    // that is absent or too short is passed over, and the others are still marked.
    if (Table *os2Table = findTable(tables, tag("OS/2")); os2Table && os2Table->data.size() >= os2::kSelection + 2) {
        put<quint16>(os2Table->data, os2::kWeightClass, kBoldWeight);
        quint16 selection = qFromBigEndian<quint16>(os2Table->data.constData() + os2::kSelection);
        // Regular and bold exclude each other, so one is cleared as the other is set: 0x0040
        // becomes 0x0020.
        selection = quint16((selection & ~kFsSelectionRegular) | kFsSelectionBold);
        put<quint16>(os2Table->data, os2::kSelection, selection);
    }
    if (Table *headTable = findTable(tables, tag("head")); headTable && headTable->data.size() >= head::kMacStyle + 2) {
        const quint16 style = qFromBigEndian<quint16>(headTable->data.constData() + head::kMacStyle);
        put<quint16>(headTable->data, head::kMacStyle, quint16(style | kMacStyleBold));
    }
    if (Table *names = findTable(tables, tag("name")))
        renameStyleBold(names->data);
}

// The face of `tables` with `strike` alone, every glyph overstruck.
QByteArray emboldened(std::vector<Table> tables, quint32 version, Strike strike)
{
    for (Glyph &glyph : strike.glyphs) {
        // The strike's metrics are bytes: a glyph already 255 pixels wide or
        // across has no room for the overstruck pixel.
        if (glyph.width >= kMaxMetric || glyph.advance >= kMaxMetric)
            return {};
        glyph = overstruck(glyph);
    }
    // The widest glyph is one pixel wider now.
    if (strike.sizeRecord.size() == eblc::kSizeRecordSize) {
        // Read as unsigned, since a plain char may be negative from 128 up. The sum is capped
        // because 255 + 1 would wrap to 0 in a byte.
        const int widest = quint8(strike.sizeRecord[eblc::kWidthMax]) + 1;
        put<quint8>(strike.sizeRecord, eblc::kWidthMax, quint8(std::min(widest, kMaxMetric)));
    }
    markBold(tables);
    return fontWithStrike(std::move(tables), version, strike);
}

}  // namespace

BitmapStrikes::BitmapStrikes(const QByteArray &font)
{
    if (font.size() < offsets::directory::kHeaderSize)
        return;
    auto tables = readTables(font);
    if (!tables)
        return;
    const auto strikes = readStrikes(*tables, Images::checked);
    if (!strikes)
        return;
    // The members are set only after every check has passed, so a font that fails leaves no pixel
    // sizes and written() then refuses any index.
    m_font = font;
    for (const Strike &strike : *strikes)
        m_pixelSizes.append(quint8(strike.sizeRecord[eblc::kPpemY]));
}

QByteArray BitmapStrikes::face(int strike) const
{
    return written(strike, false);
}

QByteArray BitmapStrikes::boldFace(int strike) const
{
    return written(strike, true);
}

QByteArray BitmapStrikes::written(int strike, bool bold) const
{
    // This also guards the version read below: a strike is listed only when m_font holds at least
    // a full directory header.
    if (strike < 0 || strike >= m_pixelSizes.size())
        return {};
    auto tables = readTables(m_font);
    if (!tables)
        return {};
    auto read = readStrikeAt(*tables, strike);
    if (!read)
        return {};
    const quint32 version = qFromBigEndian<quint32>(m_font.constData());
    return bold ? emboldened(std::move(*tables), version, std::move(*read)) : fontWithStrike(*tables, version, *read);
}

QList<QByteArray> splitBitmapStrikes(const QByteArray &font)
{
    const BitmapStrikes strikes(font);
    QList<QByteArray> faces;
    // A strike that fails to be written still adds an empty entry, so positions here match those
    // in pixelSizes().
    for (int i = 0; i < strikes.pixelSizes().size(); ++i)
        faces.append(strikes.face(i));
    return faces;
}

QByteArray emboldenBitmapStrike(const QByteArray &strikeFont)
{
    if (strikeFont.size() < offsets::directory::kHeaderSize)
        return {};
    auto tables = readTables(strikeFont);
    if (!tables)
        return {};
    auto strikes = readStrikes(*tables);
    // The result carries a single strike, so a face with several is refused rather than reduced to
    // its first.
    if (!strikes || strikes->size() != 1)
        return {};
    return emboldened(std::move(*tables), qFromBigEndian<quint32>(strikeFont.constData()), std::move(strikes->front()));
}

int bitmapStrikePixelSize(const QByteArray &strike)
{
    // The size stands in the bitmap index's one size record: no glyph
    // needs reading for it.
    if (strike.size() < offsets::directory::kHeaderSize)
        return 0;
    auto tables = readTables(strike);
    if (!tables)
        return 0;
    const Table *index = findTable(*tables, tag("EBLC"));
    if (!index)
        return 0;
    Reader in(index->data);
    const quint32 sizes = in.read<quint32>(eblc::kSizeCount);
    const quint8 pixelSize = in.read<quint8>(eblc::kHeaderSize + eblc::kPpemY);
    // A failed read yields 0 and clears ok(), so one check here covers both reads above.
    return in.ok() && sizes == 1 ? pixelSize : 0;
}

}  // namespace velarin

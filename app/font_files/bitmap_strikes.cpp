#include "app/font_files/bitmap_strikes.h"

#include "app/font_files/font_tables.h"
#include "app/font_files/strike_tables.h"

#include <algorithm>

namespace velarin {

using namespace detail;

namespace {

constexpr quint16 kBoldWeight = 700;
constexpr quint16 kFsSelectionBold = 0x0020;
constexpr quint16 kFsSelectionRegular = 0x0040;
constexpr int kMaxMetric = 255;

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
    Reader in(names);
    const int count = in.read<quint16>(2);
    const int strings = in.read<quint16>(4);
    for (int i = 0; i < count && in.ok(); ++i) {
        const int record = 6 + i * 12;
        const int platform = in.read<quint16>(record);
        const int nameId = in.read<quint16>(record + 6);
        const int length = in.read<quint16>(record + 8);
        const int offset = in.read<quint16>(record + 10);
        if (!in.ok())
            break;
        if (nameId != 2 && nameId != 17)
            continue;
        const bool wide = platform != 1;
        const QByteArray narrow("Bold");
        QByteArray text;
        for (char c : narrow) {
            if (wide)
                text.append('\0');
            text.append(c);
        }
        if (text.size() > length || strings + offset + text.size() > names.size())
            continue;
        names.replace(strings + offset, text.size(), text);
        put<quint16>(names, record + 8, quint16(text.size()));
    }
}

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
    if (strike.sizeRecord.size() == kBitmapSizeRecordSize) {
        const qsizetype widthMax = 16 + 2;
        const int widest = quint8(strike.sizeRecord[widthMax]) + 1;
        put<quint8>(strike.sizeRecord, widthMax, quint8(std::min(widest, kMaxMetric)));
    }
    markBold(tables);
    return fontWithStrike(std::move(tables), version, strike);
}

}  // namespace

BitmapStrikes::BitmapStrikes(const QByteArray &font)
{
    if (font.size() < 12)
        return;
    auto tables = readTables(font);
    if (!tables)
        return;
    const auto strikes = readStrikes(*tables, Images::checked);
    if (!strikes)
        return;
    m_font = font;
    for (const Strike &strike : *strikes)
        m_pixelSizes.append(quint8(strike.sizeRecord[kSizeRecordPpemY]));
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
    for (int i = 0; i < strikes.pixelSizes().size(); ++i)
        faces.append(strikes.face(i));
    return faces;
}

QByteArray emboldenBitmapStrike(const QByteArray &strikeFont)
{
    if (strikeFont.size() < 12)
        return {};
    auto tables = readTables(strikeFont);
    if (!tables)
        return {};
    auto strikes = readStrikes(*tables);
    if (!strikes || strikes->size() != 1)
        return {};
    return emboldened(std::move(*tables), qFromBigEndian<quint32>(strikeFont.constData()), std::move(strikes->front()));
}

int bitmapStrikePixelSize(const QByteArray &strike)
{
    // The size stands in the bitmap index's one size record: no glyph
    // needs reading for it.
    if (strike.size() < 12)
        return 0;
    auto tables = readTables(strike);
    if (!tables)
        return 0;
    const Table *index = findTable(*tables, tag("EBLC"));
    if (!index)
        return 0;
    Reader in(index->data);
    const quint32 sizes = in.read<quint32>(4);
    const quint8 pixelSize = in.read<quint8>(8 + kSizeRecordPpemY);
    return in.ok() && sizes == 1 ? pixelSize : 0;
}

}  // namespace velarin

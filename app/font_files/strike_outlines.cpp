#include "app/font_files/strike_outlines.h"

#include "app/font_files/font_tables.h"
#include "app/font_files/strike_tables.h"
#include "app/font_files/table_offsets.h"

#include <QPoint>

#include <algorithm>
#include <climits>
#include <vector>

namespace velarin {

using namespace detail;

namespace {

namespace eblc = offsets::eblc;
namespace head = offsets::head;
namespace hhea = offsets::hhea;
namespace hmtx = offsets::hmtx;
namespace maxp = offsets::maxp;
namespace os2 = offsets::os2;
namespace post = offsets::post;

// Traced outlines: font units per bitmap pixel.
constexpr int kUnitsPerPixel = 64;
constexpr quint16 kOnCurvePoint = 0x01;
constexpr quint16 kLongLocaOffsets = 1;
// The underline the font engine gives a bitmap face of these sizes, in
// pixels: two rows thick, its top one row below the baseline.
constexpr int kUnderlinePosition = -1;
constexpr int kUnderlineThickness = 2;
// A glyph's points are counted in 16 bits, four to a box; a glyph of more
// boxes (a speckled image, never a letter) cannot be traced.
constexpr std::size_t kMaxBoxes = 0xFFFF / 4;

// An axis-aligned box in font units, y up.
struct Box
{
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
    std::vector<std::size_t> open;  // boxes that reach the row above, left to right
    for (int y = 0; y < glyph.height; ++y) {
        const int rowTop = glyph.bearingY - y;
        std::vector<std::size_t> stillOpen;
        auto above = open.cbegin();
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
            // Runs come left to right in both rows: one pass over the row
            // above finds the run it may continue.
            while (above != open.cend() && boxes[*above].left < left)
                ++above;
            if (above != open.cend() && boxes[*above].left == left && boxes[*above].right == right) {
                boxes[*above].bottom = rowTop - 1;
                stillOpen.push_back(*above);
            } else {
                boxes.push_back({left, rowTop - 1, right, rowTop});
                stillOpen.push_back(boxes.size() - 1);
            }
        }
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
    for (std::size_t i = 0; i < boxes.size(); ++i)
        append<quint16>(out, quint16(i * 4 + 3));
    append<quint16>(out, 0);  // no instructions
    out.append(QByteArray(qsizetype(boxes.size()) * 4, char(kOnCurvePoint)));
    std::vector<QPoint> points;
    for (const Box &box : boxes) {
        points.insert(points.end(),
                      {QPoint(box.left, box.bottom), QPoint(box.left, box.top), QPoint(box.right, box.top),
                       QPoint(box.right, box.bottom)});
    }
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
    QString postScript = family + u'-' + style;
    postScript.remove(u' ');
    const std::vector<std::pair<quint16, QString>> names = {
        {1, family}, {2, style}, {4, family + u' ' + style}, {6, postScript}};
    QByteArray strings;
    QByteArray records;
    for (const auto &[id, text] : names) {
        append<quint16>(records, 3);  // Windows
        append<quint16>(records, 1);  // Unicode BMP
        append<quint16>(records, 0x0409);  // English
        append<quint16>(records, id);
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

}  // namespace

QByteArray outlineBitmapStrike(const QByteArray &strike, const QString &family)
{
    auto single = readSingleStrike(strike);
    if (!single)
        return {};
    auto &[tables, bitmaps] = *single;
    Table *headTable = findTable(tables, tag("head"));
    Table *hheaTable = findTable(tables, tag("hhea"));
    Table *maxpTable = findTable(tables, tag("maxp"));
    Table *hmtxTable = findTable(tables, tag("hmtx"));
    Table *os2Table = findTable(tables, tag("OS/2"));
    Table *postTable = findTable(tables, tag("post"));
    if (!headTable || headTable->data.size() < head::kSize || !hheaTable || hheaTable->data.size() < hhea::kSize
        || !maxpTable || maxpTable->data.size() < maxp::kSize || !hmtxTable || !os2Table
        || os2Table->data.size() < os2::kSize)
        return {};
    QByteArray &headData = headTable->data;
    QByteArray &hheaData = hheaTable->data;
    QByteArray &os2Data = os2Table->data;
    const int ppem = quint8(bitmaps.sizeRecord[eblc::kPpemY]);
    const int ascent = qint8(bitmaps.sizeRecord[eblc::kAscender]);
    const int descent = -qint8(bitmaps.sizeRecord[eblc::kDescender]);
    const int oldEm = qFromBigEndian<quint16>(headData.constData() + head::kUnitsPerEm);
    const int newEm = ppem * kUnitsPerPixel;
    const int glyphCount = qFromBigEndian<quint16>(maxpTable->data.constData() + maxp::kGlyphCount);
    const int oldMetrics = qFromBigEndian<quint16>(hheaData.constData() + hhea::kHorizontalMetricCount);
    if (ppem <= 0 || oldEm <= 0 || oldMetrics <= 0 || hmtxTable->data.size() < oldMetrics * hmtx::kMetricSize)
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
        append<quint32>(loca, quint32(glyf.size()));
        int advance = 0;
        Box bounds;
        QByteArray outline;
        if (const auto found = bitmaps.glyphs.constFind(g); found != bitmaps.glyphs.cend()) {
            std::vector<Box> boxes = pixelBoxes(*found);
            if (boxes.size() > kMaxBoxes)
                return {};
            for (Box &box : boxes)
                box = scaled(box, kUnitsPerPixel);
            outline = simpleGlyph(boxes, bounds);
            advance = found->advance * kUnitsPerPixel;
            maxPoints = std::max(maxPoints, int(boxes.size()) * 4);
            maxContours = std::max(maxContours, int(boxes.size()));
        } else {
            // No image in this strike: the face's own advance, to whole pixels.
            const qsizetype metric = std::min(g, oldMetrics - 1) * hmtx::kMetricSize + hmtx::kAdvanceWidth;
            const int old = qFromBigEndian<quint16>(hmtxTable->data.constData() + metric);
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
        append<qint16>(metrics, qint16(outline.isEmpty() ? 0 : bounds.left));
        maxAdvance = std::max(maxAdvance, advance);
    }
    append<quint32>(loca, quint32(glyf.size()));
    if (fontBounds.left > fontBounds.right)
        fontBounds = {};

    // The line metrics are the strike's, in the new units; the fields that
    // stay from the bitmap face move to the new em.
    put<quint16>(headData, head::kUnitsPerEm, quint16(newEm));
    put<qint16>(headData, head::kXMin, qint16(fontBounds.left));
    put<qint16>(headData, head::kYMin, qint16(fontBounds.bottom));
    put<qint16>(headData, head::kXMax, qint16(fontBounds.right));
    put<qint16>(headData, head::kYMax, qint16(fontBounds.top));
    put<qint16>(headData, head::kIndexToLocFormat, qint16(kLongLocaOffsets));
    put<qint16>(hheaData, hhea::kAscender, qint16(ascent * kUnitsPerPixel));
    put<qint16>(hheaData, hhea::kDescender, qint16(-descent * kUnitsPerPixel));
    put<qint16>(hheaData, hhea::kLineGap, 0);
    put<quint16>(hheaData, hhea::kAdvanceWidthMax, quint16(maxAdvance));
    put<quint16>(hheaData, hhea::kHorizontalMetricCount, quint16(glyphCount));
    put<quint16>(maxpTable->data, maxp::kMaxPoints, quint16(maxPoints));
    put<quint16>(maxpTable->data, maxp::kMaxContours, quint16(maxContours));
    for (qsizetype field = os2::kFirstMetricField; field <= os2::kLastMetricField; field += 2) {
        if (field != os2::kWeightClass && field != os2::kWidthClass && field != os2::kTypeFlags)
            rescaleField(os2Data, field, oldEm, newEm);
    }
    put<qint16>(os2Data, os2::kTypoAscender, qint16(ascent * kUnitsPerPixel));
    put<qint16>(os2Data, os2::kTypoDescender, qint16(-descent * kUnitsPerPixel));
    put<qint16>(os2Data, os2::kTypoLineGap, 0);
    put<quint16>(os2Data, os2::kWinAscent, quint16(ascent * kUnitsPerPixel));
    put<quint16>(os2Data, os2::kWinDescent, quint16(descent * kUnitsPerPixel));
    if (postTable && postTable->data.size() >= post::kSize) {
        put<qint16>(postTable->data, post::kUnderlinePosition, qint16(kUnderlinePosition * kUnitsPerPixel));
        put<qint16>(postTable->data, post::kUnderlineThickness, qint16(kUnderlineThickness * kUnitsPerPixel));
    }
    hmtxTable->data = metrics;

    const bool bold = qFromBigEndian<quint16>(headData.constData() + head::kMacStyle) & kMacStyleBold;
    std::erase_if(tables, [](const Table &t) {
        return t.tag == tag("EBLC") || t.tag == tag("EBDT") || t.tag == tag("EBSC") || t.tag == tag("glyf")
            || t.tag == tag("loca") || t.tag == tag("name");
    });
    tables.push_back({tag("glyf"), glyf});
    tables.push_back({tag("loca"), loca});
    tables.push_back({tag("name"), nameTable(family, bold ? QStringLiteral("Bold") : QStringLiteral("Regular"))});
    return writeFont(qFromBigEndian<quint32>(strike.constData()), std::move(tables));
}

}  // namespace velarin

#include "app/font_files/contour_direction.h"

#include "app/font_files/font_tables.h"
#include "app/font_files/simple_glyphs.h"
#include "app/font_files/table_offsets.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace velarin {

using namespace detail;

namespace {

using offsets::head::kIndexToLocFormat;
using offsets::maxp::kGlyphCount;

// Points read and point-in-contour steps allowed for one face: some
// eighteen times what the desktop's bold Tahoma takes (230 000), so that
// damaged glyph data cannot make a small file cost much time or memory.
constexpr qsizetype kWork = qsizetype(1) << 22;

struct Bounds
{
    qint32 left = 0;
    qint32 bottom = 0;
    qint32 right = 0;
    qint32 top = 0;
};

// Twice the signed area the contour's points enclose: positive when they
// run counter-clockwise (y up).
double signedArea(const Contour &contour)
{
    double area = 0;
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const GlyphPoint &a = contour[i];
        const GlyphPoint &b = contour[(i + 1) % contour.size()];
        area += double(a.x) * b.y - double(b.x) * a.y;
    }
    return area;
}

Bounds boundsOf(const Contour &contour)
{
    Bounds bounds{contour.front().x, contour.front().y, contour.front().x, contour.front().y};
    for (const GlyphPoint &p : contour) {
        bounds.left = std::min(bounds.left, p.x);
        bounds.bottom = std::min(bounds.bottom, p.y);
        bounds.right = std::max(bounds.right, p.x);
        bounds.top = std::max(bounds.top, p.y);
    }
    return bounds;
}

bool apart(const Bounds &a, const Bounds &b)
{
    return a.right < b.left || b.right < a.left || a.top < b.bottom || b.top < a.bottom;
}

// Whether `p` lies inside the polygon of the contour's points (on and off
// the curve alike, which is near enough for telling nesting apart).
bool inside(const GlyphPoint &p, const Contour &contour)
{
    bool in = false;
    for (std::size_t i = 0, j = contour.size() - 1; i < contour.size(); j = i++) {
        const GlyphPoint &a = contour[i];
        const GlyphPoint &b = contour[j];
        if ((a.y > p.y) != (b.y > p.y)) {
            const double crossing = a.x + double(p.y - a.y) * (b.x - a.x) / double(b.y - a.y);
            if (p.x < crossing)
                in = !in;
        }
    }
    return in;
}

// How many other contours enclose each contour; nullopt when two contours
// cross or touch (some points of one inside the other, some not).
std::optional<std::vector<int>> nestingDepths(const std::vector<Contour> &contours, qsizetype &work)
{
    std::vector<Bounds> bounds;
    for (const Contour &contour : contours)
        bounds.push_back(boundsOf(contour));
    std::vector<int> depths(contours.size(), 0);
    for (std::size_t a = 0; a < contours.size(); ++a) {
        for (std::size_t b = 0; b < contours.size(); ++b) {
            if (a == b || apart(bounds[a], bounds[b]))
                continue;
            work -= qsizetype(contours[a].size()) * qsizetype(contours[b].size());
            if (work < 0)
                return std::nullopt;
            const auto in = std::count_if(contours[a].cbegin(), contours[a].cend(),
                                          [&](const GlyphPoint &p) { return inside(p, contours[b]); });
            if (in == qsizetype(contours[a].size()))
                ++depths[a];
            else if (in > 0)
                return std::nullopt;
        }
    }
    return depths;
}

// Turns the contours that run the wrong way for their depth, keeping each
// one's first point first; false when none needed turning.
bool turnContours(std::vector<Contour> &contours, const std::vector<int> &depths)
{
    bool turned = false;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        const double area = signedArea(contours[i]);
        const bool clockwise = area < 0;
        const bool shouldBeClockwise = depths[i] % 2 == 0;
        if (area == 0 || clockwise == shouldBeClockwise)
            continue;
        std::reverse(contours[i].begin() + 1, contours[i].end());
        turned = true;
    }
    return turned;
}

// The glyph turned, or nullopt to keep it as it is.
std::optional<QByteArray> turnedGlyph(const QByteArray &bytes, qsizetype &work)
{
    std::optional<SimpleGlyph> glyph = readSimpleGlyph(bytes, work);
    if (!glyph)
        return std::nullopt;
    const auto depths = nestingDepths(glyph->contours, work);
    if (!depths || !turnContours(glyph->contours, *depths))
        return std::nullopt;
    return writeSimpleGlyph(*glyph);
}

// Where each glyph starts in the glyph table, and where the last ends;
// nullopt when the offsets run backwards or past the table.
std::optional<std::vector<quint32>> glyphOffsets(const QByteArray &loca, bool longOffsets, int glyphCount,
                                                 qsizetype glyfSize)
{
    Reader in(loca);
    std::vector<quint32> offsets;
    for (int i = 0; i <= glyphCount; ++i) {
        const quint32 offset = longOffsets ? in.read<quint32>(i * 4) : quint32(in.read<quint16>(i * 2)) * 2;
        if (!in.ok() || offset > glyfSize || (!offsets.empty() && offset < offsets.back()))
            return std::nullopt;
        offsets.push_back(offset);
    }
    return offsets;
}

}  // namespace

QByteArray orientContours(const QByteArray &face)
{
    auto tables = readTables(face);
    if (!tables)
        return face;
    Table *head = findTable(*tables, tag("head"));
    Table *maxp = findTable(*tables, tag("maxp"));
    Table *loca = findTable(*tables, tag("loca"));
    Table *glyf = findTable(*tables, tag("glyf"));
    if (!head || head->data.size() < kIndexToLocFormat + 2 || !maxp || maxp->data.size() < kGlyphCount + 2 || !loca
        || !glyf)
        return face;
    const bool longOffsets = qFromBigEndian<qint16>(head->data.constData() + kIndexToLocFormat) != 0;
    const int glyphCount = qFromBigEndian<quint16>(maxp->data.constData() + kGlyphCount);
    const auto offsets = glyphOffsets(loca->data, longOffsets, glyphCount, glyf->data.size());
    if (!offsets)
        return face;

    qsizetype work = kWork;
    bool changed = false;
    QByteArray glyphs;
    QByteArray newOffsets;
    for (int i = 0; i < glyphCount; ++i) {
        const QByteArray bytes = glyf->data.mid((*offsets)[i], (*offsets)[i + 1] - (*offsets)[i]);
        const std::optional<QByteArray> turned = turnedGlyph(bytes, work);
        if (work < 0)
            return face;
        changed |= turned.has_value();
        append<quint32>(newOffsets, quint32(glyphs.size()));
        glyphs.append(turned.value_or(bytes));
        glyphs.append((4 - glyphs.size() % 4) % 4, '\0');
    }
    if (!changed)
        return face;
    append<quint32>(newOffsets, quint32(glyphs.size()));
    glyf->data = glyphs;
    loca->data = newOffsets;
    put<qint16>(head->data, kIndexToLocFormat, 1);
    return writeFont(qFromBigEndian<quint32>(face.constData()), std::move(*tables));
}

}  // namespace velarin

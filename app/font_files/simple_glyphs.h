#pragma once

// Simple glyphs of an outline face's glyph table (glyf) read into their
// contours and written back.

#include <QByteArray>

#include <optional>
#include <vector>

namespace velarin::detail {

struct GlyphPoint
{
    qint32 x = 0;
    qint32 y = 0;
    bool onCurve = false;
};
using Contour = std::vector<GlyphPoint>;

struct SimpleGlyph
{
    QByteArray header;  // contour count and bounding box, kept as they are
    std::vector<quint16> ends;  // last point of each contour
    bool overlap = false;  // the flag that its contours may overlap
    std::vector<Contour> contours;
};

// The glyph's contours when `bytes` hold a simple glyph without hinting
// instructions, whole; nullopt otherwise. The points read are taken off
// `work`; nullopt once it runs out.
std::optional<SimpleGlyph> readSimpleGlyph(const QByteArray &bytes, qsizetype &work);

// The glyph in as few bytes as the format allows, without instructions;
// nullopt when a step from one point to the next is too long for it.
std::optional<QByteArray> writeSimpleGlyph(const SimpleGlyph &glyph);

}  // namespace velarin::detail

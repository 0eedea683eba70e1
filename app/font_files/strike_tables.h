#pragma once

// The bitmap strikes of a face (its EBLC index and EBDT images): reading
// every strike as glyph images, and writing a face back with one strike.

#include "app/font_files/font_tables.h"

#include <QByteArray>
#include <QMap>

#include <optional>
#include <utility>
#include <vector>

namespace velarin::detail {

// One glyph image: its metrics and its pixels, row by row.
struct Glyph
{
    int width = 0;
    int height = 0;
    int bearingX = 0;
    int bearingY = 0;
    int advance = 0;
    // One byte per pixel, not std::vector<bool>: reading and writing the
    // bits one at a time is what splitting and emboldening a face does.
    std::vector<quint8> pixels;

    bool at(int x, int y) const { return x >= 0 && x < width && pixels[std::size_t(y * width + x)]; }
};

struct Strike
{
    QByteArray sizeRecord;  // the size record as read, offsets to be rewritten
    QMap<int, Glyph> glyphs;
};

// Whether reading strikes decodes their glyph images or only checks them.
enum class Images { decoded, checked };

// Every strike of the face, in the file's order; nullopt when its bitmap
// tables are missing or cannot be read, an image does not fit in its place,
// or the strikes ask for far more work than any real bitmap face. Checked
// only, the strikes come with their size records and no glyphs: every
// check is made, no pixel is decoded.
std::optional<std::vector<Strike>> readStrikes(std::vector<Table> &tables, Images images = Images::decoded);

// The strike at `strike` (in the file's order) alone, decoded; nullopt as
// for readStrikes, judged on that strike only.
std::optional<Strike> readStrikeAt(std::vector<Table> &tables, int strike);

// The face of `tables` with its bitmap tables replaced by `strike` alone.
QByteArray fontWithStrike(std::vector<Table> tables, quint32 version, const Strike &strike);

// One strike read from a face that carries exactly one.
std::optional<std::pair<std::vector<Table>, Strike>> readSingleStrike(const QByteArray &face);

}  // namespace velarin::detail

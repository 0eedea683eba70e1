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
    std::vector<bool> pixels;

    bool at(int x, int y) const { return x >= 0 && x < width && pixels[std::size_t(y * width + x)]; }
};

struct Strike
{
    QByteArray sizeRecord;  // the size record as read, offsets to be rewritten
    QMap<int, Glyph> glyphs;
};

// Every strike of the face, in the file's order; nullopt when its bitmap
// tables are missing or cannot be read, an image does not fit in its place,
// or the strikes ask for far more work than any real bitmap face.
std::optional<std::vector<Strike>> readStrikes(std::vector<Table> &tables);

// The face of `tables` with its bitmap tables replaced by `strike` alone.
QByteArray fontWithStrike(std::vector<Table> tables, quint32 version, const Strike &strike);

// One strike read from a face that carries exactly one.
std::optional<std::pair<std::vector<Table>, Strike>> readSingleStrike(const QByteArray &face);

}  // namespace velarin::detail

#pragma once

// Where the fields the reader touches stand in a TrueType face file, in
// bytes from the start of their table (or record). Every offset is named
// here once; the code that reads and rewrites faces uses these names only.
// A table's `kSize` is the least size that holds every field named for it.

#include <QtGlobal>

namespace velarin::detail::offsets {

// The file header and its table directory.
namespace directory {
inline constexpr qsizetype kVersion = 0;
inline constexpr qsizetype kTableCount = 4;
inline constexpr qsizetype kSearchRange = 6;
inline constexpr qsizetype kHeaderSize = 12;  // the first table record follows
// A table record.
inline constexpr qsizetype kRecordSize = 16;
inline constexpr qsizetype kRecordTag = 0;
inline constexpr qsizetype kRecordChecksum = 4;
inline constexpr qsizetype kRecordOffset = 8;
inline constexpr qsizetype kRecordLength = 12;
}  // namespace directory

namespace head {
inline constexpr qsizetype kChecksumAdjustment = 8;
inline constexpr qsizetype kUnitsPerEm = 18;
inline constexpr qsizetype kXMin = 36;
inline constexpr qsizetype kYMin = 38;
inline constexpr qsizetype kXMax = 40;
inline constexpr qsizetype kYMax = 42;
inline constexpr qsizetype kMacStyle = 44;
inline constexpr qsizetype kIndexToLocFormat = 50;
inline constexpr qsizetype kSize = 54;
}  // namespace head

// A glyph of the glyf table: its header, then (for a simple glyph) the
// end point of each contour.
namespace glyf {
inline constexpr qsizetype kContourCount = 0;
inline constexpr qsizetype kHeaderSize = 10;  // contour count and bounding box
}  // namespace glyf

namespace hhea {
inline constexpr qsizetype kAscender = 4;
inline constexpr qsizetype kDescender = 6;
inline constexpr qsizetype kLineGap = 8;
inline constexpr qsizetype kAdvanceWidthMax = 10;
inline constexpr qsizetype kHorizontalMetricCount = 34;
inline constexpr qsizetype kSize = 36;
}  // namespace hhea

namespace hmtx {
// A long horizontal metric: advance width, then left side bearing.
inline constexpr qsizetype kMetricSize = 4;
inline constexpr qsizetype kAdvanceWidth = 0;
}  // namespace hmtx

namespace maxp {
inline constexpr qsizetype kGlyphCount = 4;
inline constexpr qsizetype kMaxPoints = 6;
inline constexpr qsizetype kMaxContours = 8;
inline constexpr qsizetype kSize = 32;
}  // namespace maxp

namespace os2 {
// The fields from xAvgCharWidth to yStrikeoutPosition, 16 bits each; the
// weight class, width class and type flags among them are no lengths.
inline constexpr qsizetype kFirstMetricField = 2;
inline constexpr qsizetype kLastMetricField = 28;
inline constexpr qsizetype kWeightClass = 4;
inline constexpr qsizetype kWidthClass = 6;
inline constexpr qsizetype kTypeFlags = 8;
inline constexpr qsizetype kSelection = 62;
inline constexpr qsizetype kTypoAscender = 68;
inline constexpr qsizetype kTypoDescender = 70;
inline constexpr qsizetype kTypoLineGap = 72;
inline constexpr qsizetype kWinAscent = 74;
inline constexpr qsizetype kWinDescent = 76;
inline constexpr qsizetype kSize = 78;
}  // namespace os2

namespace post {
inline constexpr qsizetype kUnderlinePosition = 8;
inline constexpr qsizetype kUnderlineThickness = 10;
inline constexpr qsizetype kSize = 12;
}  // namespace post

namespace name {
inline constexpr qsizetype kRecordCount = 2;
inline constexpr qsizetype kStringsOffset = 4;
inline constexpr qsizetype kHeaderSize = 6;  // the first name record follows
// A name record.
inline constexpr qsizetype kRecordSize = 12;
inline constexpr qsizetype kRecordPlatform = 0;
inline constexpr qsizetype kRecordNameId = 6;
inline constexpr qsizetype kRecordLength = 8;
inline constexpr qsizetype kRecordOffset = 10;
}  // namespace name

// The bitmap index: a header, one size record per strike, and for each
// strike an array of index subtables.
namespace eblc {
inline constexpr qsizetype kVersion = 0;
inline constexpr qsizetype kSizeCount = 4;
inline constexpr qsizetype kHeaderSize = 8;  // the first size record follows
// A size record (bitmapSizeTable).
inline constexpr qsizetype kSizeRecordSize = 48;
inline constexpr qsizetype kSubtableArrayOffset = 0;
inline constexpr qsizetype kIndexTablesSize = 4;
inline constexpr qsizetype kSubtableCount = 8;
inline constexpr qsizetype kAscender = 16;  // of the horizontal line metrics
inline constexpr qsizetype kDescender = 17;
inline constexpr qsizetype kWidthMax = 18;
inline constexpr qsizetype kStartGlyph = 40;
inline constexpr qsizetype kEndGlyph = 42;
inline constexpr qsizetype kPpemY = 45;
inline constexpr qsizetype kBitDepth = 46;
// An entry of the subtable array.
inline constexpr qsizetype kArrayEntrySize = 8;
inline constexpr qsizetype kEntryFirstGlyph = 0;
inline constexpr qsizetype kEntryLastGlyph = 2;
inline constexpr qsizetype kEntrySubtableOffset = 4;
// An index subtable: its header, then what its format holds.
inline constexpr qsizetype kIndexFormat = 0;
inline constexpr qsizetype kImageFormat = 2;
inline constexpr qsizetype kImageDataOffset = 4;
inline constexpr qsizetype kSubtableHeaderSize = 8;  // offsets or image size follow
inline constexpr qsizetype kEqualImageSize = 8;  // format 2
inline constexpr qsizetype kEqualImageMetrics = 12;  // format 2
}  // namespace eblc

// The bitmap data: a version, then the images.
namespace ebdt {
inline constexpr qsizetype kHeaderSize = 4;
}  // namespace ebdt

// Glyph metrics of a bitmap image, big or small: the small ones are the
// big ones' first five fields.
namespace glyph_metrics {
inline constexpr qsizetype kHeight = 0;
inline constexpr qsizetype kWidth = 1;
inline constexpr qsizetype kBearingX = 2;
inline constexpr qsizetype kBearingY = 3;
inline constexpr qsizetype kAdvance = 4;
inline constexpr qsizetype kSmallSize = 5;
inline constexpr qsizetype kBigSize = 8;
}  // namespace glyph_metrics

}  // namespace velarin::detail::offsets

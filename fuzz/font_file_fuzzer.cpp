// Fuzzes the font file reader with the bytes of a face file, taken through
// every step the program takes on its bitmap face (one strike at a time
// there, all at once here): checked, split into strikes, each with an
// overstruck bold, each traced into outlines; the same bytes straight into
// the single-strike readers; and the steps it takes on its bold outline
// face (contours turned, re-marked semi-bold), on the bytes and on the
// traced faces. Nothing may crash or run away, and every face the reader
// writes must read back as itself.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QString>

#include "app/font_files/bitmap_strikes.h"
#include "app/font_files/contour_direction.h"
#include "app/font_files/font_tables.h"
#include "app/font_files/semi_bold.h"
#include "app/font_files/strike_faces.h"
#include "app/font_files/strike_outlines.h"

namespace {

using namespace velarin;

const QString kFamily = QStringLiteral("Fuzzed Traced");

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "font file fuzzer: %s\n", what);
        std::abort();
    }
}

// A face of one strike that this code wrote reads back as that strike:
// splitting it again gives it unchanged.
void checkWritten(const QByteArray &face)
{
    const QList<QByteArray> again = splitBitmapStrikes(face);
    check(again.size() == 1 && again.front() == face, "a written strike does not split into itself");
}

// What the program does with its bold outline face. Contours turned once
// need no turning again.
void asTheBoldOutlineFace(const QByteArray &bytes)
{
    const QByteArray oriented = orientContours(bytes);
    if (oriented != bytes) {
        check(detail::readTables(oriented).has_value(), "a face with turned contours has no readable tables");
        check(orientContours(oriented) == oriented, "turned contours turn again");
    }
    markSemiBold(oriented);
}

// What the program does with its bitmap face: checked whole first, its
// strikes split out one at a time later. Every strike the check passed
// must split out.
void asTheProgramReadsIt(const QByteArray &bytes)
{
    const BitmapStrikes checked(bytes);
    for (int i = 0; i < checked.pixelSizes().size(); ++i) {
        const QByteArray face = checked.face(i);
        check(!face.isEmpty(), "a strike that passed the check does not split out");
        check(checked.boldFace(i) == emboldenBitmapStrike(face),
              "a bold made from the face differs from the split strike's");
    }

    const auto strikes = readStrikeFaces(bytes);
    if (!strikes)
        return;
    check(!strikes->isEmpty(), "a face without strikes was accepted");
    for (const StrikeFaces &strike : *strikes) {
        check(strike.pixelSize > 0, "a strike without a pixel size was accepted");
        checkWritten(strike.regular);
        checkWritten(strike.bold);
        if (const auto traced = traceStrikeFaces(strike, kFamily)) {
            check(detail::readTables(traced->regular).has_value() && detail::readTables(traced->bold).has_value(),
                  "a traced face has no readable table directory");
            asTheBoldOutlineFace(traced->bold);
        }
    }
}

// The same bytes taken as a face of one strike.
void asOneStrike(const QByteArray &bytes)
{
    const QByteArray bold = emboldenBitmapStrike(bytes);
    if (!bold.isEmpty()) {
        check(bitmapStrikePixelSize(bold) == bitmapStrikePixelSize(bytes), "emboldening changed the pixel size");
        checkWritten(bold);
    }
    outlineBitmapStrike(bytes, kFamily);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // No copy: a read past the end of the input lands past the end of the
    // fuzzer's own buffer, where the address sanitizer sees it.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    asTheProgramReadsIt(bytes);
    asOneStrike(bytes);
    asTheBoldOutlineFace(bytes);
    return 0;
}

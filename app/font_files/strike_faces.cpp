/*
 * Chains splitting, emboldening and tracing, turning an empty result from a step into nullopt so
 * callers get complete faces or nothing.
 */
#include "app/font_files/strike_faces.h"

#include "app/font_files/bitmap_strikes.h"
#include "app/font_files/strike_outlines.h"

namespace velarin {

std::optional<QList<StrikeFaces>> readStrikeFaces(const QByteArray &font)
{
    const QList<QByteArray> strikes = splitBitmapStrikes(font);
    if (strikes.isEmpty())
        return std::nullopt;
    QList<StrikeFaces> faces;
    for (const QByteArray &strike : strikes) {
        StrikeFaces face{bitmapStrikePixelSize(strike), strike, emboldenBitmapStrike(strike)};
        // Failing here also drops the faces already appended, so a returned list is never partial.
        if (face.pixelSize <= 0 || face.bold.isEmpty())
            return std::nullopt;
        faces.append(face);
    }
    return faces;
}

std::optional<StrikeFaces> traceStrikeFaces(const StrikeFaces &strike, const QString &family)
{
    // Each outline's em is 64 units per ppem of its strike: 13 ppem gives 832 units.
    StrikeFaces traced{strike.pixelSize, outlineBitmapStrike(strike.regular, family),
                       outlineBitmapStrike(strike.bold, family)};
    if (traced.regular.isEmpty() || traced.bold.isEmpty())
        return std::nullopt;
    return traced;
}

}  // namespace velarin

#include "app/look/fonts.h"

#include "app/look/desktop_faces.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QRawFont>
#include <QtEndian>

#include <array>

namespace velarin {

namespace {

const QString kFontFolder = QStringLiteral("/usr/share/wine/fonts");

// Outline families with Cyrillic, in order of likeness, for heights and
// faces the desktop fonts do not cover.
const QStringList kSubstituteFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};

// The first of them that is installed, named alone: given several, the
// font database would work out the fallback fonts of the first at once,
// searching every installed font, where it does so only when a letter is
// missing from a font named alone (never, for the designs' texts).
QString substituteFamily()
{
    static const QString family = [] {
        // Looked up in the list: hasFamily() would first resolve the name
        // as an alias through the font configuration.
        const QStringList installed = QFontDatabase::families();
        for (const QString &candidate : kSubstituteFamilies) {
            if (installed.contains(candidate))
                return candidate;
        }
        return kSubstituteFamilies.constLast();
    }();
    return family;
}

// The MS Sans Serif strikes by character height: the cell (the strike's
// pixel size) is the character height plus the internal leading.
struct Strike
{
    int characterHeight;
    int cellHeight;
};
constexpr std::array kMsSansSerifStrikes = {Strike{11, 13}, Strike{13, 16}, Strike{16, 20}};

// OS/2 table: usWinAscent and usWinDescent.
constexpr int kOs2WinAscentOffset = 74;
constexpr int kOs2WinDescentOffset = 76;

int strikeCell(int characterHeight)
{
    for (const Strike &strike : kMsSansSerifStrikes) {
        if (strike.characterHeight == characterHeight)
            return strike.cellHeight;
    }
    return 0;
}

QFont makeFont(const QStringList &families, int pixelSize, FontStyles styles)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(styles.testFlag(FontStyle::Bold));
    font.setUnderline(styles.testFlag(FontStyle::Underline));
    // Outline faces hinted across keep their letters unevenly spaced at
    // these sizes; hinting only the rows keeps them crisp and even.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

// A bitmap strike drawn on a screen of more than one device pixel per
// pixel keeps its glyphs at their own pixel size while the text is laid out
// at the screen's scale, so the letters stand apart. The traced strike
// draws the same glyphs scaled, pixel for pixel.
bool drawsAboveOneDevicePixel()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}

QFont tracedStrikeFont(int cell, FontStyles styles)
{
    QFont font = makeFont({desktop_faces::tracedFamily(cell)}, cell, styles);
    // Its edges already fall on whole pixels; hinting could only move them.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

}  // namespace

QString defaultDesignFontFolder()
{
    return kFontFolder;
}

void loadDesignFonts(const QString &folder)
{
    desktop_faces::setFolder(folder);
}

bool hasDesignTypeface(Typeface face)
{
    return face == Typeface::tahoma ? desktop_faces::tahoma() : desktop_faces::msSansSerif();
}

QFont designFont(Typeface face, int characterHeight, FontStyles styles)
{
    const bool bold = styles.testFlag(FontStyle::Bold);
    if (face == Typeface::msSansSerif) {
        if (const int cell = strikeCell(characterHeight); cell && desktop_faces::Strike(cell, bold)) {
            if (drawsAboveOneDevicePixel() && desktop_faces::tracedStrike(cell))
                return tracedStrikeFont(cell, styles);
            return makeFont({desktop_faces::kMsSansSerifFamily}, cell, styles);
        }
    }
    if (face == Typeface::tahoma && desktop_faces::tahoma())
        return makeFont({desktop_faces::kTahomaFamily}, characterHeight, styles);
    // An outline face: its pixel size is the em height, which is the
    // character height.
    return makeFont({substituteFamily()}, characterHeight, styles);
}

TextCell textCell(const QFont &font)
{
    const QFontInfo info(font);
    const QFontMetrics metrics(font);
    const TextCell fromMetrics{metrics.ascent(), metrics.descent()};
    if (!QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()))
        return fromMetrics;
    // Outline faces: the desktop's cell is the Windows ascent and descent
    // scaled to the pixel size, which leaves room for marks above capitals
    // that the typographic ascent cuts off.
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const qreal unitsPerEm = raw.unitsPerEm();
    if (!raw.isValid() || os2.size() < kOs2WinDescentOffset + 2 || unitsPerEm <= 0)
        return fromMetrics;
    const qreal scale = raw.pixelSize() / unitsPerEm;
    const int winAscent = qFromBigEndian<quint16>(os2.constData() + kOs2WinAscentOffset);
    const int winDescent = qFromBigEndian<quint16>(os2.constData() + kOs2WinDescentOffset);
    return {qRound(winAscent * scale), qRound(winDescent * scale)};
}

}  // namespace velarin

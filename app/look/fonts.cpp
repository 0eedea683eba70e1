#include "app/look/fonts.h"

#include "app/look/semi_bold.h"
#include "app/look/strike_faces.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMap>
#include <QRawFont>
#include <QtEndian>

#include <array>

namespace velarin {

namespace {

const QString kFontFolder = QStringLiteral("/usr/share/wine/fonts");
const QString kTahomaFile = QStringLiteral("tahoma.ttf");
const QString kTahomaBoldFile = QStringLiteral("tahomabd.ttf");
const QString kMsSansSerifFile = QStringLiteral("ms_sans_serif.ttf");
const QString kTahomaFamily = QStringLiteral("Tahoma");
const QString kMsSansSerifFamily = QStringLiteral("MS Sans Serif");
// The strikes traced into outlines, one family per strike: "%1" is the
// strike's pixel size.
const QString kTracedFamilyPattern = QStringLiteral("MS Sans Serif Traced %1");

// Outline families with Cyrillic, in order of likeness, for heights and
// faces the desktop fonts do not cover.
const QStringList kSubstituteFamilies = {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};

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

struct LoadedFaces
{
    bool attempted = false;
    bool tahoma = false;
    bool msSansSerif = false;
    // The strikes by pixel size, kept for tracing when a dense screen asks
    // for one. The font database holds on to the very same bytes, so
    // keeping them costs no memory.
    QMap<int, StrikeFaces> strikes;
    // Pixel sizes traced so far: whether their family was registered.
    QMap<int, bool> traced;
};

LoadedFaces &loadedFaces()
{
    static LoadedFaces faces;
    return faces;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool addFont(const QByteArray &data, const QString &family)
{
    if (data.isEmpty())
        return false;
    const int id = QFontDatabase::addApplicationFontFromData(data);
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family);
}

// The bold file has the regular's strokes: registered semi-bold, it is
// drawn emboldened (semi_bold.h).
bool loadTahoma(const QDir &folder)
{
    const bool regular = addFont(readFile(folder.filePath(kTahomaFile)), kTahomaFamily);
    const bool bold = addFont(markSemiBold(readFile(folder.filePath(kTahomaBoldFile))), kTahomaFamily);
    return regular && bold;
}

// Each strike is registered as a face of its own, with an overstruck bold
// beside it, so that every strike and its bold can be asked for by size.
bool loadMsSansSerif(const QDir &folder, QMap<int, StrikeFaces> &strikes)
{
    const auto faces = readStrikeFaces(readFile(folder.filePath(kMsSansSerifFile)));
    if (!faces)
        return false;
    bool all = true;
    for (const StrikeFaces &face : *faces) {
        all = addFont(face.regular, kMsSansSerifFamily) && all;
        all = addFont(face.bold, kMsSansSerifFamily) && all;
        strikes.insert(face.pixelSize, face);
    }
    return all;
}

// Traces the strike of `cell` pixels into an outline family of its own the
// first time it is asked for: a screen of one device pixel per pixel never
// needs it, and tracing every strike at start-up would cost time and
// memory for nothing there.
bool hasTracedStrike(int cell)
{
    LoadedFaces &faces = loadedFaces();
    if (const auto done = faces.traced.constFind(cell); done != faces.traced.cend())
        return *done;
    bool registered = false;
    if (const auto strike = faces.strikes.constFind(cell); strike != faces.strikes.cend()) {
        const QString family = kTracedFamilyPattern.arg(cell);
        if (const auto traced = traceStrikeFaces(*strike, family))
            registered = addFont(traced->regular, family) && addFont(traced->bold, family);
    }
    faces.traced.insert(cell, registered);
    return registered;
}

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
    QFont font = makeFont({kTracedFamilyPattern.arg(cell)}, cell, styles);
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
    LoadedFaces &faces = loadedFaces();
    if (faces.attempted)
        return;
    faces.attempted = true;
    const QDir dir(folder);
    faces.tahoma = loadTahoma(dir);
    faces.msSansSerif = loadMsSansSerif(dir, faces.strikes);
}

bool hasDesignTypeface(Typeface face)
{
    const LoadedFaces &faces = loadedFaces();
    return face == Typeface::Tahoma ? faces.tahoma : faces.msSansSerif;
}

QFont designFont(Typeface face, int characterHeight, FontStyles styles)
{
    if (face == Typeface::MsSansSerif && hasDesignTypeface(face)) {
        if (const int cell = strikeCell(characterHeight)) {
            if (drawsAboveOneDevicePixel() && hasTracedStrike(cell))
                return tracedStrikeFont(cell, styles);
            return makeFont({kMsSansSerifFamily}, cell, styles);
        }
    }
    if (face == Typeface::Tahoma && hasDesignTypeface(face))
        return makeFont({kTahomaFamily}, characterHeight, styles);
    // An outline face: its pixel size is the em height, which is the
    // character height.
    return makeFont(kSubstituteFamilies, characterHeight, styles);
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

#include "app/look/desktop_faces.h"

#include "app/font_files/bitmap_strikes.h"
#include "app/font_files/contour_direction.h"
#include "app/font_files/semi_bold.h"
#include "app/font_files/strike_faces.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMap>

#include <optional>

namespace velarin::desktop_faces {

namespace {

const QString kTahomaFile = QStringLiteral("tahoma.ttf");
const QString kTahomaBoldFile = QStringLiteral("tahomabd.ttf");
const QString kMsSansSerifFile = QStringLiteral("ms_sans_serif.ttf");
// The strikes traced into outlines, one family per strike: "%1" is the
// strike's pixel size.
const QString kTracedFamilyPattern = QStringLiteral("MS Sans Serif Traced %1");

// What a strike has registered so far.
struct StrikeState
{
    int index = 0;  // in the face's strikes
    QByteArray bold;  // its overstruck bold, made when first asked for
    std::optional<bool> regularAdded;
    std::optional<bool> boldAdded;
    std::optional<bool> traced;
};

struct Registry
{
    QString folder;
    std::optional<bool> tahoma;
    std::optional<bool> msSansSerif;
    QByteArray msSansSerifFile;
    BitmapStrikes msSansSerifStrikes;
    QMap<int, StrikeState> strikes;  // by pixel size
};

Registry &registry()
{
    static Registry faces;
    return faces;
}

QByteArray readFile(const QString &name)
{
    QFile file(QDir(registry().folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Into an array of the file's size: read() and readAll() would leave it
    // room to grow, and it is kept as long as the font is registered.
    QByteArray bytes(file.size(), Qt::Uninitialized);
    if (file.read(bytes.data(), bytes.size()) != bytes.size())
        return {};
    return bytes;
}

bool addFont(const QByteArray &data, const QString &family)
{
    if (data.isEmpty())
        return false;
    const int id = QFontDatabase::addApplicationFontFromData(data);
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family);
}

// Runs `work` the first time only and remembers what it gave.
template<typename Work>
bool once(std::optional<bool> &done, Work work)
{
    if (!done)
        done = work();
    return *done;
}

}  // namespace

void setFolder(const QString &folder)
{
    if (registry().folder.isEmpty())
        registry().folder = folder;
}

bool tahoma()
{
    return once(registry().tahoma, [] {
        // The bold file has the regular's strokes: registered semi-bold, it
        // is drawn emboldened (semi_bold.h), which needs every contour to
        // run the way the rest of its glyph does (contour_direction.h).
        const bool regular = addFont(readFile(kTahomaFile), kTahomaFamily);
        const bool bold = addFont(markSemiBold(orientContours(readFile(kTahomaBoldFile))), kTahomaFamily);
        return regular && bold;
    });
}

bool msSansSerif()
{
    return once(registry().msSansSerif, [] {
        // The font database registers one pixel size per face file, so each
        // strike becomes a face of its own, split out when first needed:
        // the main window needs one. The face is checked whole here.
        registry().msSansSerifFile = readFile(kMsSansSerifFile);
        BitmapStrikes &strikes = registry().msSansSerifStrikes = BitmapStrikes(registry().msSansSerifFile);
        const QList<int> &pixelSizes = strikes.pixelSizes();
        for (int i = 0; i < pixelSizes.size(); ++i) {
            if (pixelSizes[i] <= 0)
                return false;
            registry().strikes[pixelSizes[i]].index = i;
        }
        return !pixelSizes.isEmpty();
    });
}

bool Strike(int cell, bool bold)
{
    if (!msSansSerif() || !registry().strikes.contains(cell))
        return false;
    StrikeState &strike = registry().strikes[cell];
    if (!once(strike.regularAdded, [&] {
            // The font database takes the first strike of a face file: the
            // file itself serves that one, with nothing to split.
            if (strike.index == 0)
                return addFont(registry().msSansSerifFile, kMsSansSerifFamily);
            return addFont(registry().msSansSerifStrikes.face(strike.index), kMsSansSerifFamily);
        }))
        return false;
    if (!bold)
        return true;
    return once(strike.boldAdded, [&] {
        strike.bold = registry().msSansSerifStrikes.boldFace(strike.index);
        return addFont(strike.bold, kMsSansSerifFamily);
    });
}

bool tracedStrike(int cell)
{
    if (!Strike(cell, true))
        return false;
    StrikeState &strike = registry().strikes[cell];
    return once(strike.traced, [&] {
        const QString family = tracedFamily(cell);
        const QByteArray regular = registry().msSansSerifStrikes.face(strike.index);
        const auto traced = traceStrikeFaces({cell, regular, strike.bold}, family);
        return traced && addFont(traced->regular, family) && addFont(traced->bold, family);
    });
}

QString tracedFamily(int cell)
{
    return kTracedFamilyPattern.arg(cell);
}

}  // namespace velarin::desktop_faces

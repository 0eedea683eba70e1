#include "app/look/desktop_faces.h"

#include "app/font_files/bitmap_strikes.h"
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
    QByteArray regular;  // the strike split out of the face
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
    QMap<int, StrikeState> strikes;  // by pixel size
};

Registry &registry()
{
    static Registry faces;
    return faces;
}

QByteArray ReadFile(const QString &name)
{
    QFile file(QDir(registry().folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool AddFont(const QByteArray &data, const QString &family)
{
    if (data.isEmpty())
        return false;
    const int id = QFontDatabase::addApplicationFontFromData(data);
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(family);
}

// Runs `work` the first time only and remembers what it gave.
template<typename Work>
bool Once(std::optional<bool> &done, Work work)
{
    if (!done)
        done = work();
    return *done;
}

}  // namespace

void SetFolder(const QString &folder)
{
    if (registry().folder.isEmpty())
        registry().folder = folder;
}

bool Tahoma()
{
    return Once(registry().tahoma, [] {
        // The bold file has the regular's strokes: registered semi-bold, it
        // is drawn emboldened (semi_bold.h).
        const bool regular = AddFont(ReadFile(kTahomaFile), kTahomaFamily);
        const bool bold = AddFont(markSemiBold(ReadFile(kTahomaBoldFile)), kTahomaFamily);
        return regular && bold;
    });
}

bool MsSansSerif()
{
    return Once(registry().msSansSerif, [] {
        // The font database registers one pixel size per face file, so each
        // strike becomes a face of its own.
        const QList<QByteArray> strikes = splitBitmapStrikes(ReadFile(kMsSansSerifFile));
        for (const QByteArray &strike : strikes) {
            const int pixelSize = bitmapStrikePixelSize(strike);
            if (pixelSize <= 0)
                return false;
            registry().strikes[pixelSize].regular = strike;
        }
        return !strikes.isEmpty();
    });
}

bool Strike(int cell, bool bold)
{
    if (!MsSansSerif() || !registry().strikes.contains(cell))
        return false;
    StrikeState &strike = registry().strikes[cell];
    if (!Once(strike.regularAdded, [&] { return AddFont(strike.regular, kMsSansSerifFamily); }))
        return false;
    if (!bold)
        return true;
    return Once(strike.boldAdded, [&] {
        strike.bold = emboldenBitmapStrike(strike.regular);
        return AddFont(strike.bold, kMsSansSerifFamily);
    });
}

void AllStrikes()
{
    if (!MsSansSerif())
        return;
    for (const int cell : registry().strikes.keys())
        Strike(cell, true);
}

bool TracedStrike(int cell)
{
    if (!Strike(cell, true))
        return false;
    StrikeState &strike = registry().strikes[cell];
    return Once(strike.traced, [&] {
        const QString family = TracedFamily(cell);
        const auto traced = traceStrikeFaces({cell, strike.regular, strike.bold}, family);
        return traced && AddFont(traced->regular, family) && AddFont(traced->bold, family);
    });
}

QString TracedFamily(int cell)
{
    return kTracedFamilyPattern.arg(cell);
}

}  // namespace velarin::desktop_faces

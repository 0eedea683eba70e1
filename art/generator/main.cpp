// velarin_artgen: draws every picture of the program and writes the PNG
// files kept in art/. To regenerate them after changing a drawing, build the
// project and run, from the repository root:
//
//     build/art/generator/velarin_artgen art/
//
// It writes each picture of the windows as <name>.png and, drawn again at
// twice the size for high-DPI screens, <name>@2x.png, and the heart icon at
// the desktop icon theme's sizes as icons/hicolor/<N>x<N>/apps/velarin.png.
// It needs no display: it runs on Qt's offscreen platform.

#include "art/generator/fonts.h"
#include "art/generator/palette.h"
#include "art/generator/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <QTextStream>

#include <functional>
#include <vector>

namespace {

using namespace velarin::art;

constexpr int kHighDpiScale = 2;
constexpr int kThemeIconSizes[] = {32, 48, 64, 128, 256};

enum class Colours { TrueColour, Vga16 };

struct Picture
{
    QString name;
    QSize size;
    std::function<QImage(int scale)> draw;
    Colours colours = Colours::TrueColour;
    QRgb key = 0;  // the bottom-left pixel, transparent where the picture is used
    bool hasKey = true;
};

// The icon has a real alpha channel, so it has no key colour. Its high-DPI
// twin is the smooth rendering: the 16-colour original is pixel art.
QImage drawIcon(int scale)
{
    return scale == 1 ? drawClassicIcon() : drawSmoothIcon(kClassicIconSize * scale);
}

std::vector<Picture> windowPictures()
{
    return {
        {QStringLiteral("main"), kMainPictureSize, drawMainPicture, Colours::TrueColour, 0, false},
        {QStringLiteral("info_disc"), kInfoDiscSize, drawInfoDisc, Colours::TrueColour, key::kDisc},
        {QStringLiteral("start_disc"), kStartDiscSize, drawStartDisc, Colours::TrueColour, key::kDisc},
        {QStringLiteral("advert_detector"), kDetectorAdvertSize, drawDetectorAdvert, Colours::TrueColour, key::kAdvert},
        {QStringLiteral("advert_site"), kSiteAdvertSize, drawSiteAdvert, Colours::TrueColour, key::kAdvert},
        {QStringLiteral("switch_off"), kSwitchSize, drawSwitchOff, Colours::Vga16, key::kSwitch},
        {QStringLiteral("switch_on"), kSwitchSize, drawSwitchOn, Colours::Vga16, key::kSwitch},
        {QStringLiteral("btn_ok"), kGlyphStripSize, drawOkGlyph, Colours::Vga16, key::kButtonGlyph},
        {QStringLiteral("btn_all"), kAllGlyphStripSize, drawAllGlyph, Colours::Vga16, key::kButtonGlyph},
        {QStringLiteral("btn_close"), kGlyphStripSize, drawCloseGlyph, Colours::Vga16, key::kButtonGlyph},
        {QStringLiteral("btn_cancel"), kGlyphStripSize, drawCancelGlyph, Colours::Vga16, key::kButtonGlyph},
        {QStringLiteral("btn_help"), kGlyphStripSize, drawHelpGlyph, Colours::Vga16, key::kButtonGlyph},
        {QStringLiteral("icon"), QSize(kClassicIconSize, kClassicIconSize), drawIcon, Colours::TrueColour, 0, false},
    };
}

// Checks what the windows rely on: exact size, the key colour in the
// bottom-left corner, and the 16-colour palette where promised.
QString problemWith(const Picture &picture, const QImage &image, int scale)
{
    if (image.size() != picture.size * scale)
        return QStringLiteral("drawn %1 x %2").arg(image.width()).arg(image.height());
    if (picture.hasKey && (image.pixel(0, image.height() - 1) | 0xff000000u) != picture.key)
        return QStringLiteral("bottom-left pixel is not the key colour");
    if (picture.colours == Colours::Vga16 && !usesOnlyVgaColours(image))
        return QStringLiteral("uses colours outside the 16-colour palette");
    return {};
}

bool save(const QImage &image, const QString &path, QTextStream &err)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, "PNG")) {
        err << "cannot write " << path << Qt::endl;
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        err << "usage: velarin_artgen <art folder>" << Qt::endl;
        return 2;
    }
    const QDir artDir(args.at(1));

    if (const QString problem = checkFaces(); !problem.isEmpty()) {
        err << "velarin_artgen: " << problem << Qt::endl;
        return 1;
    }

    bool ok = true;
    for (const Picture &picture : windowPictures()) {
        for (const int scale : {1, kHighDpiScale}) {
            const QImage image = picture.draw(scale);
            const QString file = scale == 1 ? picture.name + QStringLiteral(".png")
                                            : picture.name + QStringLiteral("@%1x.png").arg(scale);
            if (const QString problem = problemWith(picture, image, scale); !problem.isEmpty()) {
                err << file << ": " << problem << Qt::endl;
                ok = false;
                continue;
            }
            ok = save(image, artDir.filePath(file), err) && ok;
            out << file << ' ' << image.width() << 'x' << image.height() << Qt::endl;
        }
    }

    for (const int size : kThemeIconSizes) {
        const QImage image = size == kClassicIconSize ? drawClassicIcon() : drawSmoothIcon(size);
        const QString file = QStringLiteral("icons/hicolor/%1x%1/apps/velarin.png").arg(size);
        ok = save(image, artDir.filePath(file), err) && ok;
        out << file << ' ' << image.width() << 'x' << image.height() << Qt::endl;
    }
    return ok ? 0 : 1;
}

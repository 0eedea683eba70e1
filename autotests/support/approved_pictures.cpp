/*
 * Compares a picture taken by a test with the PNG kept under the same name, and replaces that PNG
 * when asked to. Both entry points bring the two pictures to RGB32, rule out a missing file and
 * then a different size, and only after that let difference() walk the pixels. The checking one
 * leaves its evidence in a folder given by the caller, while the approving one writes into the
 * approved folder itself.
 */
#include "autotests/support/approved_pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QSize>

namespace velarin::testing {

namespace {

using namespace Qt::StringLiterals;

const QString kApprovedFolder = QStringLiteral(VELARIN_APPROVED_PICTURES);
constexpr QRgb kDiffInk = qRgb(255, 0, 0);
constexpr int kFadePercent = 30;  // of the approved picture, in the difference

QString approvedPath(const QString &name)
{
    return QDir(kApprovedFolder).filePath(name + u".png"_s);
}

QString sizeText(const QSize &size)
{
    return u"%1 x %2"_s.arg(size.width()).arg(size.height());
}

struct Difference
{
    qsizetype pixels = 0;
    QPoint first;
    QImage image;
};

// Both pictures of one size, in RGB32.
Difference difference(const QImage &approved, const QImage &taken)
{
    Difference found;
    found.image = QImage(approved.size(), QImage::Format_RGB32);
    // Keeps 30 percent of a channel's distance from white: 255 stays 255, and 0 becomes 255 - 76 =
    // 179. Green and blue thus never fall below 179, so no faded pixel can look like the pure red
    // ink.
    const auto faded = [](int channel) { return 255 - (255 - channel) * kFadePercent / 100; };
    // Row by row from the top, so `first` is the leftmost differing pixel of the topmost row that
    // has one.
    for (int y = 0; y < approved.height(); ++y) {
        for (int x = 0; x < approved.width(); ++x) {
            const QRgb was = approved.pixel(x, y);
            if (was == taken.pixel(x, y)) {
                found.image.setPixel(x, y, qRgb(faded(qRed(was)), faded(qGreen(was)), faded(qBlue(was))));
                continue;
            }
            if (found.pixels++ == 0)
                found.first = QPoint(x, y);
            found.image.setPixel(x, y, kDiffInk);
        }
    }
    return found;
}

}  // namespace

QImage approvedPicture(const QString &name)
{
    // A file that cannot be loaded gives a null image, which stays null when converted.
    return QImage(approvedPath(name)).convertToFormat(QImage::Format_RGB32);
}

QString differenceFromApproved(const QImage &taken, const QString &name, const QString &mismatchFolder)
{
    const QDir folder(mismatchFolder);
    const QString actualPath = folder.filePath(name + u".actual.png"_s);
    const QString diffPath = folder.filePath(name + u".diff.png"_s);
    // Nothing left over from an earlier run that failed.
    QFile::remove(actualPath);
    QFile::remove(diffPath);

    const QImage shown = taken.convertToFormat(QImage::Format_RGB32);
    const QImage approved = approvedPicture(name);
    QString problem;
    Difference found;
    // A null picture has size 0 x 0 and would otherwise be reported as a size mismatch. The sizes
    // must agree before difference(), which reads both pictures at the same coordinates.
    if (approved.isNull()) {
        problem = u"no approved picture %1"_s.arg(approvedPath(name));
    } else if (approved.size() != shown.size()) {
        problem = u"%1 is %2 device pixels, approved %3"_s.arg(name, sizeText(shown.size()), sizeText(approved.size()));
    } else {
        found = difference(approved, shown);
        if (found.pixels == 0)
            return {};
        problem = u"%1: %2 pixels differ from the approved picture, the first at (%3, %4)"_s.arg(name)
                      .arg(found.pixels)
                      .arg(found.first.x())
                      .arg(found.first.y());
    }
    if (!QDir().mkpath(mismatchFolder) || !shown.save(actualPath))
        return problem + u"; cannot write the picture taken into "_s + mismatchFolder;
    // Equal pictures have returned already, so a count of 0 here means a missing picture or
    // another size, and there is no difference image to save.
    if (found.pixels == 0)
        return problem + u"; the picture taken is "_s + actualPath;
    found.image.save(diffPath);
    return problem
        + u"; in %1: the picture taken %2, the difference %3"_s.arg(mismatchFolder, QFileInfo(actualPath).fileName(),
                                                                    QFileInfo(diffPath).fileName());
}

QString approveIfChanged(const QImage &taken, const QString &name)
{
    const QImage shown = taken.convertToFormat(QImage::Format_RGB32);
    const QImage approved = approvedPicture(name);
    QString why;
    if (approved.isNull())
        why = u"new"_s;
    else if (approved.size() != shown.size())
        why = u"%1 device pixels, was %2"_s.arg(sizeText(shown.size()), sizeText(approved.size()));
    else if (const qsizetype pixels = difference(approved, shown).pixels)
        why = u"%1 pixels changed"_s.arg(pixels);
    else
        return {};
    // The folder is not created here; if it does not exist, the save fails and is reported.
    if (!shown.save(approvedPath(name)))
        return u"cannot write "_s + approvedPath(name);
    return u"approved/%1.png: %2"_s.arg(name, why);
}

}  // namespace velarin::testing

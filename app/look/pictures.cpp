#include "app/look/pictures.h"

#include "app/look/baked_picture.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QResource>

namespace velarin {

namespace {

const QString kTwinMark = QStringLiteral("@2x");
constexpr qreal kTwinRatio = 2.0;

// A picture the build baked and compiled in is drawn from the compiled-in
// bytes themselves; any other is read, in the format its suffix names.
QImage read(const QString &path)
{
    if (const QResource resource(path);
        resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        const QImage inPlace = baked_picture::inPlace(resource.data(), resource.size());
        if (!inPlace.isNull())
            return inPlace;
    }
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    return reader.read();
}

QPixmap readAtDensity(const QString &path)
{
    // The highest ratio of all screens, as icons choose theirs: on a plainer
    // screen the twin is scaled down, which keeps it sharper than the plain
    // picture scaled up on a denser one.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        const QString twin = doubleSizeTwin(path);
        if (QFile::exists(twin)) {
            QImage picture = read(twin);
            // Marked on the image: a pixmap would copy its pixels to take it.
            picture.setDevicePixelRatio(kTwinRatio);
            if (!picture.isNull())
                return QPixmap::fromImage(picture);
        }
    }
    return QPixmap::fromImage(read(path));
}

}  // namespace

QString doubleSizeTwin(const QString &path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    if (suffix.isEmpty())
        return path + kTwinMark;
    return path.left(path.size() - suffix.size() - 1) + kTwinMark + u'.' + suffix;
}

QPixmap loadPicture(const QString &path)
{
    // Each picture is read once for the whole run; windows that show the
    // same one share it. The pictures go with the application object, which
    // pixmaps must not outlive.
    static QHash<QString, QPixmap> loaded;
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] { loaded.clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtExit)
    auto found = loaded.constFind(path);
    if (found == loaded.cend())
        found = loaded.insert(path, readAtDensity(path));
    return *found;
}

QIcon loadIcon(const QString &path)
{
    QIcon icon(QPixmap::fromImage(read(path)));
    if (const QString twin = doubleSizeTwin(path); QFile::exists(twin))
        icon.addPixmap(QPixmap::fromImage(read(twin)));
    return icon;
}

}  // namespace velarin

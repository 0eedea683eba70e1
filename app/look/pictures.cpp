#include "app/look/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>

namespace velarin {

namespace {

const QString kTwinMark = QStringLiteral("@2x");
constexpr qreal kTwinRatio = 2.0;

// Read in the format the file's suffix names: the reader then asks no
// image plugin to guess it.
QPixmap read(const QString &path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    return QPixmap::fromImage(reader.read());
}

QPixmap readAtDensity(const QString &path)
{
    // The highest ratio of all screens, as icons choose theirs: on a plainer
    // screen the twin is scaled down, which keeps it sharper than the plain
    // picture scaled up on a denser one.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        const QString twin = doubleSizeTwin(path);
        if (QFile::exists(twin)) {
            QPixmap picture = read(twin);
            picture.setDevicePixelRatio(kTwinRatio);
            if (!picture.isNull())
                return picture;
        }
    }
    return read(path);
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

}  // namespace velarin

#include "app/look/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace velarin {

namespace {

const QString kTwinMark = QStringLiteral("@2x");
constexpr qreal kTwinRatio = 2.0;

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
    // The highest ratio of all screens, as icons choose theirs: on a plainer
    // screen the twin is scaled down, which keeps it sharper than the plain
    // picture scaled up on a denser one.
    if (qGuiApp && qGuiApp->devicePixelRatio() > 1.0) {
        const QString twin = doubleSizeTwin(path);
        if (QFile::exists(twin)) {
            QPixmap picture(twin);
            // The image reader marks "@2x" files itself; say so anyway.
            picture.setDevicePixelRatio(kTwinRatio);
            if (!picture.isNull())
                return picture;
        }
    }
    return QPixmap(path);
}

}  // namespace velarin

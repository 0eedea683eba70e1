#include "app/shell/app_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace velarin {

QString applicationTitle(const QString &executablePath)
{
    const QString fileName = QFileInfo(executablePath).fileName();
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    // A name that starts with "." would leave nothing: keep the whole name.
    if (stem.isEmpty())
        return fileName;
    return stem.left(1) + stem.mid(1).toLower();
}

QString currentApplicationTitle()
{
    QString path = QCoreApplication::applicationFilePath();
    if (path.isEmpty() && !QCoreApplication::arguments().isEmpty())
        path = QCoreApplication::arguments().constFirst();
    return applicationTitle(path);
}

void installApplicationTitle()
{
    // Only the name: a display name would be appended to the caption of
    // every titled window on X11 ("Caption — Velarin").
    QCoreApplication::setApplicationName(currentApplicationTitle());
}

}  // namespace velarin

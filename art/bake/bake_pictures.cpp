// Writes each picture given into the output folder as the program's baked
// picture file (app/look/baked_picture.h), "name.png" as "name.bmp": the
// windows then draw the compiled-in bytes themselves, with no decoding, no
// copy and no image plugin on the way to the first window. The pictures
// after --keyed are the controls' pictures with a transparent key, keyed
// here once and for all (app/look/transparent_key.h). The PNG files stay
// the artwork's own form.
// Usage: velarin_bake_pictures OUT_DIR picture.png... [--keyed picture.png...]

#include "app/look/baked_picture.h"
#include "app/look/transparent_key.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: velarin_bake_pictures OUT_DIR picture.png... [--keyed picture.png...]\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    bool keyed = false;
    for (const QString &path : arguments.mid(2)) {
        if (path == QLatin1StringView("--keyed")) {
            keyed = true;
            continue;
        }
        const QImage picture(path);
        const QByteArray baked = velarin::baked_picture::file(keyed ? velarin::withTransparentKey(picture) : picture);
        QFile file(out.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".bmp")));
        if (baked.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(baked) != baked.size()) {
            std::fprintf(stderr, "velarin_bake_pictures: cannot bake %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

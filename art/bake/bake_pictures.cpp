// Writes each picture given as an uncompressed BMP into the output folder,
// for the program's resources: the windows read a BMP with no inflating
// and no image plugin, which a PNG would need on the way to the first
// window. The PNG files stay the artwork's own form.
// Usage: velarin_bake_pictures OUT_DIR picture.png...

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: velarin_bake_pictures OUT_DIR picture.png...\n");
        return 2;
    }
    const QDir out(arguments.at(1));
    for (const QString &path : arguments.mid(2)) {
        const QImage picture(path);
        const QString baked = out.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".bmp"));
        // The pictures are opaque (their transparency is a key colour), so
        // 24 bits a pixel hold them whole.
        if (picture.isNull() || picture.hasAlphaChannel()
            || !picture.convertToFormat(QImage::Format_RGB888).save(baked, "BMP")) {
            std::fprintf(stderr, "velarin_bake_pictures: cannot bake %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}

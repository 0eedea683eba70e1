/*
 * Looks up the two faces in Qt's font database, which needs a QGuiApplication to exist first, and
 * builds fonts from a family name.
 */
#include "art/generator/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace velarin::art {

QString checkFaces()
{
    QStringList missing;
    for (const QString &family : {face::kSerif, face::kSans}) {
        if (!QFontDatabase::hasFamily(family))
            missing << family;
    }
    if (missing.isEmpty())
        return {};
    return QStringLiteral("missing typefaces: %1 (install fonts-liberation)").arg(missing.join(QStringLiteral(", ")));
}

QFont pictureFont(const QString &family, int pixelSize, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Stops Qt from borrowing a glyph the family lacks from another installed font.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace velarin::art

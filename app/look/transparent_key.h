#pragma once

// The transparent key of bitmap pictures: every pixel of the colour of the
// picture's bottom-left pixel shows the control's own face. The picture
// buttons and the exit switch key the pictures they are given; the build
// keys the program's own pictures ahead (art/bake), so that they are drawn
// as they lie, with no keyed copy.
//
// Header only: the bake tool applies it before the look kit is built.

#include <QImage>

namespace velarin {

// `picture` with every pixel of its key colour fully transparent (no
// colour either, so that the image is its own premultiplied form). A
// picture that has an alpha channel already is taken as it is.
inline QImage withTransparentKey(QImage picture)
{
    if (picture.isNull() || picture.hasAlphaChannel())
        return picture;
    picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QRgb key = reinterpret_cast<const QRgb *>(picture.constScanLine(picture.height() - 1))[0];
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (line[x] == key)
                line[x] = 0;
        }
    }
    return picture;
}

}  // namespace velarin

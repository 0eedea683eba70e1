#pragma once

// The bitmap face taken whole: every strike split out with an overstruck
// bold beside it and, for screens of more than one device pixel per pixel,
// a strike traced into outlines. The program takes the same steps one
// strike at a time, when a font of it is first asked for (desktop_faces.h);
// done all at once here, they let the font fuzzer and the tests check a
// face whole. It needs no more of Qt than byte arrays.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velarin {

struct StrikeFaces
{
    int pixelSize = 0;
    QByteArray regular;
    QByteArray bold;
};

// Every strike of `font` with its bold. nullopt when any strike cannot be
// read or emboldened: a damaged face is refused whole.
std::optional<QList<StrikeFaces>> readStrikeFaces(const QByteArray &font);

// `strike` and its bold traced into the outline family `family`; nullopt
// when either cannot be traced.
std::optional<StrikeFaces> traceStrikeFaces(const StrikeFaces &strike, const QString &family);

}  // namespace velarin

#include "autotests/look/damaged_faces.h"

#include "app/look/fonts.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace velarin::testing {

namespace {

// Where the directory records the table `tag`: its tag, checksum, offset
// and length follow from there.
qsizetype tableRecord(const QByteArray &face, const char *tag)
{
    const qsizetype record = face.indexOf(tag);
    Q_ASSERT(record >= 12);
    return record;
}

quint32 read32(const QByteArray &face, qsizetype at)
{
    return qFromBigEndian<quint32>(face.constData() + at);
}

void write32(QByteArray &face, qsizetype at, quint32 value)
{
    qToBigEndian(value, face.data() + at);
}

}  // namespace

QByteArray desktopBitmapFace()
{
    QFile file(QDir(defaultDesignFontFolder()).filePath(QStringLiteral("ms_sans_serif.ttf")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray withImageCutShort(QByteArray face, int strike)
{
    constexpr int kSizeRecordSize = 48;
    const qsizetype index = read32(face, tableRecord(face, "EBLC") + 8);
    const quint32 array = read32(face, index + 8 + strike * kSizeRecordSize);  // the strike's subtable array
    const qsizetype subtable = index + array + read32(face, index + array + 4);
    Q_ASSERT(qFromBigEndian<quint16>(face.constData() + subtable) == 1);  // 32-bit offsets
    const qsizetype offsets = subtable + 8;
    write32(face, offsets + 4, read32(face, offsets) + 1);
    return face;
}

QByteArray withTablesOverlapping(QByteArray face)
{
    const qsizetype record = tableRecord(face, "OS/2");
    write32(face, record + 12, quint32(face.size() - read32(face, record + 8) - 4));
    return face;
}

QByteArray withTableNamedTwice(QByteArray face)
{
    face.replace(tableRecord(face, "EBSC"), 4, "EBLC");
    return face;
}

}  // namespace velarin::testing

/*
 * Reads the desktop's bitmap face from disk and makes copies of it that are each damaged in a
 * single known place. The damaging functions take the face by value, find a table's directory
 * record by its tag, and patch big-endian numbers in place, so the size stays the same. The face
 * must hold the table looked for.
 */
#include "autotests/look/damaged_faces.h"

#include "app/font_files/table_offsets.h"
#include "app/look/fonts.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace velarin::testing {

namespace {

namespace directory = detail::offsets::directory;
namespace eblc = detail::offsets::eblc;

// Where the directory records the table `tag`: its tag, checksum, offset
// and length follow from there.
qsizetype tableRecord(const QByteArray &face, const char *tag)
{
    const qsizetype record = face.indexOf(tag);
    Q_ASSERT(record >= directory::kHeaderSize);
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
    const qsizetype index = read32(face, tableRecord(face, "EBLC") + directory::kRecordOffset);
    // The strike's subtable array, and its first subtable.
    const quint32 array =
        read32(face, index + eblc::kHeaderSize + strike * eblc::kSizeRecordSize + eblc::kSubtableArrayOffset);
    const qsizetype subtable = index + array + read32(face, index + array + eblc::kEntrySubtableOffset);
    Q_ASSERT(qFromBigEndian<quint16>(face.constData() + subtable + eblc::kIndexFormat) == 1);  // 32-bit offsets
    const qsizetype offsets = subtable + eblc::kSubtableHeaderSize;
    // Entry 1 marks the end of glyph 0's image, so entry 0 plus one leaves that image a single
    // byte: offsets 0 and 20 become 0 and 1.
    write32(face, offsets + 4, read32(face, offsets) + 1);
    return face;
}

QByteArray withTablesOverlapping(QByteArray face)
{
    const qsizetype record = tableRecord(face, "OS/2");
    const quint32 offset = read32(face, record + directory::kRecordOffset);
    // The length stays within the file, so only the overlap is wrong: 1000 bytes with the table at
    // 200 give 796.
    write32(face, record + directory::kRecordLength, quint32(face.size() - offset - 4));
    return face;
}

QByteArray withTableNamedTwice(QByteArray face)
{
    face.replace(tableRecord(face, "EBSC"), 4, "EBLC");
    return face;
}

}  // namespace velarin::testing

/*
 * Rewrites a face's weight class and style flags so that it counts as semi-bold, then has
 * writeFont() rebuild the file with fresh checksums.
 */
#include "app/font_files/semi_bold.h"

#include "app/font_files/font_tables.h"
#include "app/font_files/table_offsets.h"

namespace velarin {

using namespace detail;

namespace {

constexpr quint16 kSemiBoldWeight = 600;
using offsets::head::kMacStyle;
using offsets::os2::kSelection;
using offsets::os2::kWeightClass;

}  // namespace

QByteArray markSemiBold(const QByteArray &face)
{
    if (face.size() < 12)
        return {};
    auto tables = readTables(face);
    if (!tables)
        return {};
    Table *os2 = findTable(*tables, tag("OS/2"));
    Table *head = findTable(*tables, tag("head"));
    // Both tables are checked before either is changed, because put() and qFromBigEndian() do no
    // bounds checking of their own.
    if (!os2 || os2->data.size() < kSelection + 2 || !head || head->data.size() < kMacStyle + 2)
        return {};
    put<quint16>(os2->data, kWeightClass, kSemiBoldWeight);
    const quint16 selection = qFromBigEndian<quint16>(os2->data.constData() + kSelection);
    // Only the bold bit is cleared and the other flags stay: 0x0021 becomes 0x0001.
    put<quint16>(os2->data, kSelection, quint16(selection & ~kFsSelectionBold));
    const quint16 style = qFromBigEndian<quint16>(head->data.constData() + kMacStyle);
    put<quint16>(head->data, kMacStyle, quint16(style & ~kMacStyleBold));
    return writeFont(qFromBigEndian<quint32>(face.constData()), std::move(*tables));
}

}  // namespace velarin

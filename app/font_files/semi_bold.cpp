#include "app/font_files/semi_bold.h"

#include "app/font_files/font_tables.h"

namespace velarin {

using namespace detail;

namespace {

constexpr quint16 kSemiBoldWeight = 600;
constexpr quint16 kFsSelectionBold = 0x0020;
constexpr qsizetype kOs2WeightClass = 4;
constexpr qsizetype kOs2Selection = 62;
constexpr qsizetype kHeadMacStyle = 44;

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
    if (!os2 || os2->data.size() < kOs2Selection + 2 || !head || head->data.size() < kHeadMacStyle + 2)
        return {};
    put<quint16>(os2->data, kOs2WeightClass, kSemiBoldWeight);
    const quint16 selection = qFromBigEndian<quint16>(os2->data.constData() + kOs2Selection);
    put<quint16>(os2->data, kOs2Selection, quint16(selection & ~kFsSelectionBold));
    const quint16 style = qFromBigEndian<quint16>(head->data.constData() + kHeadMacStyle);
    put<quint16>(head->data, kHeadMacStyle, quint16(style & ~kMacStyleBold));
    return writeFont(qFromBigEndian<quint32>(face.constData()), std::move(*tables));
}

}  // namespace velarin

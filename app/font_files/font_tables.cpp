#include "app/font_files/font_tables.h"

#include "app/font_files/table_offsets.h"

#include <algorithm>

namespace velarin::detail {

namespace {

namespace directory = offsets::directory;
namespace head = offsets::head;

constexpr quint32 kChecksumMagic = 0xB1B0AFBA;

quint32 checksum(const QByteArray &data)
{
    QByteArray padded = data;
    padded.append((4 - padded.size() % 4) % 4, '\0');
    quint32 sum = 0;
    for (qsizetype i = 0; i < padded.size(); i += 4)
        sum += qFromBigEndian<quint32>(padded.constData() + i);
    return sum;
}

// A face names each table once; with two of a name, which one a reader
// takes is anyone's guess.
bool namesATableTwice(const std::vector<Table> &tables)
{
    std::vector<quint32> names;
    for (const Table &table : tables)
        names.push_back(table.tag);
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) != names.end();
}

}  // namespace

std::optional<std::vector<Table>> readTables(const QByteArray &font)
{
    Reader in(font);
    const int count = in.read<quint16>(directory::kTableCount);
    std::vector<Table> tables;
    // Each table of a sound face has bytes of its own: tables that claim
    // more than the file holds would make a small file cost much memory.
    qsizetype claimed = 0;
    for (int i = 0; i < count && in.ok(); ++i) {
        const qsizetype record = directory::kHeaderSize + i * directory::kRecordSize;
        const quint32 name = in.read<quint32>(record + directory::kRecordTag);
        const quint32 offset = in.read<quint32>(record + directory::kRecordOffset);
        const quint32 length = in.read<quint32>(record + directory::kRecordLength);
        claimed += length;
        if (claimed > font.size())
            return std::nullopt;
        tables.push_back({name, in.bytes(offset, length)});
    }
    if (!in.ok() || tables.empty() || namesATableTwice(tables))
        return std::nullopt;
    return tables;
}

Table *findTable(std::vector<Table> &tables, quint32 name)
{
    for (Table &table : tables) {
        if (table.tag == name)
            return &table;
    }
    return nullptr;
}

QByteArray writeFont(quint32 version, std::vector<Table> tables)
{
    std::sort(tables.begin(), tables.end(), [](const Table &a, const Table &b) { return a.tag < b.tag; });
    // The head table's own checksum is taken with its adjustment at zero,
    // so that a face written again from its tables comes out the same.
    if (Table *headTable = findTable(tables, tag("head"));
        headTable && headTable->data.size() >= head::kChecksumAdjustment + 4)
        put<quint32>(headTable->data, head::kChecksumAdjustment, 0);
    const quint16 count = quint16(tables.size());
    quint16 entrySelector = 0;
    while ((2u << entrySelector) <= count)
        ++entrySelector;
    const quint16 searchRange = quint16((1u << entrySelector) * directory::kRecordSize);

    qsizetype size = directory::kHeaderSize + count * directory::kRecordSize;
    for (const Table &table : tables)
        size += (table.data.size() + 3) / 4 * 4;
    // The face stays in memory as long as the font is registered: no room
    // to spare.
    QByteArray out;
    out.reserve(size);
    append<quint32>(out, version);
    append<quint16>(out, count);
    append<quint16>(out, searchRange);
    append<quint16>(out, entrySelector);
    append<quint16>(out, quint16(count * directory::kRecordSize - searchRange));
    qsizetype offset = directory::kHeaderSize + count * directory::kRecordSize;
    qsizetype headOffset = -1;
    for (const Table &table : tables) {
        append<quint32>(out, table.tag);
        append<quint32>(out, checksum(table.data));
        append<quint32>(out, quint32(offset));
        append<quint32>(out, quint32(table.data.size()));
        // A head table too short for the adjustment gets none: the bytes
        // there would be the next table's.
        if (table.tag == tag("head") && table.data.size() >= head::kChecksumAdjustment + 4)
            headOffset = offset;
        offset += (table.data.size() + 3) / 4 * 4;
    }
    for (const Table &table : tables) {
        out.append(table.data);
        out.append((4 - table.data.size() % 4) % 4, '\0');
    }
    if (headOffset >= 0)
        put<quint32>(out, headOffset + head::kChecksumAdjustment, kChecksumMagic - checksum(out));
    return out;
}

}  // namespace velarin::detail

#pragma once

// The table directory of a TrueType face file: reading the tables out of a
// file, and writing a file back from tables. Shared by the code that
// reworks bitmap strikes and the code that traces them into outlines.

#include <QByteArray>
#include <QtEndian>

#include <optional>
#include <vector>

namespace velarin::detail {

// The bold bit of the head table's style flags, and the bold and regular
// bits of the OS/2 table's selection flags.
inline constexpr quint16 kMacStyleBold = 0x0001;
inline constexpr quint16 kFsSelectionBold = 0x0020;
inline constexpr quint16 kFsSelectionRegular = 0x0040;

inline quint32 tag(const char (&name)[5])
{
    return qFromBigEndian<quint32>(name);
}

// Bounds-checked big-endian reads; any read past the end marks the whole
// parse as failed.
class Reader
{
public:
    explicit Reader(const QByteArray &data) : m_data(data) { }
    bool ok() const { return m_ok; }
    int size() const { return int(m_data.size()); }

    template<typename T>
    T read(qsizetype offset)
    {
        if (offset < 0 || offset + qsizetype(sizeof(T)) > m_data.size()) {
            m_ok = false;
            return T{};
        }
        return qFromBigEndian<T>(m_data.constData() + offset);
    }
    QByteArray bytes(qsizetype offset, qsizetype length)
    {
        const uchar *start = span(offset, length);
        return start ? m_data.mid(offset, length) : QByteArray();
    }
    // The bytes at `offset` as they lie, checked once for `length` bytes;
    // nullptr when they run past the end.
    const uchar *span(qsizetype offset, qsizetype length)
    {
        if (offset < 0 || length < 0 || offset + length > m_data.size()) {
            m_ok = false;
            return nullptr;
        }
        return reinterpret_cast<const uchar *>(m_data.constData()) + offset;
    }

private:
    const QByteArray &m_data;
    bool m_ok = true;
};

struct Table
{
    quint32 tag = 0;
    QByteArray data;
};

// The tables of a face file; nullopt when its directory cannot be read,
// names a table twice, or claims more bytes than the file has.
std::optional<std::vector<Table>> readTables(const QByteArray &font);

// The table tagged `name`, or nullptr.
Table *findTable(std::vector<Table> &tables, quint32 name);

// Big-endian writes: appended to `out`, or over the bytes at `offset`.
template<typename T>
void append(QByteArray &out, T value)
{
    char bytes[sizeof(T)];
    qToBigEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

template<typename T>
void put(QByteArray &out, qsizetype offset, T value)
{
    qToBigEndian(value, out.data() + offset);
}

// The face file from its tables, directory sorted by tag, with checksums.
QByteArray writeFont(quint32 version, std::vector<Table> tables);

}  // namespace velarin::detail

// The contours of an outline face turned the TrueType way, read back
// through the font engine: small faces of one glyph each, made of boxes.

#include "app/font_files/contour_direction.h"
#include "app/font_files/font_tables.h"

#include <QPainterPath>
#include <QRawFont>
#include <QTest>

using namespace velarin;
using namespace velarin::detail;

namespace {

constexpr int kUnitsPerEm = 1024;

// A box in font units (y up) and the way its contour runs.
struct Box
{
    int left;
    int bottom;
    int right;
    int top;
    bool clockwise;
    friend bool operator==(const Box &, const Box &) = default;
};
using Boxes = QList<Box>;

// A simple glyph of box contours, every point on the curve, each
// coordinate in two bytes; with `instructions` when given.
QByteArray boxGlyph(const Boxes &boxes, const QByteArray &instructions)
{
    QByteArray out;
    append<qint16>(out, qint16(boxes.size()));
    for (int i = 0; i < 4; ++i)
        append<qint16>(out, 0);  // bounds: nothing here reads them
    for (qsizetype i = 0; i < boxes.size(); ++i)
        append<quint16>(out, quint16(i * 4 + 3));
    append<quint16>(out, quint16(instructions.size()));
    out += instructions;
    QList<QPoint> points;
    for (const Box &b : boxes) {
        if (b.clockwise)
            points << QPoint(b.left, b.bottom) << QPoint(b.left, b.top) << QPoint(b.right, b.top)
                   << QPoint(b.right, b.bottom);
        else
            points << QPoint(b.left, b.bottom) << QPoint(b.right, b.bottom) << QPoint(b.right, b.top)
                   << QPoint(b.left, b.top);
    }
    out.append(QByteArray(points.size(), char(0x01)));
    QPoint previous;
    for (const QPoint &p : points) {
        append<qint16>(out, qint16(p.x() - previous.x()));
        previous.setX(p.x());
    }
    for (const QPoint &p : points) {
        append<qint16>(out, qint16(p.y() - previous.y()));
        previous.setY(p.y());
    }
    return out;
}

// A face of two glyphs: an empty one, then `glyph`.
QByteArray faceWith(const QByteArray &glyph, int points, int contours)
{
    QByteArray head(54, '\0');
    put<quint32>(head, 0, 0x00010000);
    put<quint32>(head, 12, 0x5F0F3CF5);  // magic number
    put<quint16>(head, 18, kUnitsPerEm);
    put<qint16>(head, 40, kUnitsPerEm);  // xMax
    put<qint16>(head, 42, kUnitsPerEm);  // yMax
    put<qint16>(head, 50, 0);  // short offsets
    QByteArray hhea(36, '\0');
    put<quint32>(hhea, 0, 0x00010000);
    put<qint16>(hhea, 4, kUnitsPerEm);
    put<quint16>(hhea, 34, 2);
    QByteArray maxp(32, '\0');
    put<quint32>(maxp, 0, 0x00010000);
    put<quint16>(maxp, 4, 2);
    put<quint16>(maxp, 6, quint16(points));
    put<quint16>(maxp, 8, quint16(contours));
    put<quint16>(maxp, 14, 1);  // zones
    QByteArray hmtx;
    for (int i = 0; i < 2; ++i) {
        append<quint16>(hmtx, kUnitsPerEm);
        append<qint16>(hmtx, 0);
    }
    QByteArray glyf = glyph;
    glyf.append(glyf.size() % 2, '\0');
    QByteArray loca;
    append<quint16>(loca, 0);
    append<quint16>(loca, 0);
    append<quint16>(loca, quint16(glyf.size() / 2));
    return writeFont(0x00010000,
                     {{tag("head"), head},
                      {tag("hhea"), hhea},
                      {tag("maxp"), maxp},
                      {tag("hmtx"), hmtx},
                      {tag("loca"), loca},
                      {tag("glyf"), glyf}});
}

// Glyph 1's contours as the font engine gives them: each one's first
// point and whether it runs clockwise (y up).
QList<std::pair<QPoint, bool>> contoursOf(const QByteArray &face)
{
    const QRawFont raw(face, kUnitsPerEm, QFont::PreferNoHinting);
    if (!raw.isValid())
        return {};
    // The engine's path has y down.
    const QPainterPath path = raw.pathForGlyph(1);
    QList<std::pair<QPoint, bool>> contours;
    QList<QPointF> points;
    const auto close = [&] {
        if (points.isEmpty())
            return;
        double area = 0;
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPointF a = points[i];
            const QPointF b = points[(i + 1) % points.size()];
            area += a.x() * b.y() - b.x() * a.y();
        }
        contours.append({QPoint(qRound(points.front().x()), -qRound(points.front().y())), area > 0});
        points.clear();
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo())
            close();
        points.append(QPointF(e.x, e.y));
    }
    close();
    return contours;
}

QList<std::pair<QPoint, bool>> expectedContours(const Boxes &boxes)
{
    QList<std::pair<QPoint, bool>> contours;
    for (const Box &b : boxes)
        contours.append({QPoint(b.left, b.bottom), b.clockwise});
    return contours;
}

}  // namespace

class ContourDirectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void turnsContours_data();
    void turnsContours();
    void unreadableFacesAreLeftAsTheyAre_data();
    void unreadableFacesAreLeftAsTheyAre();
};

void ContourDirectionTest::turnsContours_data()
{
    QTest::addColumn<Boxes>("glyph");
    QTest::addColumn<QByteArray>("instructions");
    QTest::addColumn<Boxes>("expected");

    // A letter with a counter, and a stroke beside it.
    const Box outer{100, 0, 500, 700, true};
    const Box hole{200, 100, 400, 300, false};
    const Box stem{600, 0, 700, 700, true};
    const auto turned = [](Box b) {
        b.clockwise = !b.clockwise;
        return b;
    };
    QTest::newRow("already the TrueType way") << Boxes{outer, hole, stem} << QByteArray() << Boxes{outer, hole, stem};
    QTest::newRow("one stroke against the rest")
        << Boxes{outer, hole, turned(stem)} << QByteArray() << Boxes{outer, hole, stem};
    QTest::newRow("the whole glyph the other way")
        << Boxes{turned(outer), turned(hole), turned(stem)} << QByteArray() << Boxes{outer, hole, stem};
    const Box island{250, 150, 350, 250, true};
    QTest::newRow("an island in the counter")
        << Boxes{outer, hole, turned(island)} << QByteArray() << Boxes{outer, hole, island};
    // Crossing: neither inside the other.
    const Box across{300, 200, 800, 400, false};
    QTest::newRow("crossing contours are left") << Boxes{outer, across} << QByteArray() << Boxes{outer, across};
    // PUSHB[0] 0, POP: instructions name points by their order.
    QTest::newRow("hinted glyphs are left")
        << Boxes{outer, hole, turned(stem)} << QByteArray("\xB0\x00\x21", 3) << Boxes{outer, hole, turned(stem)};
}

void ContourDirectionTest::turnsContours()
{
    QFETCH(Boxes, glyph);
    QFETCH(QByteArray, instructions);
    QFETCH(Boxes, expected);
    const QByteArray face = faceWith(boxGlyph(glyph, instructions), int(glyph.size()) * 4, int(glyph.size()));
    // The engine reads the face as it was made.
    QCOMPARE(contoursOf(face), expectedContours(glyph));

    const QByteArray oriented = orientContours(face);
    QCOMPARE(contoursOf(oriented), expectedContours(expected));
    if (expected == glyph)
        QCOMPARE(oriented, face);
    // Done once, there is nothing left to do.
    QCOMPARE(orientContours(oriented), oriented);
}

void ContourDirectionTest::unreadableFacesAreLeftAsTheyAre_data()
{
    QTest::addColumn<QByteArray>("face");
    const Boxes stroke{{100, 0, 200, 700, false}};
    const QByteArray face = faceWith(boxGlyph(stroke, {}), 4, 1);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << face.left(face.size() / 2);
    // A glyph cut in its y coordinates, in a face that is whole.
    QTest::newRow("glyph cut short") << faceWith(boxGlyph(stroke, {}).left(30), 4, 1);
    // The glyph moved first, and the end of the glyphs back to the start.
    QByteArray backwards = face;
    const qsizetype locaRecord = backwards.indexOf(QByteArray("loca"));
    const quint32 loca = qFromBigEndian<quint32>(backwards.constData() + locaRecord + 8);
    put<quint16>(backwards, loca + 2, qFromBigEndian<quint16>(backwards.constData() + loca + 4));
    put<quint16>(backwards, loca + 4, 0);
    QTest::newRow("glyph offsets running backwards") << backwards;
}

void ContourDirectionTest::unreadableFacesAreLeftAsTheyAre()
{
    QFETCH(QByteArray, face);
    QCOMPARE(orientContours(face), face);
}

QTEST_MAIN(ContourDirectionTest)
#include "contour_direction_test.moc"

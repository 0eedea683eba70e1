// Region geometry of the shaped windows and the round buttons, checked
// against the window table (right-bottom corner, corner ellipse), against
// the continuous ellipse the corners approximate, and for the symmetry and
// the cut-away strips a click test relies on.

#include "app/shell/shape.h"

#include <QRegion>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <cmath>

using namespace velarin;

namespace {

struct Span
{
    int left = 0;  // first pixel inside
    int right = 0;  // first pixel outside
};

// The one span of row y, or an empty span when the row is outside.
Span rowSpan(const QRegion &region, int y)
{
    const QRegion row = region.intersected(QRect(-10000, y, 20000, 1));
    if (row.isEmpty())
        return {};
    if (row.rectCount() != 1)
        return {-1, -1};  // a row in pieces: no shape here should have one
    const QRect r = *row.begin();
    return {r.left(), r.right() + 1};
}

// How far the continuous ellipse w x h (outermost pixel centres a = w - 1,
// b = h - 1 apart) reaches in from the side on row `row` of its box: the
// curve's widest point within the row, so the rasterised span may differ by
// at most a pixel.
double idealInset(int w, int h, int row)
{
    const double cx = (w - 1) / 2.0;
    const double cy = (h - 1) / 2.0;
    const double fromCentre = std::max(0.0, std::abs(row - cy) - 0.5);
    const double t = std::max(0.0, 1.0 - (fromCentre / cy) * (fromCentre / cy));
    return cx - cx * std::sqrt(t);
}

QStringList Picture(const QRegion &region, const QRect &area)
{
    QStringList rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        QString row;
        for (int x = area.left(); x <= area.right(); ++x)
            row += region.contains(QPoint(x, y)) ? QLatin1Char('#') : QLatin1Char('.');
        rows << row;
    }
    return rows;
}

// Checks every row of a rounded box [0.. right) x [top.. bottom) offset by
// `left`: one span per row, centred, mirrored top to bottom, the corner
// rows within a pixel of the true ellipse, the straight sides full width.
void checkRoundedRows(const QRegion &region, int left, int top, int right, int bottom, int ew, int eh)
{
    const int upperRows = eh / 2;
    const int lowerStart = bottom - (eh - upperRows);
    for (int y = top; y < bottom; ++y) {
        const Span span = rowSpan(region, y);
        const int leftInset = span.left - left;
        const int rightInset = right - span.right;
        QVERIFY2(span.left >= 0 && span.right > span.left,
                 qPrintable(QStringLiteral("row %1 is not a single span").arg(y)));
        QVERIFY2(leftInset == rightInset,
                 qPrintable(QStringLiteral("row %1 is lopsided: %2 vs %3").arg(y).arg(leftInset).arg(rightInset)));
        const Span mirrored = rowSpan(region, top + bottom - 1 - y);
        QVERIFY2(mirrored.left == span.left && mirrored.right == span.right,
                 qPrintable(QStringLiteral("row %1 does not mirror its partner").arg(y)));

        int ellipseRow = -1;
        if (y - top < upperRows)
            ellipseRow = y - top;
        else if (y >= lowerStart)
            ellipseRow = y - (bottom - eh);
        if (ellipseRow < 0) {
            QVERIFY2(leftInset == 0, qPrintable(QStringLiteral("side row %1 is cut").arg(y)));
        } else {
            const double ideal = idealInset(ew, eh, ellipseRow);
            QVERIFY2(
                std::abs(leftInset - ideal) <= 1.0,
                qPrintable(QStringLiteral("row %1: inset %2, the ellipse gives %3").arg(y).arg(leftInset).arg(ideal)));
        }
    }
}

}  // namespace

class RegionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowShape_data();
    void windowShape();
    void buttonEllipse_data();
    void buttonEllipse();
    void smallShapesPixelByPixel();
    void degenerateBoxes();
};

void RegionsTest::windowShape_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<QPoint>("rightBottom");
    QTest::addColumn<QSize>("corner");

    QTest::newRow("main window") << QSize(511, 361) << 400 << 250 << QPoint(491, 341) << QSize(111, 111);
    QTest::newRow("test window") << QSize(708, 539) << 480 << 270 << QPoint(688, 519) << QSize(228, 269);
    QTest::newRow("results window") << QSize(579, 501) << 500 << 300 << QPoint(559, 481) << QSize(79, 201);
}

void RegionsTest::windowShape()
{
    QFETCH(QSize, size);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(QPoint, rightBottom);
    QFETCH(QSize, corner);

    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.resize(size);
    ShapeWindow(&window, a, b);
    const QRegion shape = window.mask();
    const int right = rightBottom.x();
    const int bottom = rightBottom.y();

    // The table's corner and ellipse, from the window's size and a, b.
    QCOMPARE(shape, roundRectRegion(0, 0, right, bottom, corner.width(), corner.height()));

    // The 20-pixel strips along the right and bottom edges are cut away,
    // right up to the exclusive bounds.
    QCOMPARE(shape.boundingRect(), QRect(0, 0, right, bottom));
    QCOMPARE(size.width() - right, 20);
    QCOMPARE(size.height() - bottom, 20);
    QVERIFY(shape.contains(QPoint(right - 1, size.height() / 2)));
    QVERIFY(!shape.contains(QPoint(right, size.height() / 2)));
    QVERIFY(shape.contains(QPoint(size.width() / 2, bottom - 1)));
    QVERIFY(!shape.contains(QPoint(size.width() / 2, bottom)));
    QVERIFY(!shape.contains(QPoint(size.width() - 1, size.height() - 1)));

    // The four corner pixels of the box are cut away.
    for (const QPoint &p : {QPoint(0, 0), QPoint(right - 1, 0), QPoint(0, bottom - 1), QPoint(right - 1, bottom - 1)})
        QVERIFY2(!shape.contains(p), qPrintable(QStringLiteral("corner %1,%2 is inside").arg(p.x()).arg(p.y())));

    // Points on each corner's diagonal: inside at 0.9 of the ellipse's
    // radius, outside at 1.1.
    const double rx = (corner.width() - 1) / 2.0;
    const double ry = (corner.height() - 1) / 2.0;
    for (const double reach : {0.9, 1.1}) {
        const int x = qRound(rx - rx * reach * M_SQRT1_2);
        const int y = qRound(ry - ry * reach * M_SQRT1_2);
        const bool inside = reach < 1.0;
        for (const QPoint &p :
             {QPoint(x, y), QPoint(right - 1 - x, y), QPoint(x, bottom - 1 - y), QPoint(right - 1 - x, bottom - 1 - y)})
            QVERIFY2(shape.contains(p) == inside,
                     qPrintable(QStringLiteral("%1,%2 at %3 of the radius").arg(p.x()).arg(p.y()).arg(reach)));
    }
    QVERIFY(shape.contains(QPoint(right / 2, bottom / 2)));

    checkRoundedRows(shape, 0, 0, right, bottom, corner.width(), corner.height());
}

void RegionsTest::buttonEllipse_data()
{
    QTest::addColumn<QRect>("box");  // left, top, right, bottom (exclusive) as x1, y1, x2, y2

    QTest::newRow("information button") << QRect(QPoint(7, 5), QPoint(99, 92));
    QTest::newRow("start button") << QRect(QPoint(7, 5), QPoint(100, 93));
}

void RegionsTest::buttonEllipse()
{
    QFETCH(QRect, box);
    const int left = box.left();
    const int top = box.top();
    const int right = box.right();  // exclusive, as given
    const int bottom = box.bottom();

    QWidget button;
    button.resize(105, 97);
    ShapeEllipse(&button, left, top, right, bottom);
    const QRegion shape = button.mask();

    QCOMPARE(shape, ellipticRegion(left, top, right, bottom));
    QCOMPARE(shape.boundingRect(), QRect(left, top, right - left, bottom - top));
    // The widest row and column reach the box's edges.
    const int middleRow = top + (bottom - top) / 2;
    QCOMPARE(rowSpan(shape, middleRow).left, left);
    QCOMPARE(rowSpan(shape, middleRow).right, right);
    QVERIFY(!shape.contains(QPoint(left, top)));
    QVERIFY(!shape.contains(QPoint(right - 1, bottom - 1)));
    QVERIFY(!shape.contains(QPoint(0, 0)));  // the button's own corner

    checkRoundedRows(shape, left, top, right, bottom, right - left, bottom - top);
}

void RegionsTest::smallShapesPixelByPixel()
{
    const QStringList circle8 = {
        QStringLiteral("..####.."), QStringLiteral(".######."), QStringLiteral("########"), QStringLiteral("########"),
        QStringLiteral("########"), QStringLiteral("########"), QStringLiteral(".######."), QStringLiteral("..####.."),
    };
    QCOMPARE(Picture(ellipticRegion(0, 0, 8, 8), QRect(0, 0, 8, 8)), circle8);

    const QStringList ellipse9x7 = {
        QStringLiteral("..#####.."), QStringLiteral(".#######."), QStringLiteral("#########"),
        QStringLiteral("#########"), QStringLiteral("#########"), QStringLiteral(".#######."),
        QStringLiteral("..#####.."),
    };
    QCOMPARE(Picture(ellipticRegion(3, 2, 12, 9), QRect(3, 2, 9, 7)), ellipse9x7);

    // A round rectangle is its corner ellipse split apart by straight sides.
    const QStringList roundRect = {
        QStringLiteral(".########."), QStringLiteral("##########"), QStringLiteral("##########"),
        QStringLiteral("##########"), QStringLiteral(".########."),
    };
    QCOMPARE(Picture(roundRectRegion(0, 0, 10, 5, 4, 4), QRect(0, 0, 10, 5)), roundRect);
}

void RegionsTest::degenerateBoxes()
{
    // Corner ellipses under 2 pixels leave square corners.
    QCOMPARE(roundRectRegion(2, 3, 12, 9, 1, 40), QRegion(2, 3, 10, 6));
    // Corner ellipses larger than the box are clipped to it: an ellipse.
    QCOMPARE(roundRectRegion(0, 0, 30, 20, 500, 500), ellipticRegion(0, 0, 30, 20));
    // Negative sizes count as positive, swapped bounds are put in order.
    QCOMPARE(roundRectRegion(0, 0, 30, 20, -8, -6), roundRectRegion(0, 0, 30, 20, 8, 6));
    QCOMPARE(ellipticRegion(30, 20, 0, 0), ellipticRegion(0, 0, 30, 20));
    QVERIFY(ellipticRegion(5, 5, 5, 40).isEmpty());
}

QTEST_MAIN(RegionsTest)
#include "regions_test.moc"

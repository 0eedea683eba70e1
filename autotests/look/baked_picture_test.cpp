// The baked picture file: any BMP reader takes it, and read in place its
// pixels are the file's own bytes; anything else is refused, so that the
// program reads it the ordinary way instead.

#include "app/look/baked_picture.h"
#include "app/look/transparent_key.h"

#include <QBuffer>
#include <QTest>

#include <cstring>

using namespace velarin;

namespace {

// A picture whose every pixel differs from its neighbours, with an odd
// width; `alpha` also varies the alpha channel.
QImage Sample(bool alpha)
{
    QImage image(7, 5, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(30 * x, 50 * y, 7 * x + y, alpha ? 40 * y + x : 255));
    }
    return image;
}

// `bytes` copied to a 4-byte boundary plus `shift` bytes of `storage`.
const uchar *placed(const QByteArray &bytes, std::vector<quint32> &storage, int shift)
{
    storage.assign(std::size_t(bytes.size() + 8) / 4 + 1, 0);
    auto *at = reinterpret_cast<uchar *>(storage.data()) + shift;
    std::memcpy(at, bytes.constData(), std::size_t(bytes.size()));
    return at;
}

}  // namespace

class BakedPictureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsInPlace_data();
    void readsInPlace();
    void refusesOtherFiles_data();
    void refusesOtherFiles();
};

void BakedPictureTest::readsInPlace_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("opaque") << Sample(false) << QImage::Format_RGB32;
    QTest::newRow("soft alpha channel") << Sample(true) << QImage::Format_ARGB32;
    // Keyed: opaque or fully transparent, which reads the same premultiplied.
    QImage keyed = Sample(false);
    keyed.setPixel(3, 2, keyed.pixel(0, keyed.height() - 1));
    QTest::newRow("keyed") << withTransparentKey(keyed) << QImage::Format_ARGB32_Premultiplied;
}

void BakedPictureTest::readsInPlace()
{
    QFETCH(QImage, picture);
    QFETCH(QImage::Format, format);
    const QByteArray file = baked_picture::file(picture);
    QCOMPARE(file.size() % 4, 0);

    QCOMPARE(QImage::fromData(file, "BMP").convertToFormat(picture.format()), picture);

    std::vector<quint32> storage;
    const uchar *bytes = placed(file, storage, 0);
    const QImage inPlace = baked_picture::inPlace(bytes, file.size());
    QCOMPARE(inPlace.format(), format);
    QCOMPARE(inPlace.convertToFormat(picture.format()), picture);
    QCOMPARE(inPlace.constBits(), bytes + baked_picture::kPixelsOffset);
}

void BakedPictureTest::refusesOtherFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("shift");
    const QByteArray baked = baked_picture::file(Sample(false));
    QTest::newRow("off a 4-byte boundary") << baked << 2;
    QTest::newRow("cut short") << baked.left(baked.size() - 1) << 0;
    QTest::newRow("header only") << baked.left(baked_picture::kPixelsOffset) << 0;
    QByteArray bottomUp = baked;
    qToLittleEndian(quint32(Sample(false).height()), bottomUp.data() + 22);
    QTest::newRow("rows bottom up") << bottomUp << 0;
    QByteArray swapped = baked;
    qToLittleEndian(baked_picture::kBlueMask, swapped.data() + 54);
    QTest::newRow("other colour masks") << swapped << 0;

    QByteArray written;
    QBuffer buffer(&written);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && Sample(false).save(&buffer, "BMP"));
    QTest::newRow("24-bit file of an image writer") << written << 0;
}

void BakedPictureTest::refusesOtherFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, shift);
    std::vector<quint32> storage;
    QVERIFY(baked_picture::inPlace(placed(file, storage, shift), file.size()).isNull());
}

QTEST_MAIN(BakedPictureTest)
#include "baked_picture_test.moc"

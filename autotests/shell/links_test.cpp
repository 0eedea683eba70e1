// The five addresses' forms, and OpenLink handing an address to whatever
// opener is in place (never a real browser or mail program here).

#include "app/shell/link_launcher.h"
#include "app/shell/link_settings.h"
#include "app/shell/links.h"
#include "autotests/support/link_catcher.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace velarin;
using namespace velarin::testing;
using namespace Qt::StringLiterals;

namespace {

QString setting(const char *value)
{
    return QString::fromUtf8(value);
}

}  // namespace

class LinksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void webAddressForms_data();
    void webAddressForms();
    void mailboxAddress();
    void sponsorNameIsTheSetting();
    void openLinkHandsTheAddressToTheOpener();
};

// Hosts and the partner come from the settings, so changing those keeps the test valid; the paths,
// the query keys and their order are what is pinned here.
void LinksTest::webAddressForms_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");  // exactly, keys in order

    const QString maker = setting(link_settings::kMakerHost);
    const QString sponsor = setting(link_settings::kSponsorHost);
    const QString partner = setting(link_settings::kSponsorPartner);

    QTest::newRow("consultation") << links::consultation() << maker << u"/consult.htm"_s << QString();
    QTest::newRow("makers' home page") << links::makersHomePage() << maker << u"/"_s << QString();
    QTest::newRow("sponsor price list") << links::sponsorPriceList() << sponsor << u"/porta.phtml"_s
                                        << u"from="_s + partner + u"&to=price4.htm"_s;
    QTest::newRow("sponsor partner page")
        << links::sponsorPartnerPage() << sponsor << u"/partner.phtml"_s << u"from="_s + partner;
}

void LinksTest::webAddressForms()
{
    QFETCH(QString, address);
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(QString, query);

    // Strict mode rejects characters that tolerant mode would quietly repair, so the addresses
    // must be correctly encoded as they stand.
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.scheme(), u"http"_s);
    // The authority also holds user name and port, so equality with the bare host rules both out.
    QCOMPARE(url.authority(), host);
    QCOMPARE(url.path(), path);
    QCOMPARE(url.query(), query);
    QVERIFY(!url.hasFragment());
    QVERIFY(url.userInfo().isEmpty());
}

void LinksTest::mailboxAddress()
{
    const QString address = links::makersMailbox();
    QCOMPARE(address, u"mailto:"_s + setting(link_settings::kMakerMailbox));
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), u"mailto"_s);
    // A mailto address has no authority part; the mailbox is its path.
    QVERIFY(url.path().contains(QLatin1Char('@')));
}

void LinksTest::sponsorNameIsTheSetting()
{
    QCOMPARE(links::sponsorSiteName(), setting(link_settings::kSponsorSiteName));
    QVERIFY(!links::sponsorSiteName().isEmpty());
}

void LinksTest::openLinkHandsTheAddressToTheOpener()
{
    // The catcher has to exist before OpenLink() is called. The variable shares its name with the
    // namespace, but a name before :: is looked up without regard to variables, so links:: still
    // reaches the functions.
    LinkCatcher links;
    // A reference, so it shows what the catcher has gathered after the calls below.
    const QList<QUrl> &opened = links.opened;

    for (const QString &address : {links::sponsorPriceList(), links::makersMailbox()})
        OpenLink(address);

    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0].toString(), links::sponsorPriceList());
    // Finding "to" as an item of its own shows that the & between the two items came through
    // unescaped.
    QCOMPARE(QUrlQuery(opened[0]).queryItemValue(u"to"_s), u"price4.htm"_s);
    QCOMPARE(opened[1].toString(), links::makersMailbox());
}

// Runs on a QCoreApplication, so nothing in these tests may need a widget or a display.
QTEST_GUILESS_MAIN(LinksTest)
#include "links_test.moc"

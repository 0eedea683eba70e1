// The five addresses' forms, and OpenLink handing an address to whatever
// opener is in place (never a real browser or mail program here).

#include "app/shell/link_launcher.h"
#include "app/shell/link_settings.h"
#include "app/shell/links.h"

#include <QTest>
#include <QUrl>
#include <QUrlQuery>

using namespace velarin;
using namespace Qt::StringLiterals;

namespace {

QString Setting(const char *value)
{
    return QString::fromUtf8(value);
}

}  // namespace

class LinksTest : public QObject
{
    Q_OBJECT

private slots:
    void webAddressForms_data();
    void webAddressForms();
    void mailboxAddress();
    void sponsorNameIsTheSetting();
    void openLinkHandsTheAddressToTheOpener();
    void scopedOpenerRestoresThePreviousOne();
};

void LinksTest::webAddressForms_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");  // exactly, keys in order

    const QString maker = Setting(link_settings::kMakerHost);
    const QString sponsor = Setting(link_settings::kSponsorHost);
    const QString partner = Setting(link_settings::kSponsorPartner);

    QTest::newRow("consultation") << links::Consultation() << maker << u"/consult.htm"_s << QString();
    QTest::newRow("makers' home page") << links::MakersHomePage() << maker << u"/"_s << QString();
    QTest::newRow("sponsor price list") << links::SponsorPriceList() << sponsor << u"/porta.phtml"_s
                                        << u"from="_s + partner + u"&to=price4.htm"_s;
    QTest::newRow("sponsor partner page")
        << links::SponsorPartnerPage() << sponsor << u"/partner.phtml"_s << u"from="_s + partner;
}

void LinksTest::webAddressForms()
{
    QFETCH(QString, address);
    QFETCH(QString, host);
    QFETCH(QString, path);
    QFETCH(QString, query);

    const QUrl url(address, QUrl::StrictMode);
    QVERIFY2(url.isValid(), qPrintable(url.errorString()));
    QCOMPARE(url.scheme(), u"http"_s);
    QCOMPARE(url.authority(), host);
    QCOMPARE(url.path(), path);
    QCOMPARE(url.query(), query);
    QVERIFY(!url.hasFragment());
    QVERIFY(url.userInfo().isEmpty());
}

void LinksTest::mailboxAddress()
{
    const QString address = links::MakersMailbox();
    QCOMPARE(address, u"mailto:"_s + Setting(link_settings::kMakerMailbox));
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), u"mailto"_s);
    QVERIFY(url.path().contains(QLatin1Char('@')));
}

void LinksTest::sponsorNameIsTheSetting()
{
    QCOMPARE(links::SponsorSiteName(), Setting(link_settings::kSponsorSiteName));
    QVERIFY(!links::SponsorSiteName().isEmpty());
}

void LinksTest::openLinkHandsTheAddressToTheOpener()
{
    QList<QUrl> opened;
    ScopedLinkOpener guard([&](const QUrl &url) { opened << url; });

    for (const QString &address : {links::SponsorPriceList(), links::MakersMailbox()})
        OpenLink(address);

    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[0].toString(), links::SponsorPriceList());
    QCOMPARE(QUrlQuery(opened[0]).queryItemValue(u"to"_s), u"price4.htm"_s);
    QCOMPARE(opened[1].toString(), links::MakersMailbox());
}

void LinksTest::scopedOpenerRestoresThePreviousOne()
{
    QStringList outer;
    QStringList inner;
    ScopedLinkOpener outerGuard([&](const QUrl &url) { outer << url.toString(); });
    {
        ScopedLinkOpener innerGuard([&](const QUrl &url) { inner << url.toString(); });
        OpenLink(links::Consultation());
    }
    OpenLink(links::MakersHomePage());

    QCOMPARE(inner, QStringList{links::Consultation()});
    QCOMPARE(outer, QStringList{links::MakersHomePage()});
}

QTEST_GUILESS_MAIN(LinksTest)
#include "links_test.moc"

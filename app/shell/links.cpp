#include "app/shell/links.h"

#include "app/shell/link_settings.h"

namespace velarin::links {

namespace {

QString Setting(const char *value)
{
    return QString::fromUtf8(value);
}

QString HttpAddress(const char *host, const QString &pathAndQuery)
{
    return QStringLiteral("http://") + Setting(host) + QLatin1Char('/') + pathAndQuery;
}

}  // namespace

QString Consultation()
{
    return HttpAddress(link_settings::kMakerHost, QStringLiteral("consult.htm"));
}

QString MakersHomePage()
{
    return HttpAddress(link_settings::kMakerHost, QString());
}

QString MakersMailbox()
{
    return QStringLiteral("mailto:") + Setting(link_settings::kMakerMailbox);
}

QString SponsorPriceList()
{
    return HttpAddress(link_settings::kSponsorHost,
                       QStringLiteral("porta.phtml?from=") + Setting(link_settings::kSponsorPartner)
                           + QStringLiteral("&to=price4.htm"));
}

QString SponsorPartnerPage()
{
    return HttpAddress(link_settings::kSponsorHost,
                       QStringLiteral("partner.phtml?from=") + Setting(link_settings::kSponsorPartner));
}

QString SponsorSiteName()
{
    return Setting(link_settings::kSponsorSiteName);
}

}  // namespace velarin::links

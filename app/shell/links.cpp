/*
 * Puts together web and mail addresses from the values in link_settings and fixed page names,
 * afresh on each call; opening them is left to the caller.
 */
#include "app/shell/links.h"

#include "app/shell/link_settings.h"

namespace velarin::links {

namespace {

QString setting(const char *value)
{
    return QString::fromUtf8(value);
}

QString httpAddress(const char *host, const QString &pathAndQuery)
{
    return QStringLiteral("http://") + setting(host) + QLatin1Char('/') + pathAndQuery;
}

}  // namespace

QString consultation()
{
    return httpAddress(link_settings::kMakerHost, QStringLiteral("consult.htm"));
}

QString makersHomePage()
{
    return httpAddress(link_settings::kMakerHost, QString());
}

QString makersMailbox()
{
    return QStringLiteral("mailto:") + setting(link_settings::kMakerMailbox);
}

QString sponsorPriceList()
{
    // The partner value is joined in unescaped, so it must already be fit for a query: an "&" in
    // it would end `from` early.
    return httpAddress(link_settings::kSponsorHost,
                       QStringLiteral("porta.phtml?from=") + setting(link_settings::kSponsorPartner)
                           + QStringLiteral("&to=price4.htm"));
}

QString sponsorPartnerPage()
{
    return httpAddress(link_settings::kSponsorHost,
                       QStringLiteral("partner.phtml?from=") + setting(link_settings::kSponsorPartner));
}

QString sponsorSiteName()
{
    return setting(link_settings::kSponsorSiteName);
}

}  // namespace velarin::links

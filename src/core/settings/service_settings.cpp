/*
 * Gathers the service settings from two sources, the environment and an INI file, and admits the
 * service address only after checking its form. The load() without arguments hands the real
 * sources to the other one, which fills the token and contacts first and the address last. A
 * missing or refused address does not fail the load: the other settings are still returned, with
 * baseUrl empty and baseUrlProblem telling why, so callers must test baseUrl before using it.
 */
#include "core/settings/service_settings.h"

#include <QHostAddress>
#include <QSettings>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// A host name other than localhost is not looked up: QHostAddress parses literal addresses only,
// so such a name gives a null address and counts as not loopback.
bool isLoopbackHost(const QString& host) {
    if (host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

ServiceSettings ServiceSettings::load() {
    return load(configFilePath(), [](const char* name) { return qEnvironmentVariable(name); });
}

ServiceSettings ServiceSettings::load(const QString& configFile,
                                      const std::function<QString(const char*)>& env) {
    const QSettings file(configFile, QSettings::IniFormat);
    const auto read = [&](const char* variable, const QString& key) {
        const QString fromEnv = env(variable).trimmed();
        // A variable that is unset, empty or only blanks falls through to the file, so an empty
        // variable cannot blank out a value the file sets.
        if (!fromEnv.isEmpty())
            return fromEnv;
        return file.value(key).toString().trimmed();
    };

    ServiceSettings settings;
    settings.token = read("ZOLVEK_API_TOKEN", u"api/token"_s);
    settings.contactEmail = read("ZOLVEK_CONTACT_EMAIL", u"contact/email"_s);
    if (settings.contactEmail.isEmpty())
        settings.contactEmail = QString::fromLatin1(defaultContactEmail);
    settings.contactWebsite = read("ZOLVEK_CONTACT_WEBSITE", u"contact/website"_s);
    if (settings.contactWebsite.isEmpty())
        settings.contactWebsite = QString::fromLatin1(defaultContactWebsite);

    const QString baseUrl = read("ZOLVEK_API_BASE_URL", u"api/base_url"_s);
    if (baseUrl.isEmpty()) {
        settings.baseUrlProblem =
            u"The finance service address is not configured: set ZOLVEK_API_BASE_URL or "
            "api/base_url in %1."_s.arg(configFile);
        return settings;
    }
    auto validation = validateBaseUrl(baseUrl);
    settings.baseUrl = std::move(validation.origin);
    // The token is already read at this point, which lets it be masked in the message should it
    // have been pasted into the address.
    if (!settings.baseUrl) {
        // Shown without user info, query or fragment: a secret pasted there must not travel on.
        QString shown = QUrl(baseUrl).toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery |
                                                      QUrl::RemoveFragment);
        // Any letter case: the address's host comes back in lower case.
        if (!settings.token.isEmpty())
            shown.replace(settings.token, u"***"_s, Qt::CaseInsensitive);
        settings.baseUrlProblem =
            u"The finance service address \"%1\" is refused: %2 Set ZOLVEK_API_BASE_URL or "
            "api/base_url in %3."_s.arg(shown, validation.problem, configFile);
    }
    return settings;
}

QString ServiceSettings::configFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           u"/Zolvek/service.conf"_s;
}

ServiceSettings::Validation ServiceSettings::validateBaseUrl(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty())
        return {std::nullopt, u"it is not an absolute address with a host."_s};
    const QString scheme = url.scheme().toLower();
    if (scheme != u"https"_s && scheme != u"http"_s)
        return {std::nullopt, u"only https addresses are accepted."_s};
    // Tested after the scheme check, so http is the one other scheme that can reach this line.
    if (scheme == u"http"_s && !isLoopbackHost(url.host()))
        return {std::nullopt, u"plain http is accepted for loopback hosts only; use https."_s};
    if (!url.userInfo().isEmpty())
        return {std::nullopt, u"it must not carry a user name or password."_s};
    if (!(url.path().isEmpty() || url.path() == u"/"_s) || url.hasQuery() || url.hasFragment())
        return {std::nullopt, u"it must be an origin (scheme, host and port) without a path."_s};

    // Put together from the checked parts instead of returning the parsed address, which drops a
    // lone trailing slash. port() is -1 when the text names no port, and setPort(-1) leaves it out
    // again.
    QUrl origin;
    origin.setScheme(scheme);
    origin.setHost(url.host());
    origin.setPort(url.port());
    return {origin, {}};
}

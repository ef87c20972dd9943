/*
 * Reads the settings file into a Deployment. Two tables map each key to the address of the field
 * it fills, one for texts and one for switches, and readConfig() walks the file's entries and
 * writes through those pointers. The first entry that does not fit ends the reading with a
 * message, so no half-read deployment is returned.
 */
#include "app/Config.hpp"

#include "app/Options.hpp"
#include "runtime/core/Files.hpp"
#include "runtime/core/Json.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace app {

namespace {

// The pointers lead into `to`, which must stay in place for as long as the map is used. A new text
// setting needs only a line here.
std::map<std::string, std::string*> settingsOf(penvarro::Deployment& to) {
    std::map<std::string, std::string*> settings{
        {"server.host", &to.serverHost},         {"web.host", &to.webHost},
        {"account.gameId", &to.accountGameID},   {"account.gameKey", &to.accountGameKey},
        {"push.appId", &to.pushAppID},           {"push.key", &to.pushKey},
        {"push.secret", &to.pushSecret},         {"push.senderProject", &to.pushSenderProject},
        {"social.appId", &to.socialAppID},       {"social.canvasUrl", &to.socialCanvasURL},
        {"social.host", &to.socialGraphHost},    {"social.postPlayer", &to.socialPostPlayer},
        {"banner.key", &to.bannerKey},           {"ios.storeId", &to.iosStoreID},
        {"android.package", &to.androidPackage}, {"android.billingKey", &to.androidBillingKey},
        {"android.idSalt", &to.deviceIDSalt},
    };
    // Both platforms have the same four settings under their own prefix, such as ios.videoAppId
    // and android.videoAppId.
    const auto addAdvertising = [&](const std::string& platform, penvarro::Deployment::Advertising& ads) {
        settings[platform + ".interstitialAppId"] = &ads.interstitialAppID;
        settings[platform + ".interstitialSignature"] = &ads.interstitialSignature;
        settings[platform + ".videoAppId"] = &ads.videoAppID;
        settings[platform + ".videoZoneId"] = &ads.videoZoneID;
    };
    addAdvertising("ios", to.iosAds);
    addAdvertising("android", to.androidAds);
    return settings;
}

std::map<std::string, bool*> switchesOf(penvarro::Deployment& to) {
    return {{"social.testLogin", &to.socialTestLogin}};
}

} // namespace

std::variant<penvarro::Deployment, std::string> readConfig(const std::filesystem::path& file) {
    const auto wrong = [&](std::string_view what) {
        return fmt::format("the configuration {} {}", file.string(), what);
    };

    const auto bytes = rt::readFile(file);
    if (!bytes)
        return wrong("cannot be read");
    const rt::Json config = rt::json::parse(*bytes);
    if (!config.is_object())
        return wrong("is not a JSON object");

    penvarro::Deployment deployment;
    const auto settings = settingsOf(deployment);
    const auto switches = switchesOf(deployment);
    for (const auto& [key, value] : config.items()) {
        // Switches are looked up first, since their keys are not among the texts and would be
        // refused below as unknown.
        if (const auto flag = switches.find(key); flag != switches.end()) {
            if (!value.is_boolean())
                return wrong(fmt::format("needs true or false for \"{}\"", key));
            *flag->second = value.get<bool>();
            continue;
        }
        const auto setting = settings.find(key);
        // An unknown key is an error, so a misspelt one is reported and not silently ignored. The
        // message names the key alone, never its value.
        if (setting == settings.end())
            return wrong("has the unknown setting " + rt::json::dump(key));
        if (!value.is_string())
            return wrong(fmt::format("needs a text for \"{}\"", key));

        std::optional<std::string> text = rt::json::toText(value);
        // Applies to server.host, web.host and social.host, which are stored as parseHost()
        // returns them. An empty host skips the check and stays empty, which
        // Application::prepare() takes as not set.
        if (key.ends_with(".host") && !text->empty())
            text = parseHost(*text);
        if (!text)
            return wrong(fmt::format("needs a scheme, a host and a port for \"{}\"", key));
        *setting->second = *text;
    }
    // Fields whose keys are absent keep the defaults of Deployment.
    return deployment;
}

} // namespace app

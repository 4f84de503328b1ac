/*
 * Turns service settings into a StandInConfig and holds the one in use. Each setting is fetched as
 * text, from the environment or else the JSON file, then parsed into an outcome or an integer.
 * Text that doesn't parse is logged and leaves the default in place. The first call of
 * standInConfig() does this reading unless setStandInConfig() has stored a configuration before
 * it.
 */
#include "services/desktop/StandInConfig.h"

#include "engine/base/Log.h"
#include "services/JsonConfigFile.h"

#include <charconv>
#include <optional>
#include <string>

namespace com::kolta {
namespace {

std::optional<ServiceOutcome> parseOutcome(const std::string& text, bool adOutcome) {
    if (text == "success")
        return ServiceOutcome::Success;
    if (text == "failure")
        return ServiceOutcome::Failure;
    if (text == "cancel")
        return ServiceOutcome::Cancel;
    // For a login or share setting this word falls through to nullopt, so it is reported like any
    // unknown word.
    if (text == "no_video" && adOutcome)
        return ServiceOutcome::NoVideo;
    return std::nullopt;
}

std::optional<int> parseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "10x" yields 10 with `end` short
    // of the text's end. The second test refuses it; the first catches empty and overflowing text.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void reportBadValue(const char* source, const std::string& text) {
    engine::logWarning(std::string("services: ignoring ") + source + " = \"" + text + "\"");
}

// One setting, as text from the file (string or integer member) and the environment; the environment wins.
std::optional<std::string> settingText(const std::optional<rapidjson::Document>& file, const char* fileKey,
                                       const char* environmentName) {
    // A bad environment value still hides the file's member: the default is then kept, not the
    // file's value.
    if (auto value = environmentValue(environmentName))
        return value;
    if (!file)
        return std::nullopt;
    const auto member = file->FindMember(fileKey);
    if (member == file->MemberEnd())
        return std::nullopt;
    if (member->value.IsInt())
        return std::to_string(member->value.GetInt());
    if (member->value.IsString())
        return std::string(member->value.GetString());
    // This text matches no outcome and no integer, so the callers report the member instead of
    // taking it as absent.
    return std::string("(not a string or integer)");
}

void readOutcome(const std::optional<rapidjson::Document>& file, const char* fileKey,
                 const char* environmentName, bool adOutcome, ServiceOutcome& target) {
    const std::optional<std::string> text = settingText(file, fileKey, environmentName);
    if (!text)
        return;
    if (auto outcome = parseOutcome(*text, adOutcome))
        target = *outcome;
    else
        reportBadValue(fileKey, *text);
}

// The optional stays empty until a configuration is read or set, which is how standInConfig()
// knows it must read one.
std::optional<StandInConfig>& chosenConfig() {
    static std::optional<StandInConfig> config;
    return config;
}

}  // namespace

StandInConfig readStandInConfig() {
    const std::optional<rapidjson::Document> file = readDataDirJsonObject("services.json");
    StandInConfig config;
    readOutcome(file, "ad_outcome", "DEEPFIN_AD_OUTCOME", true, config.adOutcome);
    readOutcome(file, "login_outcome", "DEEPFIN_LOGIN_OUTCOME", false, config.loginOutcome);
    readOutcome(file, "share_outcome", "DEEPFIN_SHARE_OUTCOME", false, config.shareOutcome);
    if (auto text = settingText(file, "ad_reward", "DEEPFIN_AD_REWARD")) {
        if (auto reward = parseInt(*text))
            config.adReward = *reward;
        else
            reportBadValue("ad_reward", *text);
    }
    return config;
}

const StandInConfig& standInConfig() {
    if (!chosenConfig())
        chosenConfig() = readStandInConfig();
    return *chosenConfig();
}

void setStandInConfig(const StandInConfig& config) {
    chosenConfig() = config;
}

}  // namespace com::kolta

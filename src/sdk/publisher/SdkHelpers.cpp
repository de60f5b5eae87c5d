/*
 * Small helpers around the SDK's core, the preferences and the device. Premium, cohort and access
 * are plain reads or writes of state kept elsewhere, while the locale and the friendly type name
 * are worked out from text.
 */
#include "sdk/publisher/SdkHelpers.h"

#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "sdk/publisher/PublisherSdk.h"

#include <cctype>

namespace fortsack {

namespace {

constexpr const char* AccessKey = "accessButton";

} // namespace

void LumoPremium::SetEnabledPremium(bool enabled) {
    PublisherSdk::SetPremium(enabled);
}

std::optional<std::string> AbTestManager::GetPlayerCohort() {
    return PublisherSdk::Cohort();
}

bool AccessProcess::HasAccess() {
    return Preferences::GetInt(AccessKey, 0) == 1;
}

std::string PrivacyUtils::GetLocale() {
    const std::string language = Device::Get().Language();
    // Either separator will do: "pt-br" gives "BR", and "zh_CN" gives "CN".
    const std::size_t separator = language.find_first_of("-_");
    // A device that names only its language: the game is made for one country.
    if (separator == std::string::npos)
        return language == "zh" ? "CN" : "";
    std::string country = language.substr(separator + 1);
    for (char& letter : country)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return country;
}

// Works in two passes, first changing brackets and dropping spaces after a comma or a closing
// bracket, then cutting namespaces. "std::map<int, game::Level>" becomes
// "std::map[int,game::Level]" and then "map[int,Level]".
std::string TypeExtension::FriendlyName(std::string_view typeName) {
    std::string name;
    for (std::size_t i = 0; i < typeName.size(); ++i) {
        const char letter = typeName[i];
        if (letter == '<')
            name += '[';
        else if (letter == '>')
            name += ']';
        else if (letter == ' ' && i > 0 && (typeName[i - 1] == ',' || typeName[i - 1] == '>'))
            continue;
        else
            name += letter;
    }
    // The short name: no namespace before the type itself or its arguments.
    std::string shortName;
    std::size_t start = 0;
    // Runs one step past the last character, so that a name's final part, which no bracket or
    // comma follows, is added too.
    for (std::size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '[' || name[i] == ']' || name[i] == ',') {
            std::string_view part(name.data() + start, i - start);
            // Searches from the right, so nested namespaces go in one cut: "a::b::C" leaves "C".
            if (const std::size_t colons = part.rfind("::"); colons != std::string_view::npos)
                part.remove_prefix(colons + 2);
            shortName += part;
            if (i < name.size())
                shortName += name[i];
            // The next part begins after the delimiter; two in a row, as in "]]", give an empty
            // part that adds nothing.
            start = i + 1;
        }
    }
    return shortName;
}

} // namespace fortsack

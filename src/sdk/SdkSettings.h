#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace fortsack {

/// How the ad SDK's ads end. `Reward`: every show runs to its end (a rewarded video pays); `Skip`: each
/// full-screen ad is skipped soon after it shows; `Fail`: each show fails; `None`: nothing ever fills.
enum class AdOutcome { Reward, Skip, Fail, None };

/// The kinds of ad that the ad SDK can fill.
enum class AdKind { Rewarded, Interstitial, Banner, Native, MiniNative, Splash };

/// What both SDKs read from the optional file "sdk.json" in the player's data directory (see docs/sdk.md).
/// A missing file gives the player's defaults; a malformed one is reported on the log and ignored.
struct SdkSettings {
    /// The player's A/B cohort; none by default.
    std::optional<std::string> cohort;
    /// Remote-configuration items by name, each as the JSON text of an object of fields.
    std::map<std::string, std::string> remote;
    /// The distribution channel that the ad SDK reports at its start.
    std::string channel = "official";
    /// The ad SDK's debug flag: with it the game logs, and the SDK draws its mock banners and natives.
    bool debug = false;
    AdOutcome outcome = AdOutcome::Reward;
    /// For a player, only rewarded videos fill.
    std::set<AdKind> fills = {AdKind::Rewarded};
    /// The SDK's own identifiers and keys, which it hands to the game at its start. Never logged.
    std::map<std::string, std::string> ids;

    /// The file's name in the data directory.
    static constexpr const char* FileName = "sdk.json";
    /// A larger file is not read.
    static constexpr std::size_t MaxFileBytes = 1 << 20;

    /// Reads the file from the device's data directory.
    static SdkSettings Load();
    /// Reads the text of such a file; throws `std::invalid_argument` with the reason when it is malformed.
    static SdkSettings Parse(const std::string& text);
    /// The text of a file that `Parse` reads back as these settings.
    std::string Write() const;

    /// The settings that both SDKs read, loaded on first use.
    static const SdkSettings& Current();
};

} // namespace fortsack

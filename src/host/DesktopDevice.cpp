/*
 * Provides the device services on a desktop through SDL, the C library's time functions and the
 * helpers shared in `host`. The constructor settles the language and the data directory once, and
 * an empty directory from then on means that DataDisk hands out the disk that stands for none.
 * Haptics and notification channels are only logged, while scheduled notifications are also kept
 * in a list until they are cancelled.
 */
#include "host/DesktopDevice.h"

#include "engine/core/Log.h"
#include "engine/storage/Disk.h"
#include "host/DeviceParts.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>

namespace fortsack {

namespace {

const char* NameOf(Haptic haptic) {
    switch (haptic) {
    case Haptic::Selection: return "selection";
    case Haptic::Success: return "success";
    case Haptic::Warning: return "warning";
    case Haptic::Failure: return "failure";
    case Haptic::LightImpact: return "light impact";
    case Haptic::MediumImpact: return "medium impact";
    case Haptic::HeavyImpact: return "heavy impact";
    }
    // Reached only by a value outside the listed enumerators.
    return "unknown";
}

// The player is told, before anything else shows, that the game can't keep what they do.
constexpr const char* NoSavingTitle = "Fortsack";
constexpr const char* NoSavingMessage =
    "无法创建存档文件夹，本次游戏的进度不会被保存。\n"
    "The folder for saved games can't be made, so nothing of this game will be kept.\n\n";

std::string FindDataDirectory() {
    // SDL makes the folder when it is missing.
    if (char* path = SDL_GetPrefPath("", "Fortsack")) {
        // SDL allocated the path, so it is copied before being given back with SDL_free.
        std::string directory = path;
        SDL_free(path);
        return directory;
    }
    // Never a shared folder instead, where another user could read or plant the player's files.
    const std::string reason = SDL_GetError();
    // The reason is already copied, since later SDL calls may replace the text behind
    // SDL_GetError.
    Log::Error("There is no data directory ({}); nothing will be saved", reason);
    // SDL allows this box before SDL_Init. It blocks until dismissed, so the device's constructor
    // waits for the player.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, NoSavingTitle, (NoSavingMessage + reason).c_str(),
                             nullptr);
    // DataDisk recognises the missing folder by this empty path.
    return {};
}

} // namespace

// Seconds since the Unix epoch, with fractions. The wall clock can jump when the system time is
// set.
double DesktopDevice::SystemClock::UtcNow() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int DesktopDevice::SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC with daylight saving included, so one hour ahead gives 3600.
    return static_cast<int>(local.tm_gmtoff);
}

DesktopDevice::DesktopDevice()
    : _language(host::LanguageFromEnvironment()), _dataDirectory(FindDataDirectory()) {}

Disk& DesktopDevice::DataDisk() {
    return _dataDirectory.empty() ? Disk::None() : Device::DataDisk();
}

void DesktopDevice::PlayHaptic(Haptic haptic) {
    Log::Info("Haptic: {}", NameOf(haptic));
}

void DesktopDevice::RegisterChannel(const NotificationChannel& channel) {
    Log::Info("Notification channel \"{}\": {} ({})", channel.id, channel.name, channel.description);
}

void DesktopDevice::Schedule(const Notification& notification) {
    // The notification's time is on the same scale as UtcNow, so the difference is the delay; a
    // time already past shows as negative and is still listed.
    Log::Info("Notification \"{}\" on channel \"{}\" in {:.0f} s: {}", notification.id, notification.channel,
              notification.time - _clock.UtcNow(), notification.title);
    _notifications.push_back(notification);
}

void DesktopDevice::CancelAllNotifications() {
    _notifications.clear();
}

void DesktopDevice::SetClipboard(std::string text) {
    // SDL's clipboard belongs to its video subsystem, so nothing is tried until that is running.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("The clipboard can't be set: {}", SDL_GetError());
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    if (!host::IsWebAddress(url)) {
        Log::Warning("Not opened, as it is no web address: {}", url);
        return false;
    }
    // SDL returns 0 when the request to open the address succeeded, which doesn't prove that a
    // page loaded.
    return SDL_OpenURL(url.c_str()) == 0;
}

std::vector<std::string> DesktopDevice::FontFiles() const {
    return host::FindFontFiles();
}

std::optional<Image> DesktopDevice::RasteriseSvg(const std::string& svg, int width, int height) const {
    return host::RasteriseSvgDocument(svg, width, height);
}

bool DesktopDevice::IsDebugBuild() const {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

} // namespace fortsack

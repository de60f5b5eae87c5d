#pragma once

#include "engine/core/Event.h"

#include <boost/describe/enum.hpp>

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fortsack {

class Disk;

/// Pixels that the device made from an encoded picture: four bytes a pixel, straight alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// The wall clock, which the virtual device lets a script set.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since 1970, UTC.
    virtual double UtcNow() const = 0;
    /// Seconds that local time lies ahead of UTC.
    virtual int UtcOffset() const = 0;
};

/// The haptic presets that the game plays.
enum class Haptic { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

/// A local notification that the system shows at a time, even when the game is closed.
struct Notification {
    std::string id;
    std::string channel;
    std::string title;
    std::string text;
    /// Seconds since 1970, UTC.
    double time = 0;
};

/// How the system presents the notifications of one channel: the player sees its name and description among
/// the game's notification settings.
struct NotificationChannel {
    enum class Importance { Low, Default, High };
    BOOST_DESCRIBE_NESTED_ENUM(Importance, Low, Default, High)
    enum class LockScreen { Public, Private, Secret };
    BOOST_DESCRIBE_NESTED_ENUM(LockScreen, Public, Private, Secret)

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    /// Whether it may sound while the player doesn't want to be disturbed.
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    /// How much of it shows on a locked screen.
    LockScreen lockScreenVisibility = LockScreen::Private;
};

/// What the device offers beyond the window. Each has a desktop and a virtual implementation, chosen by
/// whoever owns the frame loop before the first frame.
class Device {
public:
    virtual ~Device() = default;

    virtual const Clock& GetClock() const = 0;
    /// Whether the internet can be reached; true unless someone says otherwise.
    virtual bool IsReachable() const = 0;
    /// An ISO 639 code, such as "zh" or "en"; traditional Chinese is "zh-Hant".
    virtual std::string Language() const = 0;
    virtual void PlayHaptic(Haptic haptic) = 0;
    /// Registers a channel, or updates the one with its id, before notifications are sent on it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAllNotifications() = 0;
    /// The notification that the player opened the game from, if the game was opened that way.
    virtual std::optional<Notification> LaunchNotification() const { return std::nullopt; }
    virtual void SetClipboard(std::string text) = 0;
    /// Asks the system to show a page; false when nothing will.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// The folder that keeps the player's data, ending in '/'; empty when there is none, and then the game
    /// keeps nothing and `DataDisk()` is `Disk::None()`.
    virtual std::string DataDirectory() const = 0;
    /// The file calls that keep the player's data in `DataDirectory()`.
    virtual Disk& DataDisk();
    /// Files of fonts that cover simplified Chinese and Latin, best first.
    virtual std::vector<std::string> FontFiles() const = 0;
    /// Renders an SVG document at a size in pixels; null when it can't be read.
    virtual std::optional<Image> RasteriseSvg(const std::string& svg, int width, int height) const = 0;
    /// Whether the graphics interface can carry the highest quality.
    virtual bool IsGraphicsCapable() const { return true; }
    virtual bool IsDebugBuild() const { return false; }

    /// The one device. Throws when none has been installed.
    static Device& Get();
    static void Install(std::unique_ptr<Device> device);

    /// The window gained (true) or lost focus.
    static inline Event<bool> focusChanged;
    /// The system is short of memory.
    static inline Event<> lowMemory;
};

} // namespace fortsack

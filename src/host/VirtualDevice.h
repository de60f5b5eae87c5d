#pragma once

#include "engine/device/Device.h"

namespace fortsack {

/// A device that a test or a script controls: its clock, reachability and language are set, its data
/// directory is given, and everything the game asks of it is recorded for inspection. Fonts and pictures
/// are those of the desktop, so that the game looks the same.
class VirtualDevice final : public Device {
public:
    /// Where the clock starts: 2024-01-01T00:00:00Z, the same in every run.
    static constexpr double StartTime = 1704067200;

    /// `dataDirectory` ends in '/'.
    explicit VirtualDevice(std::string dataDirectory);

    const Clock& GetClock() const override { return _clock; }
    bool IsReachable() const override { return _reachable; }
    std::string Language() const override { return _language; }
    void PlayHaptic(Haptic haptic) override { _haptics.push_back(haptic); }
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override { _notifications.push_back(notification); }
    void CancelAllNotifications() override { _notifications.clear(); }
    std::optional<Notification> LaunchNotification() const override { return _launchNotification; }
    void SetClipboard(std::string text) override { _clipboard = std::move(text); }
    /// Records the address and answers true, for a web address only.
    bool OpenUrl(const std::string& url) override;
    std::string DataDirectory() const override { return _dataDirectory; }
    Disk& DataDisk() override { return _disk ? *_disk : Device::DataDisk(); }
    std::vector<std::string> FontFiles() const override;
    std::optional<Image> RasteriseSvg(const std::string& svg, int width, int height) const override;
    bool IsDebugBuild() const override { return _debugBuild; }

    /// The clock reads this now, and then runs on with the engine's real time.
    void SetUtcNow(double secondsSince1970);
    void SetUtcOffset(int seconds) { _clock.offset = seconds; }
    void SetReachable(bool reachable) { _reachable = reachable; }
    void SetLanguage(std::string language) { _language = std::move(language); }
    /// As if the player had opened the game from this notification.
    void SetLaunchNotification(Notification notification) { _launchNotification = std::move(notification); }
    /// A debug build shows the developer's controls, such as the admin screen's button.
    void SetDebugBuild(bool debug) { _debugBuild = debug; }
    /// The player's data goes through this from now on; it must outlive the device's use of it.
    void UseDisk(Disk& disk) { _disk = &disk; }

    const std::vector<Haptic>& Haptics() const { return _haptics; }
    /// Every channel registered, in the order first registered.
    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    /// Those scheduled since the last cancel, in the order given.
    const std::vector<Notification>& Notifications() const { return _notifications; }
    const std::string& Clipboard() const { return _clipboard; }
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    struct SetClock final : Clock {
        double UtcNow() const override;
        int UtcOffset() const override { return offset; }

        double setTo = StartTime;
        double realTimeWhenSet = 0;
        int offset = 0;
    };

    SetClock _clock;
    bool _reachable = true;
    bool _debugBuild = false;
    std::string _language = "zh";
    std::string _dataDirectory;
    Disk* _disk = nullptr;
    std::vector<Haptic> _haptics;
    std::vector<NotificationChannel> _channels;
    std::vector<Notification> _notifications;
    std::optional<Notification> _launchNotification;
    std::string _clipboard;
    std::vector<std::string> _openedUrls;
};

} // namespace fortsack

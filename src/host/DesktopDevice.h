#pragma once

#include "engine/device/Device.h"

namespace fortsack {

/// The computer that the game runs on: its clock and time zone, the language of its environment, a data
/// directory in the user's home and the installed fonts. Haptics and notifications have nowhere to go on a
/// desktop, so they are logged, and scheduled notifications are kept in a list.
class DesktopDevice final : public Device {
public:
    DesktopDevice();

    const Clock& GetClock() const override { return _clock; }
    bool IsReachable() const override { return true; }
    std::string Language() const override { return _language; }
    void PlayHaptic(Haptic haptic) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    void CancelAllNotifications() override;
    void SetClipboard(std::string text) override;
    bool OpenUrl(const std::string& url) override;
    std::string DataDirectory() const override { return _dataDirectory; }
    Disk& DataDisk() override;
    std::vector<std::string> FontFiles() const override;
    std::optional<Image> RasteriseSvg(const std::string& svg, int width, int height) const override;
    bool IsDebugBuild() const override;

    /// The notifications scheduled and not cancelled, in the order given.
    const std::vector<Notification>& Notifications() const { return _notifications; }

private:
    class SystemClock final : public Clock {
    public:
        double UtcNow() const override;
        int UtcOffset() const override;
    };

    SystemClock _clock;
    std::string _language;
    std::string _dataDirectory;
    std::vector<Notification> _notifications;
};

} // namespace fortsack

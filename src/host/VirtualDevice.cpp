/*
 * Runs a settable clock on the engine's real time, records channels and opened addresses, and
 * passes font search and SVG drawing to shared host functions.
 */
#include "host/VirtualDevice.h"

#include "engine/core/Time.h"
#include "host/DeviceParts.h"

#include <algorithm>

namespace fortsack {

double VirtualDevice::SetClock::UtcNow() const {
    // Set to 1000 when real time read 50, the clock gives 1007 at real time 57.
    return setTo + (Time::RealNow() - realTimeWhenSet);
}

VirtualDevice::VirtualDevice(std::string dataDirectory) : _dataDirectory(std::move(dataDirectory)) {
    _clock.realTimeWhenSet = Time::RealNow();
}

void VirtualDevice::RegisterChannel(const NotificationChannel& channel) {
    const auto same = std::ranges::find(_channels, channel.id, &NotificationChannel::id);
    if (same == _channels.end())
        _channels.push_back(channel);
    else
        *same = channel;
}

bool VirtualDevice::OpenUrl(const std::string& url) {
    if (!host::IsWebAddress(url))
        return false;
    _openedUrls.push_back(url);
    return true;
}

std::vector<std::string> VirtualDevice::FontFiles() const {
    return host::FindFontFiles();
}

std::optional<Image> VirtualDevice::RasteriseSvg(const std::string& svg, int width, int height) const {
    return host::RasteriseSvgDocument(svg, width, height);
}

void VirtualDevice::SetUtcNow(double secondsSince1970) {
    _clock.setTo = secondsSince1970;
    // Stamped together with the new time: an old stamp would add the seconds run before this call.
    _clock.realTimeWhenSet = Time::RealNow();
}

} // namespace fortsack

#pragma once

#include "engine/device/Device.h"
#include "engine/input/Input.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fortsack::testing {

/// The installed font that covers simplified Chinese, found the way the desktop finds it; empty if none.
inline std::string ChineseFontFile() {
    std::string file;
    FcInit();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK SC"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        FcChar8* family = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
            std::string(reinterpret_cast<const char*>(family)).find("CJK") != std::string::npos)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

/// A device whose fonts are the installed Chinese font and whose SVG rasteriser paints the whole picture in
/// one colour, recording the sizes it was asked for.
class UiTestDevice : public Device {
public:
    struct FixedClock : Clock {
        double UtcNow() const override { return 0; }
        int UtcOffset() const override { return 0; }
    };

    const Clock& GetClock() const override { return _clock; }
    bool IsReachable() const override { return true; }
    std::string Language() const override { return "zh"; }
    void PlayHaptic(Haptic) override {}
    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const Notification&) override {}
    void CancelAllNotifications() override {}
    void SetClipboard(std::string) override {}
    bool OpenUrl(const std::string&) override { return false; }
    std::string DataDirectory() const override { return "./"; }
    std::vector<std::string> FontFiles() const override {
        const std::string file = ChineseFontFile();
        return file.empty() ? std::vector<std::string>{} : std::vector<std::string>{file};
    }
    std::optional<Image> RasteriseSvg(const std::string& svg, int width, int height) const override {
        if (svg.find("<svg") == std::string::npos)
            return std::nullopt;
        rasterised.push_back({width, height});
        width += roundsUp;
        height += roundsUp;
        Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 200)};
        return image;
    }

    mutable std::vector<std::pair<int, int>> rasterised;
    /// Pixels added to each side of every picture, as a rasteriser that keeps a shape may round up.
    int roundsUp = 0;

private:
    FixedClock _clock;
};

/// Installs the test device and sets the view's size; returns the device.
inline UiTestDevice& InstallUiDevice(Vec2 view = {1080, 1920}) {
    auto device = std::make_unique<UiTestDevice>();
    UiTestDevice& installed = *device;
    Device::Install(std::move(device));
    View::SetSize(view);
    return installed;
}

} // namespace fortsack::testing

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace fortsack::testing {

/// A canvas on a new top node, on the reference resolution of the game.
inline Canvas& MakeCanvas(const char* name = "Canvas", int sortOrder = 0) {
    Canvas& canvas = Node::Create(name).Add<Canvas>();
    canvas.SetSortOrder(sortOrder);
    return canvas;
}

/// A child with a rectangle of a fixed size at a point of its parent.
inline UiRect& MakeRect(Node& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 position = {}) {
    UiRect& rect = Node::Create(name, &parent).Add<UiRect>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetPosition(position);
    return rect;
}

} // namespace fortsack::testing

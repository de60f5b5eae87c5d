/*
 * Checks the host parts that join the game to the machine: reading a language from a locale name,
 * filtering web addresses, finding fonts, turning SVG text into pixels, and the two device
 * classes. The first tests call free functions and need no device object. The VirtualDevice tests
 * put settings and requests into the object and read them back from it, while the DesktopDevice
 * test looks at the real clock and file system, with its data directory moved to a temporary one.
 */
#include "engine/Frames.h"
#include "engine/core/Time.h"
#include "host/DesktopDevice.h"
#include "host/DeviceParts.h"
#include "host/VirtualDevice.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <filesystem>

namespace fortsack {
namespace {

TEST(DeviceParts, TakesTheLanguageFromALocaleName) {
    // An empty result stands for no language, as for "C", "POSIX" or a name that starts with
    // digits. Chinese is split by script: TW, HK or an explicit Hant give "zh-Hant", while CN and
    // SG stay "zh".
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh"},
        {"en_US", "en"},
        {"pt_BR.ISO-8859-1@euro", "pt"},
        {"DE", "de"},
        {"fil_PH", "fil"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"12_AB", ""},
        {"zh_TW.UTF-8", "zh-Hant"},
        {"zh_HK", "zh-Hant"},
        {"zh_Hant_TW", "zh-Hant"},
        {"zh_SG", "zh"},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(host::LanguageOfLocale(locale), language) << locale;
}

TEST(DeviceParts, HandsOnlyWebAddressesToTheSystem) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/privacy-policy/", true},
        {"http://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {"HTTPS://example.com", false},
        {"", false},
    };
    for (const auto& [url, web] : cases)
        EXPECT_EQ(host::IsWebAddress(url), web) << url;
}

TEST(DeviceParts, FindsAFontWithChineseFirst) {
    const std::vector<std::string> files = host::FindFontFiles();
    // Asserted, because front() on an empty vector below would be undefined.
    ASSERT_FALSE(files.empty());
    FT_Library library;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    FT_Face face;
    ASSERT_EQ(FT_New_Face(library, files.front().c_str(), 0, &face), 0) << files.front();
    // FreeType returns glyph index 0 for a character the font doesn't map, so any other index
    // means it is there.
    EXPECT_NE(FT_Get_Char_Index(face, U'\u5175'), 0u) << "the first font has no Chinese";
    EXPECT_NE(FT_Get_Char_Index(face, U'A'), 0u);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    for (const std::string& file : files)
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
}

TEST(DeviceParts, RasterisesAnSvgWithStraightAlpha) {
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 20">
        <rect x="0" y="0" width="10" height="10" fill="#FF0000"/>
        <rect x="0" y="10" width="10" height="10" fill="#0000FF" fill-opacity="0.5"/></svg>)";
    // The 10 by 20 document is drawn at double size: red fills rows 0 to 19 and blue rows 20 to
    // 39.
    const std::optional<Image> image = host::RasteriseSvgDocument(svg, 20, 40);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 20);
    ASSERT_EQ(image->height, 40);
    ASSERT_EQ(image->pixels.size(), 20u * 40 * 4);
    // Four bytes a pixel, row by row: pixel(10, 5) starts at byte (5 * 20 + 10) * 4 = 440.
    const auto pixel = [&](int x, int y) {
        const std::uint8_t* p = &image->pixels[(y * 20 + x) * 4];
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(10, 5), (std::array<int, 4>{255, 0, 0, 255})) << "the top row comes first";
    const auto blue = pixel(10, 30);
    // Multiplied by alpha, the blue would be near 128. Kept straight it stays 255, and the half
    // opacity shows in the alpha byte alone.
    EXPECT_EQ(blue[2], 255) << "colour is not multiplied by alpha";
    EXPECT_NEAR(blue[3], 128, 2);
}

TEST(DeviceParts, RefusesWhatIsNoPicture) {
    EXPECT_FALSE(host::RasteriseSvgDocument("", 16, 16));
    EXPECT_FALSE(host::RasteriseSvgDocument("<svg xmlns=\"http://www.w3.org/2000/svg\"/>", 16, 16));
    EXPECT_FALSE(host::RasteriseSvgDocument("<svg width='4' height='4'/>", 0, 16));
}

TEST(VirtualDevice, ItsClockRunsOnFromWhereItWasSet) {
    VirtualDevice device("/tmp/");
    EXPECT_DOUBLE_EQ(device.GetClock().UtcNow(), VirtualDevice::StartTime);
    device.SetUtcNow(1.7e9);
    device.SetUtcOffset(8 * 3600);
    testing::RunFrames(120);
    // The 120 frames are expected to take 2 seconds, 60 to the second. The offset set above must
    // not shift the UTC time.
    EXPECT_NEAR(device.GetClock().UtcNow(), 1.7e9 + 2, 1e-3);
    EXPECT_EQ(device.GetClock().UtcOffset(), 8 * 3600);
}

TEST(VirtualDevice, RecordsWhatTheGameAsks) {
    VirtualDevice device("/tmp/data/");
    EXPECT_TRUE(device.IsReachable());
    device.SetReachable(false);
    EXPECT_FALSE(device.IsReachable());
    device.SetLanguage("en");
    EXPECT_EQ(device.Language(), "en");
    EXPECT_EQ(device.DataDirectory(), "/tmp/data/");

    device.PlayHaptic(Haptic::Success);
    device.PlayHaptic(Haptic::MediumImpact);
    EXPECT_EQ(device.Haptics(), (std::vector{Haptic::Success, Haptic::MediumImpact}));

    device.Schedule({"old", "daily", "t", "x", 1});
    // Cancelling between two schedules means that the one left must be the second.
    device.CancelAllNotifications();
    device.Schedule({"daily", "daily", "Fortsack!", "Come back", 2e9});
    ASSERT_EQ(device.Notifications().size(), 1u);
    EXPECT_EQ(device.Notifications()[0].id, "daily");

    device.SetClipboard("Url https://example.com");
    EXPECT_EQ(device.Clipboard(), "Url https://example.com");

    EXPECT_TRUE(device.OpenUrl("https://example.com/user"));
    EXPECT_FALSE(device.OpenUrl("file:///home"));
    // The list is compared whole, so the refused file address must not have been recorded either.
    EXPECT_EQ(device.OpenedUrls(), std::vector<std::string>{"https://example.com/user"});
}

TEST(DesktopDevice, HasARealClockAndAPlaceForData) {
    char home[] = "/tmp/desktop-XXXXXX";
    // mkdtemp writes the final name over the X's, so home has to be a writable array and not a
    // pointer to a literal.
    ASSERT_TRUE(mkdtemp(home));
    setenv("XDG_DATA_HOME", home, 1); // Not the user's own.
    const DesktopDevice device;
    EXPECT_TRUE(device.DataDirectory().starts_with(home));
    const double now = device.GetClock().UtcNow();
    EXPECT_GT(now, 1.7e9);
    // Time zones stay within 14 hours of UTC, so 15 bounds them all.
    EXPECT_LT(std::abs(device.GetClock().UtcOffset()), 15 * 3600);
    EXPECT_TRUE(device.DataDirectory().ends_with('/'));
    EXPECT_TRUE(std::filesystem::is_directory(device.DataDirectory()));
    EXPECT_FALSE(device.Language().empty());
    std::filesystem::remove_all(home);
}

} // namespace
} // namespace fortsack

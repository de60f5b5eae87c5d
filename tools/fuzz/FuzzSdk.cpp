// Feeds the reader of the SDK stand-ins' settings file whatever bytes the fuzzer makes. It may refuse them,
// but must not crash, hang or run out of memory, and what it accepts must write out and read back.
#include "engine/core/Log.h"
#include "sdk/SdkSettings.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fortsack::SdkSettings;
    static const bool quiet = (fortsack::Log::SetSink([](fortsack::LogLevel, std::string_view) {}), true);
    (void)quiet;
    SdkSettings settings;
    try {
        settings = SdkSettings::Parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
        return 0;
    }
    try {
        const SdkSettings again = SdkSettings::Parse(settings.Write());
        if (again.Write() != settings.Write())
            std::abort();
    } catch (const std::invalid_argument&) {
        std::abort();
    }
    return 0;
}

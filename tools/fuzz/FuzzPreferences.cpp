// Feeds the preference file's reader whatever bytes the fuzzer makes. It may refuse them, but must not
// crash, hang or run out of memory, and what it accepts must write out and read back the same.
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <variant>

namespace {

bool Same(const fortsack::PreferenceStore::Value& a, const fortsack::PreferenceStore::Value& b) {
    const float* x = std::get_if<float>(&a);
    const float* y = std::get_if<float>(&b);
    if (x && y && std::isnan(*x) && std::isnan(*y))
        return true;
    return a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fortsack::PreferenceStore;
    static const bool quiet = (fortsack::Log::SetSink([](fortsack::LogLevel, std::string_view) {}), true);
    (void)quiet;
    PreferenceStore::Values values;
    try {
        std::vector<std::string> problems;
        values =
            PreferenceStore::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &problems);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    const PreferenceStore::Values again = PreferenceStore::Parse(PreferenceStore::Format(values));
    if (again.size() != values.size())
        std::abort();
    for (const auto& [key, value] : values) {
        // Keys that aren't valid UTF-8 are written with replacement marks, so they may come back renamed.
        const auto found = again.find(key);
        if (found != again.end() && !Same(found->second, value))
            std::abort();
    }
    return 0;
}

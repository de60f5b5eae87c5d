#pragma once

#include "engine/core/TypeName.h"

#include <optional>
#include <string>
#include <string_view>

namespace fortsack {

/// The publisher SDK's no-ads state.
class LumoPremium {
public:
    /// After a no-ads purchase: the SDK reports premium from then on, kept in its own preference key.
    static void SetEnabledPremium(bool enabled);
};

/// The publisher SDK's A/B tests.
class AbTestManager {
public:
    /// The player's cohort, if any.
    static std::optional<std::string> GetPlayerCohort();
};

/// The publisher SDK's hidden debugging access.
class AccessProcess {
public:
    /// Whether it was granted: the preference "accessButton" holds 1.
    static bool HasAccess();
};

/// The publisher SDK's privacy helpers.
class PrivacyUtils {
public:
    /// The country of the device's locale, such as "CN": the region of its language code, else "CN" for
    /// Chinese, else empty.
    static std::string GetLocale();
};

/// Names of types as the publisher SDK writes them.
class TypeExtension {
public:
    /// A type's short name; a template's arguments go in square brackets, separated by commas:
    /// "Map<Key, Value>" becomes "Map[Key,Value]".
    static std::string FriendlyName(std::string_view typeName);
    template <class T>
    static std::string FriendlyName() {
        return FriendlyName(TypeName<T>());
    }
};

} // namespace fortsack

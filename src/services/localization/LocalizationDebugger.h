#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace fortsack {

/// A tester's aid of debug builds, made by the localisation library when it loads: the L key shows the
/// next language of the sheet, and the O key shows every key's longest text of any language, so that a
/// label too small for some translation is seen at once.
class LocalizationDebugger final : public Component {
public:
    static constexpr char NextLanguageKey = 'l';
    static constexpr char LongestKey = 'o';

    void Wake() override;
    void WhenDestroyed() override;
    void Update() override;

    /// The debugger of this run, if any.
    static LocalizationDebugger* Current();

    /// Texts are weighed roughly by width: M and W 4, I, i and l 1, anything else 2.
    static int RoughLength(std::string_view text);

    bool longestStringModeEnabled = false;

private:
    int _forcedIndex = -1;
    std::vector<std::string> _languageCodes;
};

} // namespace fortsack

#pragma once

namespace fortsack {

/// The survival lobby. Only the theme that the survival run keeps is here so far.
class SurvivalScreen {
public:
    /// The theme index of the survival run.
    static inline int themeID = 0;
};

} // namespace fortsack

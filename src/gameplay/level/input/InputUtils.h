#pragma once

namespace fortsack::Utils {

/// Tells whether the pointer is over the UI.
class InputUtils {
public:
    /// Whether the UI catches a touch where the first finger is, or was last.
    static bool IsPointerOverUi();
};

} // namespace fortsack::Utils

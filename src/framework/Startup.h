#pragma once

namespace fortsack {

/// The framework's start-up, before the first scene loads: a fresh project context and container, the
/// frame-loop hooks, the game log at Info, and the main thread recorded. Once per process.
void StartFramework();

} // namespace fortsack

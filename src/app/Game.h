#pragma once

namespace fortsack {

/// The game's start, the same on the real device and the virtual one: once a device is installed and the
/// view has its size, this finds the content and loads the first scene.
void StartGame();

/// Whether start-up has finished loading and the first screen can take input.
bool IsGameReady();

} // namespace fortsack

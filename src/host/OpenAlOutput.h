#pragma once

#include "engine/audio/Audio.h"

#include <cstdint>
#include <vector>

namespace fortsack {

/// Plays the engine's mix on the sound card through OpenAL, as one stream of small buffers kept a few
/// frames ahead of the speakers.
class OpenAlOutput final : public AudioOutput {
public:
    /// The default sound card; null, with one line in the log, when there is none.
    static std::unique_ptr<OpenAlOutput> Open();
    /// A device that mixes into memory instead, read with `Render`; null when OpenAL can't make one.
    static std::unique_ptr<OpenAlOutput> OpenInMemory();

    ~OpenAlOutput() override;

    void Play(std::span<const float> frames) override;

    /// For a device in memory: the next frames that it mixes, two 16-bit samples each.
    std::vector<std::int16_t> Render(int frames);

private:
    struct Handles;

    explicit OpenAlOutput(std::unique_ptr<Handles> handles);
    void Recycle();
    double QueuedSeconds() const;

    std::unique_ptr<Handles> _handles;
    std::vector<std::int16_t> _converted;
};

} // namespace fortsack

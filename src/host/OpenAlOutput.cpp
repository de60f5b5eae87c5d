/*
 * Turns the engine's float samples into 16-bit stereo buffers and streams them through one OpenAL
 * source. Play first takes back finished buffers with Recycle, drops the new sound if too much is
 * already waiting, and otherwise fills a buffer, queues it and starts the source when it isn't
 * playing. Buffer names move between the free and queued lists in Handles and are used again. The
 * device either plays on its own or, when opened in memory, moves on only as Render asks for
 * frames.
 */
#include "host/OpenAlOutput.h"

#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace fortsack {

namespace {

// Playback starts once this much is queued, which rides out an uneven frame or two.
constexpr double StartAhead = 0.06;
// Beyond this the stream would lag behind the picture, so newer sound is dropped until it catches up.
constexpr double MostAhead = 0.3;

} // namespace

struct OpenAlOutput::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    ALuint source = 0;
    // Between calls each buffer's name is in one of these two lists; queued keeps the order in
    // which the source plays them.
    std::vector<ALuint> free;
    std::vector<std::pair<ALuint, int>> queued; // with their frame counts
    LPALCRENDERSAMPLESSOFT render = nullptr;
    double startAhead = StartAhead;
};

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open() {
    auto handles = std::make_unique<Handles>();
    handles->device = alcOpenDevice(nullptr);
    if (!handles->device) {
        Log::Info("There is no sound card; the game plays silently");
        return nullptr;
    }
    const ALCint attributes[] = {ALC_FREQUENCY, Audio::SampleRate, 0};
    handles->context = alcCreateContext(handles->device, attributes);
    // Calls that begin with al name no context; they work on the one made current here, so this
    // must succeed before the constructor makes a source.
    if (!handles->context || !alcMakeContextCurrent(handles->context)) {
        Log::Info("The sound card can't be used; the game plays silently");
        if (handles->context)
            alcDestroyContext(handles->context);
        alcCloseDevice(handles->device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(handles)));
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenInMemory() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        return nullptr;
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto handles = std::make_unique<Handles>();
    handles->render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    handles->device = open ? open(nullptr) : nullptr;
    if (!handles->device || !handles->render)
        return nullptr;
    // A memory device has to be told its format. Render relies on this one when it makes room for
    // two 16-bit samples a frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 Audio::SampleRate,
                                 0};
    handles->context = alcCreateContext(handles->device, attributes);
    if (!handles->context || !alcMakeContextCurrent(handles->context)) {
        if (handles->context)
            alcDestroyContext(handles->context);
        alcCloseDevice(handles->device);
        return nullptr;
    }
    handles->startAhead = 0; // Nothing plays in real time here.
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(std::move(handles)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {
    alGenSources(1, &_handles->source);
    // The mix is already laid out for two speakers; OpenAL is to pass it through unchanged.
    if (alIsExtensionPresent("AL_SOFT_direct_channels"))
        alSourcei(_handles->source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alSourcei(_handles->source, AL_SOURCE_RELATIVE, AL_TRUE);
}

OpenAlOutput::~OpenAlOutput() {
    // The order matters: a playing source won't give up its buffers, a buffer still queued can't
    // be deleted, and a context is released before it is destroyed and its device closed.
    alSourceStop(_handles->source);
    alSourcei(_handles->source, AL_BUFFER, 0);
    alDeleteSources(1, &_handles->source);
    for (const auto& [buffer, frames] : _handles->queued)
        _handles->free.push_back(buffer);
    if (!_handles->free.empty())
        alDeleteBuffers(static_cast<ALsizei>(_handles->free.size()), _handles->free.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_handles->context);
    alcCloseDevice(_handles->device);
}

void OpenAlOutput::Recycle() {
    ALint processed = 0;
    alGetSourcei(_handles->source, AL_BUFFERS_PROCESSED, &processed);
    // OpenAL finishes buffers in the order they were queued, so the front of the list is the next
    // to come off.
    while (processed-- > 0 && !_handles->queued.empty()) {
        ALuint buffer = _handles->queued.front().first;
        alSourceUnqueueBuffers(_handles->source, 1, &buffer);
        _handles->queued.erase(_handles->queued.begin());
        _handles->free.push_back(buffer);
    }
}

// Adds up the queued frames and takes off the part already played: three buffers of 800 with an
// offset of 300 leave 2100 frames, which are then divided by the sample rate.
double OpenAlOutput::QueuedSeconds() const {
    int frames = 0;
    for (const auto& [buffer, count] : _handles->queued)
        frames += count;
    ALint offset = 0; // Of the buffer now playing.
    alGetSourcei(_handles->source, AL_SAMPLE_OFFSET, &offset);
    return static_cast<double>(std::max(frames - offset, 0)) / Audio::SampleRate;
}

void OpenAlOutput::Play(std::span<const float> frames) {
    if (frames.empty())
        return;
    // Comes before the measuring, so that finished buffers don't count as waiting sound, and
    // before a restart, which would play them again.
    Recycle();
    if (QueuedSeconds() > MostAhead)
        return;

    _converted.resize(frames.size());
    std::transform(frames.begin(), frames.end(), _converted.begin(), [](float sample) {
        // A sample of 1.5 is cut to 1 and becomes 32767; -1 becomes -32767.
        return static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767));
    });
    ALuint buffer = 0;
    if (_handles->free.empty()) {
        alGenBuffers(1, &buffer);
    } else {
        buffer = _handles->free.back();
        _handles->free.pop_back();
    }
    alBufferData(buffer, AL_FORMAT_STEREO16, _converted.data(),
                 static_cast<ALsizei>(_converted.size() * sizeof(std::int16_t)), Audio::SampleRate);
    alSourceQueueBuffers(_handles->source, 1, &buffer);
    // Two floats make one frame, so 1600 of them count as 800.
    _handles->queued.emplace_back(buffer, static_cast<int>(frames.size() / 2));

    // A source that ran dry stops; it starts again once there is enough to go on with.
    ALint state = AL_STOPPED;
    alGetSourcei(_handles->source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING && QueuedSeconds() >= _handles->startAhead)
        alSourcePlay(_handles->source);
}

// On a real sound card there is no render function, and the result is silence of the length asked
// for.
std::vector<std::int16_t> OpenAlOutput::Render(int frames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
    if (_handles->render && frames > 0)
        _handles->render(_handles->device, samples.data(), frames);
    return samples;
}

} // namespace fortsack

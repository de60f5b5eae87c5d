#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>

namespace fortsack {

class AnimationClip;
class Animator;

/// One clip played on an animator outside its states, until it ends by itself or is stopped. A routine
/// waits for it with `co_await clip->WaitForEnd()`.
class PlayingClip : public Object {
public:
    /// Starts the clip at once. Use `AnimatorExtensions::PlayClipSimple`.
    PlayingClip(Animator& animator, std::shared_ptr<AnimationClip> clip);
    /// Stops a clip that still plays.
    ~PlayingClip() override;
    PlayingClip(const PlayingClip&) = delete;
    PlayingClip& operator=(const PlayingClip&) = delete;

    /// A looping clip plays until stopped; another until its length has passed. False once stopped.
    bool IsPlaying() const;
    /// Ends the playback early: `OnClipStopped` runs, `OnClipEnded` never does. Nothing once finished.
    void Stop();
    bool IsFinished() const { return _finished; }
    /// Resumes a routine in the frame after the clip has ended or was stopped.
    Wait WaitForEnd() const;

    const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
    Animator* GetAnimator() const { return _animator.Get(); }

    /// Once, when the clip reaches its end by itself.
    Event<> OnClipEnded;
    /// When `Stop` ends the playback early; may be empty.
    std::function<void()> OnClipStopped;

private:
    /// Once a frame until the clip has played through.
    void Poll();
    /// Hands the animator back to its states, if the clip is still the one it plays.
    void Release();

    Ref<Animator> _animator;
    std::shared_ptr<AnimationClip> _clip;
    bool _finished = false;
};

/// Plays a clip set in content on its animator, on request or when it wakes.
class SimpleAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    /// Plays the authored clip.
    std::shared_ptr<PlayingClip> Play();
    /// Stops the clip playing now, if any, and plays this one.
    std::shared_ptr<PlayingClip> Play(std::shared_ptr<AnimationClip> clip);
    bool IsPlayingClip() const { return _playingClip != nullptr; }
    /// The clip started by the last `Play`, until it ends by itself.
    const std::shared_ptr<PlayingClip>& GetPlayingClip() const { return _playingClip; }

private:
    std::shared_ptr<AnimationClip> _animationClip;
    bool _playOnAwake = false;
    Ref<Animator> _animator;
    std::shared_ptr<PlayingClip> _playingClip;
};

/// Clip playback on an animator without authored states.
namespace AnimatorExtensions {

/// Starts the clip and hands back its playback.
std::shared_ptr<PlayingClip> PlayClipSimple(Animator& animator, std::shared_ptr<AnimationClip> clip);
/// A routine that plays the clip and ends once the clip's length has passed, looping or not.
Routine PlayClip(Ref<Animator> animator, std::shared_ptr<AnimationClip> clip);

} // namespace AnimatorExtensions
} // namespace fortsack

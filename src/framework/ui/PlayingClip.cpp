/*
 * Plays clips on an animator in two ways. A `PlayingClip` polls once a frame and reports how it
 * finished, while the `PlayClip` routine simply waits until the clip is over. Both let go of the
 * animator only if it still plays their clip. `SimpleAnimation` keeps one `PlayingClip` at a time.
 */
#include "framework/ui/PlayingClip.h"

#include "engine/animation/Animator.h"
#include "engine/content/Registered.h"
#include "framework/lifecycle/Lifecycle.h"

namespace fortsack {

namespace {

/// Whether the animator still plays this clip outside its states.
bool Plays(const Animator* animator, const AnimationClip* clip) {
    return animator && animator->IsPlayingClip() && animator->CurrentClip() == clip;
}

} // namespace

PlayingClip::PlayingClip(Animator& animator, std::shared_ptr<AnimationClip> clip)
    : _animator(animator), _clip(std::move(clip)) {
    animator.PlayClip(_clip);
    Lifecycle::onUpdate.Add(this, [this] { Poll(); });
}

// Destroying an unfinished playback counts as stopping it, so `OnClipStopped` can run from here.
PlayingClip::~PlayingClip() {
    Stop();
}

bool PlayingClip::IsPlaying() const {
    if (_finished || !_clip)
        return false;
    if (_clip->loop)
        return true;
    return Plays(_animator.Get(), _clip.get()) && _animator->StateTime() < _clip->length;
}

void PlayingClip::Stop() {
    if (_finished)
        return;
    // Set before the callback, so a second `Stop` from inside it does nothing.
    _finished = true;
    Lifecycle::onUpdate.Remove(this);
    Release();
    if (OnClipStopped)
        OnClipStopped();
}

Wait PlayingClip::WaitForEnd() const {
    // The wait doesn't rely on the playback still existing: a null reference ends it as well.
    const Ref<const PlayingClip> self = *this;
    return WaitUntil([self] { return !self || self->IsFinished(); });
}

void PlayingClip::Poll() {
    if (_finished || IsPlaying())
        return;
    _finished = true;
    Lifecycle::onUpdate.Remove(this);
    Release();
    OnClipEnded();
}

void PlayingClip::Release() {
    // If another clip has taken over the animator, that one plays on.
    if (Plays(_animator.Get(), _clip.get()))
        _animator->StopClip();
}

void SimpleAnimation::Describe(Fields& fields) {
    fields("animationClip", _animationClip);
    fields("playOnAwake", _playOnAwake);
    fields.Required("animator", _animator);
}

void SimpleAnimation::Wake() {
    if (_playOnAwake)
        Play(_animationClip);
}

std::shared_ptr<PlayingClip> SimpleAnimation::Play() {
    return Play(_animationClip);
}

std::shared_ptr<PlayingClip> SimpleAnimation::Play(std::shared_ptr<AnimationClip> clip) {
    // The old clip stops even when the new one is null and nothing replaces it.
    if (_playingClip)
        _playingClip->Stop();
    _playingClip = nullptr;
    if (!_animator || !clip)
        return nullptr;
    std::shared_ptr<PlayingClip> playing = AnimatorExtensions::PlayClipSimple(*_animator, std::move(clip));
    _playingClip = playing;
    playing->OnClipEnded.Add(this, [this] { _playingClip = nullptr; });
    return playing;
}

namespace AnimatorExtensions {

// The caller must keep the result, since dropping the last reference stops the clip.
std::shared_ptr<PlayingClip> PlayClipSimple(Animator& animator, std::shared_ptr<AnimationClip> clip) {
    return std::make_shared<PlayingClip>(animator, std::move(clip));
}

// Both parameters are taken by value so that they last across the routine's waits.
Routine PlayClip(Ref<Animator> animator, std::shared_ptr<AnimationClip> clip) {
    if (!animator || !clip)
        co_return;
    animator->PlayClip(clip);
    const AnimationClip* played = clip.get();
    // The wait also ends early if the animator goes away or starts another clip.
    while (Plays(animator.Get(), played) && animator->StateTime() < played->length)
        co_await WaitFrame();
    if (Plays(animator.Get(), played))
        animator->StopClip();
}

} // namespace AnimatorExtensions

template class Registered<SimpleAnimation>;

} // namespace fortsack

/*
 * Implements the handles through which callers steer tweens and build sequences. A handle looks up
 * its core on each call and does nothing when the core is gone; the state itself lives in the
 * core. Calls that steer the run go through Independent, which shuts out killed tweens and those
 * owned by a sequence. Building a sequence moves a tween's core out of the running list and into
 * the sequence, which has to happen before either has begun.
 */
#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

namespace fortsack {
namespace {

// Climbs from a nested tween to the outermost sequence, or returns the tween itself if nothing
// owns it. Null gives null.
const TweenCore* Root(const TweenCore* core) {
    while (core && core->owner)
        core = core->owner;
    return core;
}

} // namespace

Tween::Tween(TweenCore& core) : _core(&core) {}

Sequence::Sequence(TweenCore& core) : Tween(core) {}

TweenCore* Tween::Independent() const {
    TweenCore* core = _core.Get();
    return core && !core->killed && !core->owner ? core : nullptr;
}

bool Tween::IsActive() const {
    const TweenCore* root = Root(_core.Get());
    // The outermost core decides, so a nested tween whose own part is over still counts as active
    // while its sequence runs.
    return root && !root->killed && !root->completed;
}

bool Tween::IsPlaying() const {
    if (!IsActive())
        return false;
    // A pause at any level above holds the tween too, so the whole chain of owners is checked.
    for (const TweenCore* core = _core.Get(); core; core = core->owner)
        if (core->paused)
            return false;
    return true;
}

float Tween::Duration() const {
    const TweenCore* core = _core.Get();
    return core ? core->duration : 0;
}

float Tween::Elapsed() const {
    const TweenCore* core = _core.Get();
    return core ? core->position : 0;
}

Tween& Tween::SetDelay(float seconds) {
    if (TweenCore* core = Independent(); core && !core->begun)
        core->delay = std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* core = _core.Get())
        core->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenCore* core = Independent(); core && !core->begun) {
        // Any negative count becomes -1, and 0 becomes 1: -5 gives -1, 0 gives 1, 3 gives 3.
        core->loops = loops < 0 ? -1 : std::max(loops, 1);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (TweenCore* core = _core.Get())
        core->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    // Keeps an id instead of a pointer, since the target may be destroyed while the tween still
    // exists.
    if (TweenCore* core = _core.Get())
        core->target = ObjectId(target);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    // A tween holds one callback of each kind; setting another replaces the first.
    if (TweenCore* core = _core.Get())
        core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenCore* core = _core.Get())
        core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenCore* core = _core.Get())
        core->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenCore* core = Independent()) {
        // Finish has to run before Kill, while the tween is still alive. It is skipped when the
        // target is lost, as there is nothing left to put at its end.
        if (complete && !core->LostTarget())
            core->Finish();
        core->Kill();
    }
}

void Tween::Complete() {
    Kill(true);
}

void Tween::Pause() {
    if (TweenCore* core = Independent())
        core->paused = true;
}

void Tween::Play() {
    if (TweenCore* core = Independent())
        core->paused = false;
}

void Tween::Restart() {
    // A completed tween can't be revived, even if its core is still there. Rewind differs just in
    // leaving the tween paused.
    if (TweenCore* core = Independent(); core && !core->completed) {
        core->Reset();
        core->paused = false;
    }
}

void Tween::Rewind() {
    if (TweenCore* core = Independent(); core && !core->completed) {
        core->Reset();
        core->paused = true;
    }
}

SequenceCore* Sequence::Editable(const char* operation) const {
    // The cast of a null core gives null, so a dead or nested sequence is refused silently; the
    // warning is for one that has begun.
    auto* core = dynamic_cast<SequenceCore*>(Independent());
    if (core && core->begun) {
        Log::Warning("Sequence.{} after the sequence began does nothing", operation);
        return nullptr;
    }
    return core;
}

namespace {

// Takes a fresh tween out of the system for a sequence; a running, nested or dead one can't be moved.
std::unique_ptr<TweenCore> Take(TweenCore* core, const SequenceCore& sequence) {
    // Null stands for a tween that is dead or already nested. A sequence given to itself is
    // refused too, since it would end up owning itself.
    if (!core || core->begun || core == &sequence) {
        Log::Warning("A sequence can only take a tween that has not begun");
        return nullptr;
    }
    return TweenList::Release(*core);
}

} // namespace

Sequence& Sequence::Append(Tween tween) {
    if (SequenceCore* sequence = Editable("Append"))
        if (auto core = Take(tween.Independent(), *sequence))
            sequence->Place(sequence->Length(), std::move(core));
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    if (SequenceCore* sequence = Editable("Join"))
        if (auto core = Take(tween.Independent(), *sequence))
            sequence->Place(sequence->LastStart(), std::move(core));
    return *this;
}

Sequence& Sequence::Insert(float seconds, Tween tween) {
    if (SequenceCore* sequence = Editable("Insert"))
        if (auto core = Take(tween.Independent(), *sequence))
            sequence->Place(std::max(seconds, 0.f), std::move(core));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* sequence = Editable("AppendInterval"))
        sequence->Extend(std::max(seconds, 0.f));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceCore* sequence = Editable("AppendCallback"))
        sequence->PlaceCallback(sequence->Length(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    if (SequenceCore* sequence = Editable("InsertCallback"))
        sequence->PlaceCallback(std::max(seconds, 0.f), std::move(callback));
    return *this;
}

} // namespace fortsack

/*
 * Builds tweens and keeps those that run on their own in one list, which a frame hook advances
 * once per pass. The factory methods pair a core with its getter and setter and, apart from
 * sequences, send it through one shared step that sets duration and target before listing it.
 * Ending a tween only marks it dead, and a sequence that takes one leaves an empty slot. Slots are
 * erased at the end of a pass, so loops that run callbacks can rely on their indices.
 */
#include "engine/tween/Tweens.h"

#include "engine/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenCore.h"

namespace fortsack {
namespace {

struct TweenSystem {
    /// In the order made. A slot is emptied when a sequence takes its tween, and swept after the pass.
    std::vector<std::unique_ptr<TweenCore>> tweens;
    // Stays true once set, so the engine hooks are added a single time even if the list empties
    // and fills again.
    bool joined = false;
};

TweenSystem& System() {
    static Immortal<TweenSystem> system;
    return *system;
}

void RunTweens() {
    auto& tweens = System().tweens;
    // Tweens made by callbacks during the pass wait for the next frame.
    const std::size_t count = tweens.size();
    // Goes by index because a callback may add a tween, and the growing vector would invalidate
    // iterators. The raw pointer below survives that, since the cores themselves sit on the heap.
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* tween = tweens[i].get();
        if (!tween || tween->killed || tween->paused)
            continue;
        if (tween->LostTarget()) {
            // Its setter and callbacks may well reach into the destroyed target, so none of them runs.
            tween->killed = true;
            continue;
        }
        // Raise already handles exceptions from onUpdate and onComplete; what arrives here comes
        // from elsewhere, such as a getter or setter. One failing tween is killed and the rest of
        // the pass goes on.
        try {
            tween->Advance();
        } catch (const std::exception& error) {
            Faults::Report("tween", error);
            tween->Kill();
        }
        // onComplete has been raised inside Advance by now, so onKill follows it. With three loops
        // of 2 seconds and a delay of 1, this happens at position 7.
        if (tween->completed)
            tween->Kill();
    }
    std::erase_if(tweens, [](const std::unique_ptr<TweenCore>& tween) { return !tween || tween->killed; });
}

// Getters and setters hold the node weakly, so that even a stray call can't reach freed memory.
std::function<Vec3()> Getter(Node& node, const Vec3& (Node::*get)() const) {
    // The lambda returns a copy, not a reference into the node. Begin calls it, so the start value
    // is read when the delay has passed rather than when the tween is made.
    return [ref = Ref<Node>(node), get] { return ((*ref).*get)(); };
}

std::function<void(Vec3)> Setter(Node& node, void (Node::*set)(Vec3)) {
    return [ref = Ref<Node>(node), set](Vec3 value) {
        if (Node* target = ref)
            (target->*set)(value);
    };
}

std::function<Quat()> RotationGetter(Node& node, bool local) {
    // The getter and setter of one tween must be given the same flag, or a start read in one space
    // would be written back in the other.
    return [ref = Ref<Node>(node), local] { return local ? ref->LocalRotation() : ref->Rotation(); };
}

std::function<void(Quat)> RotationSetter(Node& node, bool local) {
    return [ref = Ref<Node>(node), local](Quat value) {
        if (Node* target = ref)
            local ? target->SetLocalRotation(value) : target->SetRotation(value);
    };
}

} // namespace

TweenCore& TweenList::Add(std::unique_ptr<TweenCore> tween) {
    TweenSystem& system = System();
    if (!system.joined) {
        system.joined = true;
        Engine::afterRoutines.Add(RunTweens);
        // Clearing destroys the tweens without raising onKill.
        Engine::quitting.Add([] { System().tweens.clear(); });
    }
    system.tweens.push_back(std::move(tween));
    // The reference outlives later growth of the vector, because only the owning pointers move.
    return *system.tweens.back();
}

// Moving out leaves a null slot instead of erasing it, so a callback may build a sequence in the
// middle of a pass without shifting the tweens still to come. A tween that a sequence already owns
// isn't found.
std::unique_ptr<TweenCore> TweenList::Release(TweenCore& tween) {
    for (auto& slot : System().tweens)
        if (slot.get() == &tween)
            return std::move(slot);
    return nullptr;
}

// A negative duration becomes zero, which makes the tween complete as soon as its delay is over.
// With no target, the tween can't be lost and Kill by object never matches it.
Tween Tweens::Start(std::unique_ptr<TweenCore> core, float duration, const Object* target) {
    core->duration = std::max(duration, 0.f);
    if (target)
        core->target = ObjectId(*target);
    return Tween(TweenList::Add(std::move(core)));
}

template <class T>
Tween Tweens::To(std::function<T()> get, std::function<void(T)> set, std::type_identity_t<T> to,
                 float duration) {
    return Start(std::make_unique<ValueTween<T>>(std::move(get), std::move(set), to), duration, nullptr);
}

// The template body lives in this source file, so a further value type needs its own line here to
// link, and a Mix that accepts it.
template Tween Tweens::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tweens::To<Vec2>(std::function<Vec2()>, std::function<void(Vec2)>, Vec2, float);
template Tween Tweens::To<Vec3>(std::function<Vec3()>, std::function<void(Vec3)>, Vec3, float);
template Tween Tweens::To<Vec4>(std::function<Vec4()>, std::function<void(Vec4)>, Vec4, float);
template Tween Tweens::To<Color>(std::function<Color()>, std::function<void(Color)>, Color, float);

// The wait is the duration of an empty tween and the callback its onComplete. Killing it early
// therefore drops the call, while KillAll with complete makes the call at once.
Tween Tweens::DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
    auto core = std::make_unique<IntervalTween>();
    core->unscaled = unscaled;
    core->onComplete = std::move(callback);
    return Start(std::move(core), seconds, nullptr);
}

// Skips Start because the duration isn't known yet: it begins at zero and grows as steps are
// placed.
Sequence Tweens::NewSequence() {
    return Sequence(TweenList::Add(std::make_unique<SequenceCore>()));
}

Tween Tweens::Move(Node& node, Vec3 position, float duration) {
    auto get = [ref = Ref<Node>(node)] { return ref->Position(); };
    return Start(std::make_unique<ValueTween<Vec3>>(get, Setter(node, &Node::SetPosition), position),
                 duration, &node);
}

Tween Tweens::LocalMove(Node& node, Vec3 position, float duration) {
    return Start(std::make_unique<ValueTween<Vec3>>(Getter(node, &Node::LocalPosition),
                                                    Setter(node, &Node::SetLocalPosition), position),
                 duration, &node);
}

Tween Tweens::Scale(Node& node, Vec3 scale, float duration) {
    void (Node::*set)(Vec3) = &Node::SetLocalScale;
    return Start(
        std::make_unique<ValueTween<Vec3>>(Getter(node, &Node::LocalScale), Setter(node, set), scale),
        duration, &node);
}

Tween Tweens::Rotate(Node& node, const Quat& rotation, float duration) {
    return Start(
        std::make_unique<RotationTween>(RotationGetter(node, false), RotationSetter(node, false), rotation),
        duration, &node);
}

Tween Tweens::LocalRotate(Node& node, const Quat& rotation, float duration) {
    return Start(
        std::make_unique<RotationTween>(RotationGetter(node, true), RotationSetter(node, true), rotation),
        duration, &node);
}

// The angles are scaled before they become a rotation, so 360 degrees gives a full turn, where
// LocalRotate would see equal ends and stand still.
Tween Tweens::LocalRotateBy(Node& node, Vec3 degrees, float duration) {
    return Start(std::make_unique<SpinTween>(RotationGetter(node, true), RotationSetter(node, true), degrees),
                 duration, &node);
}

// With vibrato 10 and elasticity 0.5, eased progress 0.05 shows 0.95 of the punch, and 0.15 shows
// -0.425 of it: the full swing to the other side, halved, then shrunk by 0.85.
Tween Tweens::PunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    void (Node::*set)(Vec3) = &Node::SetLocalScale;
    return Start(std::make_unique<PunchTween>(Getter(node, &Node::LocalScale), Setter(node, set), punch,
                                              vibrato, elasticity),
                 duration, &node);
}

Tween Tweens::PunchPosition(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Start(std::make_unique<PunchTween>(Getter(node, &Node::LocalPosition),
                                              Setter(node, &Node::SetLocalPosition), punch, vibrato,
                                              elasticity),
                 duration, &node);
}

// Half a second at vibrato 10 gives five offsets and a closing zero; fading scales them by 1, 0.8,
// 0.6, 0.4 and 0.2.
Tween Tweens::ShakeScale(Node& node, float duration, Vec3 strength, int vibrato, float randomness,
                         bool fadeOut) {
    void (Node::*set)(Vec3) = &Node::SetLocalScale;
    return Start(std::make_unique<ShakeTween>(Getter(node, &Node::LocalScale), Setter(node, set), strength,
                                              vibrato, randomness, fadeOut),
                 duration, &node);
}

Tween Tweens::ShakePosition(Node& node, float duration, Vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    return Start(std::make_unique<ShakeTween>(Getter(node, &Node::LocalPosition),
                                              Setter(node, &Node::SetLocalPosition), strength, vibrato,
                                              randomness, fadeOut),
                 duration, &node);
}

int Tweens::Kill(const Object& target, bool complete) {
    const ObjectId id(target);
    auto& tweens = System().tweens;
    int killed = 0;
    // Ending a tween may make others, which land beyond the end and are not this call's business.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* tween = tweens[i].get();
        if (!tween || tween->killed || tween->target != id)
            continue;
        // Finish may run callbacks that kill this tween themselves; the Kill below then does
        // nothing, but the tween still counts.
        if (complete && !tween->LostTarget())
            tween->Finish();
        tween->Kill();
        ++killed;
    }
    return killed;
}

bool Tweens::IsTweening(const Object& target) {
    const ObjectId id(target);
    for (const auto& tween : System().tweens)
        if (tween && !tween->killed && tween->target == id)
            return true;
    return false;
}

// Also reaches tweens without a target, such as delayed calls. Tweens that callbacks add meanwhile
// survive.
int Tweens::KillAll(bool complete) {
    auto& tweens = System().tweens;
    int killed = 0;
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* tween = tweens[i].get();
        if (!tween || tween->killed)
            continue;
        if (complete && !tween->LostTarget())
            tween->Finish();
        tween->Kill();
        ++killed;
    }
    return killed;
}

// Paused tweens count, and a sequence counts as one. Those whose target is gone are left out even
// before the next pass drops them.
int Tweens::ActiveCount() {
    int count = 0;
    for (const auto& tween : System().tweens)
        if (tween && !tween->killed && !tween->LostTarget())
            ++count;
    return count;
}

} // namespace fortsack

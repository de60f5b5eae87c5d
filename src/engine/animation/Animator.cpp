/*
 * Steps every live animator once a frame and turns its state machine into values on nodes and
 * components. A step moves the clocks of the current and the fading playback and collects the clip
 * events they pass, writes the pose, takes at most one transition, and runs the events last.
 * Writing the pose samples both playbacks into a shared list of bindings, one for each path and
 * property, and blends them there. A binding is made when a clip is first sampled and remembers
 * the value found then, which stands in for whichever side of a fade doesn't drive it.
 */
#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/content/Registered.h"
#include "engine/core/Faults.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

#include <stdexcept>

namespace fortsack {

template class Registered<Animator>;

/// The live animators, stepped together after the updates in the order they went live.
class Animators {
public:
    static void Add(Animator& animator) {
        List& list = Get();
        // The handler joins the event once, with the first animator, however many follow.
        if (!list.joined) {
            list.joined = true;
            Engine::afterUpdates.Add(Run);
        }
        // An animator listed twice would be stepped twice a frame, at double speed.
        for (const Ref<Animator>& entry : list.live)
            if (entry.Get() == &animator)
                return;
        list.live.emplace_back(animator);
    }

    static void Remove(Animator& animator) {
        // The entry is emptied and not erased, because this may be called from a clip event while
        // Run is walking the list by index. Run drops empty entries when it is done.
        for (Ref<Animator>& entry : Get().live)
            if (entry.Get() == &animator)
                entry = nullptr;
    }

private:
    struct List {
        std::vector<Ref<Animator>> live;
        bool joined = false;
    };

    static List& Get() {
        static Immortal<List> list;
        return *list;
    }

    static void Run() {
        std::vector<Ref<Animator>>& live = Get().live;
        // Animators that go live meanwhile wait for the next frame.
        const std::size_t count = live.size();
        // Goes by index, since an event that enables another animator can grow the vector and move
        // its storage.
        for (std::size_t i = 0; i < count; ++i) {
            Animator* animator = live[i].Get();
            if (!animator || !animator->IsLive())
                continue;
            // Caught for each animator, so that one that throws doesn't stop the rest.
            try {
                animator->Step(animator->unscaledTime ? Time::UnscaledDelta() : Time::Delta());
            } catch (const std::exception& error) {
                Faults::Report("Animator on " + animator->GetNode().Path(), error);
            }
        }
        // An animator that is no longer live leaves the list here; WhenEnabled has to add it
        // again.
        std::erase_if(live, [](const Ref<Animator>& entry) { return !entry.Get() || !entry->IsLive(); });
    }
};

void AnimatorState::Describe(Fields& fields) {
    fields.Required("name", name);
    fields("clip", clip);
    fields("speed", speed);
    fields("speedParameter", speedParameter);
    fields("loop", loop);
}

void AnimatorTransition::Describe(Fields& fields) {
    fields("from", from);
    fields.Required("to", to);
    fields("trigger", trigger);
    fields("bools", bools);
    fields("above", above);
    fields("below", below);
    fields("exitTime", exitTime);
    fields("fade", fade);
}

void Animator::Describe(Fields& fields) {
    fields("states", _states);
    fields("transitions", _transitions);
    fields("defaultState", _defaultState);
    fields("speed", speed);
    fields("unscaledTime", unscaledTime);
}

// The playback code relies on these rules: names are unique, so a name stands for one state, and
// each transition's target exists, so TakeTransitions can turn the found state straight into an
// index.
void Animator::Check() const {
    for (std::size_t i = 0; i < _states.size(); ++i) {
        if (_states[i].name.empty())
            throw std::invalid_argument("a state has no name");
        for (std::size_t j = 0; j < i; ++j)
            if (_states[j].name == _states[i].name)
                throw std::invalid_argument("two states are called \"" + _states[i].name + "\"");
    }
    if (!_defaultState.empty() && !FindState(_defaultState))
        throw std::invalid_argument("there is no default state \"" + _defaultState + "\"");
    for (const AnimatorTransition& transition : _transitions) {
        const std::string name =
            (transition.from.empty() ? "any state" : transition.from) + " to " + transition.to;
        if (!transition.from.empty() && !FindState(transition.from))
            throw std::invalid_argument("the transition " + name + " leaves no state");
        if (!FindState(transition.to))
            throw std::invalid_argument("the transition " + name + " leads to no state");
        // With nothing to test, Holds would return true in every step and the state would be left
        // at once.
        if (transition.trigger.empty() && transition.bools.empty() && transition.above.empty() &&
            transition.below.empty() && !transition.exitTime)
            throw std::invalid_argument("the transition " + name + " has no condition and no exit time");
        if (transition.fade < 0)
            throw std::invalid_argument("the transition " + name + " has a negative fade");
    }
}

void Animator::WhenEnabled() {
    Animators::Add(*this);
    // Only the triggers are forgotten; bools and floats keep their values. The bindings stay as
    // well, so the rest values are still those from before the first animation.
    _triggers.clear();
    _previous = {};
    _interrupted = {};
    _current = {};
    if (!_states.empty()) {
        // Without a default name, the first state in the list starts.
        const AnimatorState* state = _defaultState.empty() ? nullptr : FindState(_defaultState);
        _current = Start(state ? static_cast<int>(state - _states.data()) : 0, 0);
    }
    // Shows the starting pose at once, without waiting for the first step.
    WritePose();
}

void Animator::WhenDisabled() {
    Animators::Remove(*this);
}

// Parameters

void Animator::SetTrigger(std::string_view name) {
    // Setting a trigger twice before it is used counts once. It waits until a transition takes it,
    // it is reset, or the animator is enabled again.
    if (std::find(_triggers.begin(), _triggers.end(), name) == _triggers.end())
        _triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(_triggers, name);
}

void Animator::SetBool(std::string_view name, bool value) {
    // Looking up first avoids building a string for a name that is already known; the map's
    // transparent comparison takes the view as it is.
    if (const auto found = _bools.find(name); found != _bools.end())
        found->second = value;
    else
        _bools.emplace(name, value);
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = _bools.find(name);
    return found != _bools.end() && found->second;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto found = _floats.find(name); found != _floats.end())
        found->second = value;
    else
        _floats.emplace(name, value);
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? 0 : found->second;
}

// Playback

const AnimatorState* Animator::FindState(std::string_view name) const {
    // Callers subtract the start of the list from the returned pointer to get the state's index.
    for (const AnimatorState& state : _states)
        if (state.name == name)
            return &state;
    return nullptr;
}

bool Animator::HasState(std::string_view state) const {
    return FindState(state) != nullptr;
}

bool Animator::IsInState(std::string_view state) const {
    // During a fade the state being entered is already the current one.
    return _current.active && _current.state >= 0 && _states[_current.state].name == state;
}

const std::string& Animator::CurrentState() const {
    // The method returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return _current.active && _current.state >= 0 ? _states[_current.state].name : none;
}

float Animator::NormalizedTime() const {
    return _current.active ? _current.time / Length(_current) : 0;
}

Animator::Playing Animator::Start(int state, float normalizedTime) const {
    Playing playing;
    playing.active = true;
    playing.state = state;
    playing.clip = _states[state].clip;
    // The state's own flag wins, then the clip's; a state with neither doesn't loop.
    playing.loop = _states[state].loop.value_or(playing.clip && playing.clip->loop);
    // Needs the clip to be set already, as Length reads it. Starting at 0.5 in a clip of 4 seconds
    // gives 2 seconds; a negative start counts as 0.
    playing.time = std::max(normalizedTime, 0.f) * Length(playing);
    // Events before the starting point are skipped, but one exactly on it still runs, because the
    // playback is fresh.
    playing.eventsDone = playing.time;
    return playing;
}

float Animator::Length(const Playing& playing) const {
    return playing.clip ? playing.clip->length : 1;
}

float Animator::Rate(const Playing& playing) const {
    // The factors multiply: an animator at 2, a state at 0.5 and a parameter at 3 give a rate of
    // 3. A named parameter that was never set reads as 0 and holds the state still. A clip played
    // directly has only the animator's speed.
    float rate = speed;
    if (playing.state >= 0) {
        const AnimatorState& state = _states[playing.state];
        rate *= state.speed;
        if (!state.speedParameter.empty())
            rate *= GetFloat(state.speedParameter);
    }
    return rate;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorState* found = FindState(state);
    if (!found) {
        Log::Error("{} has no animator state \"{}\"", GetNode().Path(), state);
        return;
    }
    // Cuts off a running fade and forgets any interrupted state. With nothing fading out, values
    // that only the old state drove stay as they were last written.
    _previous = {};
    _interrupted = {};
    _current = Start(static_cast<int>(found - _states.data()), normalizedTime);
    WritePose();
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const AnimatorState* found = FindState(state);
    if (!found) {
        Log::Error("{} has no animator state \"{}\"", GetNode().Path(), state);
        return;
    }
    Enter(static_cast<int>(found - _states.data()), seconds);
    WritePose();
}

void Animator::PlayClip(std::shared_ptr<AnimationClip> clip, float fade) {
    if (!clip)
        return;
    // A fade already under way is dropped: only two playbacks are blended, so the one being left
    // becomes the previous one.
    if (fade > 0 && _current.active) {
        _previous = _current;
        _fade = fade;
        _faded = 0;
    } else {
        _previous = {};
    }
    // Only a state is remembered, never a direct clip. When one clip is played after another,
    // StopClip still goes back to the state before the first.
    if (_current.state >= 0)
        _interrupted = _current;
    _current = {};
    _current.active = true;
    // Read before the next line moves the pointer away.
    _current.loop = clip->loop;
    _current.clip = std::move(clip);
    WritePose();
}

void Animator::StopClip() {
    if (!IsPlayingClip())
        return;
    _previous = {};
    // The state resumes with its time and its record of events, so those that already ran don't
    // run again. If no state was interrupted, nothing is playing afterwards.
    _current = std::exchange(_interrupted, {});
    WritePose();
}

void Animator::Advance(float seconds) {
    Step(seconds);
}

// Changes the playback but not the pose, so callers write the pose afterwards. The old playback is
// copied with its time and keeps moving while it fades.
void Animator::Enter(int state, float fade) {
    if (fade > 0 && _current.active) {
        _previous = _current;
        _fade = fade;
        _faded = 0;
    } else {
        _previous = {};
    }
    _interrupted = {};
    _current = Start(state, 0);
}

// Stepping

void Animator::Step(float delta) {
    delta = std::max(delta, 0.f);
    // The clips stay alive until their events have run, whatever the events do to the animator.
    const std::shared_ptr<AnimationClip> currentClip = _current.clip;
    const std::shared_ptr<AnimationClip> previousClip = _previous.clip;
    // These point into the events of the clips held above. The fading playback moves first, so its
    // events run before those of the current one.
    std::vector<const ClipEvent*> due;
    if (_previous.active) {
        Move(_previous, delta * Rate(_previous), due);
        // The fade counts plain seconds, not the playback's rate: a fade of 0.5 lasts 0.5 seconds
        // even when the animator runs at double speed.
        _faded += delta;
    }
    if (_current.active)
        Move(_current, delta * Rate(_current), due);

    // The pose is written before a transition, so that a state always shows its last step; a fade that ends
    // here writes its full weight once, which puts back what only the old state drove.
    WritePose();
    if (_previous.active && _faded >= _fade)
        _previous = {};
    // Only one transition is taken in a step, and the new state starts at 0 without the rest of
    // the delta.
    if (TakeTransitions())
        WritePose();
    // Events come last, so one that calls Play or sets a trigger acts on a finished step. Such a
    // trigger is looked at in the next step.
    RunEvents(due);
}

void Animator::Move(Playing& playing, float seconds, std::vector<const ClipEvent*>& due) {
    const float from = playing.eventsDone;
    // Time never runs backwards: a negative rate holds the clip where it is.
    playing.time += std::max(seconds, 0.f);
    const bool fresh = std::exchange(playing.fresh, false);
    if (!playing.clip || playing.clip->events.empty()) {
        playing.eventsDone = playing.time;
        return;
    }

    // Events run in (from, to], and at `from` too on the first step, each once in each pass that reaches
    // it. An event at the very end of a looping clip and one at its start both run at the wrap.
    const float length = playing.clip->length;
    const float to = playing.loop ? playing.time : std::min(playing.time, length);
    // A clip that doesn't loop can start past its end, where "to" is less than "from"; the larger
    // value is kept so that the record never goes back.
    playing.eventsDone = std::max(from, to);
    if (to < from || (to == from && !fresh))
        return;
    // A clip that doesn't loop has one pass; a huge step through a looping one runs a bounded number.
    constexpr int MaxPasses = 1000;
    // For example, with a length of 2, going from 1.5 to 4.5 covers passes 0 to 2. An event at 1
    // falls at 1, 3 and 5, and only 3 is in range; an event at 0 runs at 2 and at 4.
    const int first = playing.loop ? static_cast<int>(std::floor(from / length)) : 0;
    const int last =
        playing.loop ? std::min(static_cast<int>(std::floor(to / length)), first + MaxPasses) : 0;
    for (int pass = first; pass <= last; ++pass)
        for (const ClipEvent& event : playing.clip->events) {
            const float at = static_cast<float>(pass) * length + event.time;
            if ((at > from || (fresh && at >= from)) && at <= to)
                due.push_back(&event);
        }
}

// A condition left empty counts as met. The float bounds are strict, so a value equal to its bound
// fails both above and below. Nothing is consumed here; a trigger is used up only when its
// transition is taken.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (!transition.trigger.empty() &&
        std::find(_triggers.begin(), _triggers.end(), transition.trigger) == _triggers.end())
        return false;
    for (const auto& [name, value] : transition.bools)
        if (GetBool(name) != value)
            return false;
    for (const auto& [name, value] : transition.above)
        if (!(GetFloat(name) > value))
            return false;
    for (const auto& [name, value] : transition.below)
        if (!(GetFloat(name) < value))
            return false;
    // The normalised time keeps growing over the passes: an exit time of 1.5 on a clip of 2
    // seconds is met from 3 seconds on and stays met.
    return !transition.exitTime || NormalizedTime() >= *transition.exitTime;
}

bool Animator::TakeTransitions() {
    if (!_current.active || _current.state < 0)
        return false;
    const std::string& current = _states[_current.state].name;
    // The authored order is the priority: the first transition that holds wins.
    for (const AnimatorTransition& transition : _transitions) {
        if (!transition.from.empty() && transition.from != current)
            continue;
        // From any state, only a trigger restarts the state that is already playing.
        if (transition.from.empty() && transition.to == current && transition.trigger.empty())
            continue;
        if (!Holds(transition))
            continue;
        if (!transition.trigger.empty())
            ResetTrigger(transition.trigger);
        Enter(static_cast<int>(FindState(transition.to) - _states.data()), transition.fade);
        return true;
    }
    return false;
}

void Animator::RunEvents(const std::vector<const ClipEvent*>& due) {
    for (const ClipEvent* event : due) {
        // Caught for each event, so that the later ones still run.
        try {
            event->call.Run(GetNode());
        } catch (const std::exception& error) {
            Faults::Report("clip event on " + GetNode().Path(), error);
        }
    }
}

// The pose

namespace {

// The way from one angle to another, from -180 to 180 degrees.
float AngleBetween(float from, float to) {
    // Going from 10 to 350 gives 340 + 180 = 520, which wraps to 160, and less 180 that is -20:
    // the short way round.
    return Wrap(to - from + 180, 360) - 180;
}

} // namespace

void Animator::Sample(const Playing& playing, bool current) {
    if (!playing.active || !playing.clip)
        return;
    const float length = playing.clip->length;
    const float time = playing.loop ? Wrap(playing.time, length) : std::min(playing.time, length);
    // Entry i belongs to curve i of the clip. This call can add bindings and move their storage,
    // so references to them are taken only afterwards.
    const std::vector<int>& bindings = BindingsOf(playing.clip);
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i] < 0)
            continue;
        Binding& binding = _bindings[bindings[i]];
        const Vec4 value = playing.clip->curves[i].Sample(time);
        if (current) {
            binding.current = value;
            binding.inCurrent = true;
        } else {
            binding.previous = value;
            binding.inPrevious = true;
        }
    }
}

void Animator::WritePose() {
    for (Binding& binding : _bindings)
        binding.inCurrent = binding.inPrevious = false;
    for (RotationGroup& group : _rotations) {
        group.angles = group.rest;
        group.driven = false;
    }
    Sample(_current, true);
    Sample(_previous, false);

    // With 0.1 of a 0.4 second fade gone the weight is 0.25; without a fade the current playback
    // counts in full.
    const float weight = _previous.active && _fade > 0 ? Clamp01(_faded / _fade) : 1;
    for (Binding& binding : _bindings) {
        if (!binding.inCurrent && !binding.inPrevious)
            continue;
        // A side that doesn't drive the value counts as its rest value. If only the old state
        // drives it, at 10 with a rest of 2, a weight of 0.25 gives 8, and the end of the fade
        // gives 2.
        const Vec4 to = binding.inCurrent ? binding.current : binding.rest;
        Vec4 value = to;
        if (_previous.active) {
            const Vec4 from = binding.inPrevious ? binding.previous : binding.rest;
            value = binding.target == AnimatedProperty::Rotation
                        ? Vec4(from.x + AngleBetween(from.x, to.x) * weight, 0, 0, 0)
                        : Mix(from, to, weight);
        }
        Write(binding, value);
    }
    // A node's rotation is set once, after its axes have been gathered, because the three angles
    // make one rotation. Nodes that neither playback turns are left alone.
    for (RotationGroup& group : _rotations)
        if (group.driven)
            if (Node* node = group.node.Get())
                node->SetLocalRotation(Euler(group.angles));
}

void Animator::Write(Binding& binding, Vec4 value) {
    // Empty for a curve that found nothing to drive, as well as for a node that is gone.
    Node* node = binding.node.Get();
    if (!node)
        return;
    switch (binding.target) {
    case AnimatedProperty::Position: {
        // Only one axis is replaced, so the others keep what other curves or code gave them.
        Vec3 position = node->LocalPosition();
        position[binding.axis] = value.x;
        node->SetLocalPosition(position);
        break;
    }
    case AnimatedProperty::Scale: {
        Vec3 scale = node->LocalScale();
        scale[binding.axis] = value.x;
        node->SetLocalScale(scale);
        break;
    }
    case AnimatedProperty::Rotation: {
        // Only stored here; WritePose applies the group when all bindings are done.
        RotationGroup& group = _rotations[binding.rotation];
        group.angles[binding.axis] = value.x;
        group.driven = true;
        break;
    }
    case AnimatedProperty::Active:
        // A blended value switches at one half, and the node is told only when its state really
        // changes.
        if (node->IsActive() != (value.x >= 0.5f))
            node->SetActive(value.x >= 0.5f);
        break;
    case AnimatedProperty::ComponentFloat:
        // The number and colour pointers lead into this component, so it has to be there before
        // they are followed.
        if (binding.component.Get())
            *binding.number = value.x;
        break;
    case AnimatedProperty::ComponentColor:
        if (binding.component.Get())
            *binding.color = Color{value.x, value.y, value.z, value.w};
        break;
    }
}

const std::vector<int>& Animator::BindingsOf(const std::shared_ptr<AnimationClip>& clip) {
    // Clips are told apart by identity. The list shares ownership, so a clip once sampled stays in
    // memory as long as this animator keeps the entry.
    for (const auto& [known, bindings] : _clipBindings)
        if (known == clip)
            return bindings;
    std::vector<int> bindings;
    for (const AnimationCurve& curve : clip->curves)
        bindings.push_back(Bind(curve));
    _clipBindings.emplace_back(clip, std::move(bindings));
    // The reference holds only until another clip is added, as the vector may then move its
    // entries.
    return _clipBindings.back().second;
}

int Animator::Bind(const AnimationCurve& curve) {
    // Clips that drive the same value share one binding. That lets WritePose blend them, and keeps
    // a later clip from taking an already animated value for the rest value.
    for (std::size_t i = 0; i < _bindings.size(); ++i)
        if (_bindings[i].path == curve.path && _bindings[i].property == curve.property)
            return static_cast<int>(i);

    Binding binding;
    binding.path = curve.path;
    binding.property = curve.property;
    binding.target = curve.target;
    binding.axis = curve.axis;
    Node* node = GetNode().FindChild(curve.path);
    // A curve that finds nothing keeps a binding without a node, so that it is reported only once.
    const auto missing = [&](const std::string& what) {
        Log::Warning("{}: a clip animates {}, which isn't there", GetNode().Path(), what);
        _bindings.push_back(std::move(binding));
        return static_cast<int>(_bindings.size()) - 1;
    };
    if (!node)
        return missing("the node \"" + curve.path + "\"");

    switch (curve.target) {
    case AnimatedProperty::Position: binding.rest.x = node->LocalPosition()[curve.axis]; break;
    case AnimatedProperty::Scale: binding.rest.x = node->LocalScale()[curve.axis]; break;
    case AnimatedProperty::Active: binding.rest.x = node->IsActive() ? 1.f : 0.f; break;
    case AnimatedProperty::Rotation: {
        // The rest angles are read once for each node and shared by its axes. Reading them back
        // from an animated rotation could give other angles, since different Euler angles can
        // describe the same rotation.
        auto group = std::find_if(_rotations.begin(), _rotations.end(),
                                  [&](const RotationGroup& g) { return g.node.Get() == node; });
        if (group == _rotations.end()) {
            _rotations.push_back({node, EulerAngles(node->LocalRotation())});
            group = _rotations.end() - 1;
        }
        binding.rotation = static_cast<int>(group - _rotations.begin());
        binding.rest.x = group->rest[curve.axis];
        break;
    }
    case AnimatedProperty::ComponentFloat:
    case AnimatedProperty::ComponentColor: {
        Component* component = nullptr;
        // The class name must match exactly, and the first such component is taken.
        for (const auto& candidate : node->Components())
            if (candidate->Type().name == curve.componentClass) {
                component = candidate.get();
                break;
            }
        if (!component)
            return missing("a " + curve.componentClass + " on \"" + node->Path() + "\"");
        // The component's own description serves to find the field by name, and the binding keeps
        // the field's address.
        Fields fields;
        component->Describe(fields);
        if (float* number = fields.Find<float>(curve.componentField)) {
            binding.number = number;
            binding.rest.x = *number;
        } else if (Color* color = fields.Find<Color>(curve.componentField)) {
            // Changes the binding and not the curve, which is part of a clip that other animators
            // may share.
            binding.target = AnimatedProperty::ComponentColor;
            binding.color = color;
            binding.rest = Vec4(color->r, color->g, color->b, color->a);
        } else {
            return missing("\"" + curve.property + "\", a field that is no number or colour");
        }
        binding.component = component;
        break;
    }
    }
    // Set last, so a binding whose lookup failed above has no node and Write passes over it.
    binding.node = node;
    _bindings.push_back(std::move(binding));
    return static_cast<int>(_bindings.size()) - 1;
}

} // namespace fortsack

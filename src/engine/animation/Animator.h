#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fortsack {

/// A state of an `Animator`: a clip played at a speed. A state without a clip lasts a second and moves
/// nothing.
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    /// Multiplies the speed by this float parameter, when named.
    std::string speedParameter;
    /// Overrides the clip's own loop flag.
    std::optional<bool> loop;

    void Describe(Fields& fields);
};

/// A way from one state to another. It is taken when every condition it has holds; it must have a trigger,
/// a condition or an exit time.
struct AnimatorTransition {
    /// The state it leaves; empty for any state.
    std::string from;
    std::string to;
    /// A trigger that the transition consumes.
    std::string trigger;
    /// Bool parameters and the values they must have.
    std::map<std::string, bool> bools;
    /// Float parameters that must lie above, or below, a value.
    std::map<std::string, float> above;
    std::map<std::string, float> below;
    /// The normalised time of the state that must have passed: 1 is the end of its first pass.
    std::optional<float> exitTime;
    /// Seconds over which the new state takes over from the old.
    float fade = 0;

    void Describe(Fields& fields);
};

/// Plays clips on its node and the nodes below it, through a small state machine authored in content:
///
///     "Animator": {
///       "states": [{"name": "Idle", "clip": "Animations/Chest/Idle"}, {"name": "Open", "clip":
///       "Animations/Chest/Open"}], "transitions": [{"from": "Idle", "to": "Open", "trigger": "Open", "fade":
///       0.1}]
///     }
///
/// Animators advance once a frame, after the updates and before routines, on game time unless set to
/// unscaled time. In each step the state's time moves, its clip events run (each once per pass), one
/// transition may be taken, and the pose is written. A value that the playing clips don't animate is left
/// alone; one that only the state being faded out animates goes back to where it was before animation
/// touched it. Going inactive and active again restarts the default state and clears the triggers.
class Animator : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    // Parameters. Unknown names read as false or 0.

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

    // Playback

    /// Jumps to a state at a normalised time and writes its pose at once. An unknown state is an error in
    /// the log, and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    /// Fades into a state from its start over some seconds.
    void CrossFade(std::string_view state, float seconds);
    /// Plays a clip outside the state machine, which takes no transitions until it is stopped or a state is
    /// played again.
    void PlayClip(std::shared_ptr<AnimationClip> clip, float fade = 0);
    /// Ends a clip played directly, going back to the state it interrupted as it stood.
    void StopClip();
    bool IsPlayingClip() const { return _current.active && _current.state < 0; }
    /// Moves the animation on by some seconds at once, as a frame would, and writes the pose.
    void Advance(float seconds);

    bool HasState(std::string_view state) const;
    bool IsInState(std::string_view state) const;
    /// Empty while a clip plays outside the state machine.
    const std::string& CurrentState() const;
    /// The clip of the current state or the one played directly; null for none.
    const AnimationClip* CurrentClip() const { return _current.clip.get(); }
    /// Seconds since the current state began, at its speed.
    float StateTime() const { return _current.time; }
    /// The current state's time in passes of its clip: 1 at the end of the first, and still growing after
    /// a clip that doesn't loop has ended.
    float NormalizedTime() const;
    /// Whether a fade between two states is under way.
    bool IsInTransition() const { return _previous.active; }

    /// Multiplies the speed of every state.
    float speed = 1;
    bool unscaledTime = false;

private:
    friend class Animators;

    struct Playing {
        bool active = false;
        /// Into `_states`; -1 for a clip played directly.
        int state = -1;
        std::shared_ptr<AnimationClip> clip;
        bool loop = false;
        float time = 0;
        /// Events up to this time have run; `fresh` until the first step, so that time 0 counts.
        float eventsDone = 0;
        bool fresh = true;
    };

    /// One value that clips drive, and where it stood before they first did.
    struct Binding {
        std::string path;
        std::string property;
        Ref<Node> node;
        AnimatedProperty target = AnimatedProperty::Position;
        int axis = 0;
        Ref<Component> component;
        float* number = nullptr;
        Color* color = nullptr;
        /// Into `_rotations`, for a rotation axis.
        int rotation = -1;
        Vec4 rest{0};
        // While the pose is written: the values of the current and the fading state, where they drive it.
        Vec4 current{0};
        Vec4 previous{0};
        bool inCurrent = false;
        bool inPrevious = false;
    };

    /// The Euler angles of one node, which its rotation curves write together.
    struct RotationGroup {
        Ref<Node> node;
        Vec3 rest{0};
        Vec3 angles{0};
        bool driven = false;
    };

    const AnimatorState* FindState(std::string_view name) const;
    Playing Start(int state, float normalizedTime) const;
    float Length(const Playing& playing) const;
    float Rate(const Playing& playing) const;

    /// One frame's work, with the delta on the animator's own clock.
    void Step(float delta);
    void Move(Playing& playing, float seconds, std::vector<const ClipEvent*>& due);
    bool Holds(const AnimatorTransition& transition) const;
    /// Takes the first transition that holds, if any.
    bool TakeTransitions();
    void Enter(int state, float fade);
    void WritePose();
    void RunEvents(const std::vector<const ClipEvent*>& due);

    const std::vector<int>& BindingsOf(const std::shared_ptr<AnimationClip>& clip);
    int Bind(const AnimationCurve& curve);
    void Sample(const Playing& playing, bool current);
    void Write(Binding& binding, Vec4 value);

    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::string _defaultState;

    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, bool, std::less<>> _bools;
    std::vector<std::string> _triggers;

    Playing _current;
    Playing _previous;
    /// The state that a clip played directly interrupted.
    Playing _interrupted;
    float _fade = 0;
    float _faded = 0;

    std::vector<Binding> _bindings;
    std::vector<RotationGroup> _rotations;
    /// For each clip seen, the binding of each of its curves; -1 for a curve that found nothing to drive.
    std::vector<std::pair<std::shared_ptr<AnimationClip>, std::vector<int>>> _clipBindings;
};

} // namespace fortsack

#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A state machine with a history: a transition to a fixed target pushes the state it leaves, and a
// transition back pops it. States are told apart by identity.

namespace fortsack {

class IState {
public:
    virtual ~IState() = default;
    virtual void OnEntry() = 0;
    virtual void OnExit() = 0;
    virtual void OnTick() = 0;
};

/// The history of states left.
class IStateStack {
public:
    virtual ~IStateStack() = default;
    virtual int Count() const = 0;
    /// Throws `std::logic_error` when empty.
    virtual IState& Peek() const = 0;
    /// Throws `std::logic_error` when empty.
    virtual IState& Pop() = 0;
    virtual void Push(IState& state) = 0;
    virtual void Clear() = 0;
};

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual bool IsValid() const = 0;
    /// False for a transition back to the previous state.
    virtual bool TryGetTarget(IState*& target) const = 0;
};

class ITransitionFunction {
public:
    virtual ~ITransitionFunction() = default;
    /// The source's transitions in the order declared, or false when it has none.
    virtual bool TryGetTransitions(const IState& source,
                                   const std::vector<const ITransition*>*& transitions) const = 0;
};

using Guard = std::function<bool()>;

/// A transition, valid while all its guards hold; an empty guard always holds.
class Transition final : public ITransition {
public:
    static constexpr std::string_view DEFAULT_NAME = "Empty description";

    /// To a fixed target.
    Transition(std::string name, IState& target, std::vector<Guard> conditions);
    Transition(IState& target, std::vector<Guard> conditions)
        : Transition(std::string(DEFAULT_NAME), target, std::move(conditions)) {}
    /// Back to the previous state.
    Transition(std::string name, std::vector<Guard> conditions);
    explicit Transition(std::vector<Guard> conditions)
        : Transition(std::string(DEFAULT_NAME), std::move(conditions)) {}

    bool IsValid() const override;
    bool TryGetTarget(IState*& target) const override;
    const std::string& Name() const { return _conditionDescrip; }

private:
    std::string _conditionDescrip;
    bool _hasTarget;
    IState* _target = nullptr;
    std::vector<Guard> _conditions;
};

class TransitionTable;

/// Transitions shared by a set of sources: those given, or every state of the finished table but some.
class TransitionCollection {
public:
    TransitionCollection& To(IState& target, Guard guard, std::vector<Guard> guards = {}) {
        return To(std::string(Transition::DEFAULT_NAME), target, std::move(guard), std::move(guards));
    }
    TransitionCollection& To(std::string name, IState& target, Guard guard, std::vector<Guard> guards = {});
    TransitionCollection& ToPrevious(Guard guard, std::vector<Guard> guards = {}) {
        return ToPrevious(std::string(Transition::DEFAULT_NAME), std::move(guard), std::move(guards));
    }
    TransitionCollection& ToPrevious(std::string name, Guard guard, std::vector<Guard> guards = {});

    /// Its sources, exclusions and targets; none while it has no transition.
    std::vector<IState*> States() const;

    /// Made by `TransitionTable::Builder`.
    TransitionCollection(std::vector<IState*> sources, std::vector<IState*> exclude, bool fromAny);

private:
    friend class TransitionTable;

    std::vector<std::unique_ptr<ITransition>> _transitions;
    std::vector<IState*> _targets;
    std::vector<IState*> _exclude;
    std::vector<IState*> _sources;
    bool _fromAny;
};

/// Each state's transitions, in the order their collections were made and then as declared.
class TransitionTable final : public ITransitionFunction {
public:
    class Builder {
    public:
        TransitionCollection& From(std::vector<IState*> sources);
        TransitionCollection& FromAny(std::vector<IState*> except);
        std::unique_ptr<TransitionTable> Build();

    private:
        std::vector<std::unique_ptr<TransitionCollection>> _collections;
        std::vector<IState*> _allStates;
    };

    bool TryGetTransitions(const IState& source,
                           const std::vector<const ITransition*>*& transitions) const override;

private:
    std::vector<std::unique_ptr<TransitionCollection>> _owned;
    std::vector<std::pair<const IState*, std::vector<const ITransition*>>> _transitions;
};

class Automaton {
public:
    /// Throws `std::invalid_argument` for a missing part. Starts in the initial state without entering it.
    Automaton(IState* initialState, std::unique_ptr<ITransitionFunction> transitionFunction,
              std::unique_ptr<IStateStack> stack);

    /// Back to the initial state with an empty history; no state is told.
    void Reset();
    /// Takes at most one valid transition, then ticks the current state.
    void Tick();
    /// The top of the history, which stays there.
    bool TryGetPreviousState(IState*& state) const;

    IState& InitialState() const { return *_initialState; }
    IState& CurrentState() const { return *_currentState; }

    Event<> onTransitioning;
    Event<> onTransitioned;

private:
    void Take(IState& next);

    IState* _initialState;
    IState* _currentState;
    std::unique_ptr<ITransitionFunction> _table;
    std::unique_ptr<IStateStack> _stack;
};

class AutomatonBuilder {
public:
    TransitionCollection& From(IState& source, std::vector<IState*> furtherSources = {});
    TransitionCollection& FromAny(std::vector<IState*> except = {}) {
        return _tableBuilder.FromAny(std::move(except));
    }

    /// With a history without limit.
    Automaton Build(IState& initialState);
    /// With a history that forgets its oldest entries beyond the capacity.
    Automaton Build(IState& initialState, int stackCapacity);

private:
    TransitionTable::Builder _tableBuilder;
};

class UnlimitedStack final : public IStateStack {
public:
    int Count() const override { return static_cast<int>(_states.size()); }
    IState& Peek() const override;
    IState& Pop() override;
    void Push(IState& state) override { _states.push_back(&state); }
    void Clear() override { _states.clear(); }

private:
    std::vector<IState*> _states;
};

/// A ring of fixed capacity: a push onto a full one overwrites the oldest entry.
class DropOutStack final : public IStateStack {
public:
    /// A negative capacity counts as 0, which keeps nothing.
    explicit DropOutStack(int capacity);

    int Count() const override { return _count; }
    IState& Peek() const override;
    IState& Pop() override;
    void Push(IState& state) override;
    void Clear() override;

private:
    int _count = 0;
    std::vector<IState*> _states;
    int _topIndex = 0;
};

} // namespace fortsack

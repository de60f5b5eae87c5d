/*
 * Runs a state machine whose transitions are guarded and whose history lets a transition lead
 * back. Calls on the builders gather collections of transitions, and `Build` flattens them into
 * one ordered list for each source state. Every `Tick` looks up the current state's list and takes
 * the first transition that can be followed, recording the state it leaves when the target is
 * fixed. States are held as plain pointers and never deleted here, so they must outlive the table
 * and the automaton. The two stacks differ only in whether the history is bounded.
 */
#include "commons/automaton/Automaton.h"

#include <algorithm>

namespace fortsack {

namespace {

bool Contains(const std::vector<IState*>& states, const IState* state) {
    return std::find(states.begin(), states.end(), state) != states.end();
}

void AddUnique(std::vector<IState*>& states, IState* state) {
    if (!Contains(states, state))
        states.push_back(state);
}

// Puts the required guard ahead of the further ones, so it is asked first and can spare the others
// from running.
std::vector<Guard> Conditions(Guard guard, std::vector<Guard> guards) {
    guards.insert(guards.begin(), std::move(guard));
    return guards;
}

} // namespace

Transition::Transition(std::string name, IState& target, std::vector<Guard> conditions)
    : _conditionDescrip(std::move(name)), _hasTarget(true), _target(&target),
      _conditions(std::move(conditions)) {}

Transition::Transition(std::string name, std::vector<Guard> conditions)
    : _conditionDescrip(std::move(name)), _hasTarget(false), _conditions(std::move(conditions)) {}

bool Transition::IsValid() const {
    // Guards run in order and stop at the first that fails, so a later guard may rely on an
    // earlier one. An empty guard is skipped because calling an empty `std::function` throws; with
    // no guards at all the transition is valid.
    for (const Guard& condition : _conditions)
        if (condition && !condition())
            return false;
    return true;
}

bool Transition::TryGetTarget(IState*& target) const {
    // Written even when the result is false, in which case it is null, so callers must test the
    // result before using the target.
    target = _target;
    return _hasTarget;
}

TransitionCollection::TransitionCollection(std::vector<IState*> sources, std::vector<IState*> exclude,
                                           bool fromAny)
    : _exclude(std::move(exclude)), _sources(std::move(sources)), _fromAny(fromAny) {}

TransitionCollection& TransitionCollection::To(std::string name, IState& target, Guard guard,
                                               std::vector<Guard> guards) {
    _transitions.push_back(std::make_unique<Transition>(std::move(name), target,
                                                        Conditions(std::move(guard), std::move(guards))));
    AddUnique(_targets, &target);
    return *this;
}

TransitionCollection& TransitionCollection::ToPrevious(std::string name, Guard guard,
                                                       std::vector<Guard> guards) {
    _transitions.push_back(
        std::make_unique<Transition>(std::move(name), Conditions(std::move(guard), std::move(guards))));
    return *this;
}

std::vector<IState*> TransitionCollection::States() const {
    std::vector<IState*> states;
    // Sources of a collection without transitions therefore don't become known to the table
    // through it.
    if (_transitions.empty())
        return states;
    if (!_fromAny)
        for (IState* state : _sources)
            AddUnique(states, state);
    // Exclusions count as states too: one that is left out here may still be covered by another
    // collection made with `FromAny`.
    for (IState* state : _exclude)
        AddUnique(states, state);
    for (IState* state : _targets)
        AddUnique(states, state);
    return states;
}

TransitionCollection& TransitionTable::Builder::From(std::vector<IState*> sources) {
    if (Contains(sources, nullptr))
        throw std::invalid_argument("A source state is missing");
    // Each collection lives on the heap, so the returned reference stays good when later calls
    // make the vector grow.
    return *_collections.emplace_back(
        std::make_unique<TransitionCollection>(std::move(sources), std::vector<IState*>(), false));
}

TransitionCollection& TransitionTable::Builder::FromAny(std::vector<IState*> except) {
    if (Contains(except, nullptr))
        throw std::invalid_argument("An excluded state is missing");
    return *_collections.emplace_back(
        std::make_unique<TransitionCollection>(std::vector<IState*>(), std::move(except), true));
}

std::unique_ptr<TransitionTable> TransitionTable::Builder::Build() {
    // All collections must be gathered before any list is filled, because `FromAny` may have to
    // cover a state that only a later collection names. A state that no collection names gets no
    // transitions from `FromAny`.
    for (const auto& collection : _collections)
        for (IState* state : collection->States())
            AddUnique(_allStates, state);

    auto table = std::make_unique<TransitionTable>();
    for (const auto& collection : _collections) {
        // A collection from any state covers every state that the table knows.
        const std::vector<IState*>& sources = collection->_fromAny ? _allStates : collection->_sources;
        for (IState* source : sources) {
            if (Contains(collection->_exclude, source))
                continue;
            // A source named by several collections keeps a single list, to which each appends;
            // this is what gives earlier collections priority.
            auto list = std::find_if(table->_transitions.begin(), table->_transitions.end(),
                                     [&](const auto& entry) { return entry.first == source; });
            if (list == table->_transitions.end())
                list = table->_transitions.insert(table->_transitions.end(), {source, {}});
            for (const auto& transition : collection->_transitions)
                list->second.push_back(transition.get());
        }
    }
    // Moving the owners leaves the transitions where they are, so the raw pointers in the lists
    // stay valid for as long as the table lives. The lists are complete by now: a transition added
    // to a collection afterwards would not appear in them.
    table->_owned = std::move(_collections);
    return table;
}

bool TransitionTable::TryGetTransitions(const IState& source,
                                        const std::vector<const ITransition*>*& transitions) const {
    for (const auto& [state, list] : _transitions)
        if (state == &source) {
            // Points into the table itself, so the list must not be used after the table is gone.
            transitions = &list;
            return true;
        }
    transitions = nullptr;
    return false;
}

Automaton::Automaton(IState* initialState, std::unique_ptr<ITransitionFunction> transitionFunction,
                     std::unique_ptr<IStateStack> stack)
    : _initialState(initialState), _currentState(initialState), _table(std::move(transitionFunction)),
      _stack(std::move(stack)) {
    if (!_initialState)
        throw std::invalid_argument("Invalid initialState reference.");
    if (!_table)
        throw std::invalid_argument("Invalid transitionTable reference.");
    if (!_stack)
        throw std::invalid_argument("Invalid stack reference.");
    // Comes after the checks because it uses the stack, and it also empties a stack that was
    // handed over with entries.
    Reset();
}

void Automaton::Reset() {
    _currentState = _initialState;
    _stack->Clear();
}

void Automaton::Tick() {
    const std::vector<const ITransition*>* transitions = nullptr;
    if (_table->TryGetTransitions(*_currentState, transitions)) {
        for (const ITransition* transition : *transitions) {
            // An invalid transition is passed over, so declaration order decides between several
            // valid ones.
            if (!transition->IsValid())
                continue;
            IState* target = nullptr;
            if (transition->TryGetTarget(target)) {
                // Pushed before `Take`, which replaces the current state.
                _stack->Push(*_currentState);
                Take(*target);
                break;
            }
            // A way back with no history is ignored and the search goes on to the next transition.
            // When it is taken, the state being left is not pushed, so repeated returns walk
            // further back: after A, B, C they lead to B and then A.
            if (_stack->Count() > 0) {
                Take(_stack->Pop());
                break;
            }
        }
    }
    // After a transition this is the new state, which gets `OnEntry` and `OnTick` in the same
    // call.
    _currentState->OnTick();
}

// The order is a contract: `OnExit` and `onTransitioning` still see the old state as current,
// while `onTransitioned` and `OnEntry` see the new one.
void Automaton::Take(IState& next) {
    _currentState->OnExit();
    onTransitioning();
    _currentState = &next;
    onTransitioned();
    next.OnEntry();
}

bool Automaton::TryGetPreviousState(IState*& state) const {
    if (_stack->Count() == 0)
        return false;
    state = &_stack->Peek();
    return true;
}

TransitionCollection& AutomatonBuilder::From(IState& source, std::vector<IState*> furtherSources) {
    furtherSources.insert(furtherSources.begin(), &source);
    return _tableBuilder.From(std::move(furtherSources));
}

Automaton AutomatonBuilder::Build(IState& initialState) {
    return Automaton(&initialState, _tableBuilder.Build(), std::make_unique<UnlimitedStack>());
}

Automaton AutomatonBuilder::Build(IState& initialState, int stackCapacity) {
    return Automaton(&initialState, _tableBuilder.Build(), std::make_unique<DropOutStack>(stackCapacity));
}

IState& UnlimitedStack::Peek() const {
    if (_states.empty())
        throw std::logic_error("The history is empty");
    return *_states.back();
}

IState& UnlimitedStack::Pop() {
    // `Peek` throws on an empty history, which keeps `pop_back` from running on an empty vector.
    IState& top = Peek();
    _states.pop_back();
    return top;
}

// The clamp comes before the cast, since a negative number would turn into a huge size.
DropOutStack::DropOutStack(int capacity)
    : _states(static_cast<std::size_t>(std::max(0, capacity)), nullptr) {}

void DropOutStack::Push(IState& state) {
    const int capacity = static_cast<int>(_states.size());
    // Also avoids a remainder by zero below. `Pop` and `Peek` need no such test, as their count
    // stays 0 and they throw first.
    if (capacity == 0)
        return;
    _states[_topIndex] = &state;
    // `_topIndex` is the slot for the next push, one past the newest entry. With capacity 3,
    // pushing A, B, C, D leaves D, B, C in the slots, the index at 1 and the count at 3; pops then
    // give D, C, B.
    _topIndex = (_topIndex + 1) % capacity;
    _count = std::min(_count + 1, capacity);
}

IState& DropOutStack::Pop() {
    if (_count == 0)
        throw std::logic_error("The history is empty");
    const int capacity = static_cast<int>(_states.size());
    // Adding the capacity first keeps the left side from going negative: from index 0 with
    // capacity 3 the result is 2.
    _topIndex = (_topIndex + capacity - 1) % capacity;
    --_count;
    return *_states[_topIndex];
}

IState& DropOutStack::Peek() const {
    if (_count == 0)
        throw std::logic_error("The history is empty");
    const int capacity = static_cast<int>(_states.size());
    return *_states[(_topIndex + capacity - 1) % capacity];
}

void DropOutStack::Clear() {
    // Old pointers stay in the slots, but a count of 0 puts them out of reach until they are
    // overwritten.
    _topIndex = 0;
    _count = 0;
}

} // namespace fortsack

#pragma once

#include <typeinfo>

// One state of a flow: enter, one update per frame while current, exit.
template <class T>
class FlowFSMState {
public:
    virtual ~FlowFSMState() = default;
    virtual void Enter(T entity) = 0;
    virtual void Execute(T entity) = 0;
    virtual void Exit(T entity) = 0;
};

// Drives one owner through states that the caller owns (the machine keeps plain pointers). A change is
// made at once, or requested for the next Update, which then makes it instead of executing.
template <class T>
class FlowFSM {
public:
    using State = FlowFSMState<T>;

    explicit FlowFSM(T entity) : stateEntity(entity) {}

    void SetCurrentState(State* state) { currentState = state; }
    void SetPreviousState(State* state) { previousState = state; }

    void ChangeState(State* state) {
        if (!state) return;
        autoChangeState = nullptr;
        if (state == currentState) {
            state->Exit(stateEntity);
        } else {
            previousState = currentState;
            if (currentState) currentState->Exit(stateEntity);
        }
        currentState = state;
        currentState->Enter(stateEntity);
    }

    // A later request replaces an earlier one.
    void AutoChangeState(State* state) { autoChangeState = state; }
    void RevertToPreviousState() { ChangeState(previousState); }

    void Update() {
        if (autoChangeState) {
            ChangeState(autoChangeState);
            autoChangeState = nullptr;
            return;
        }
        if (currentState) currentState->Execute(stateEntity);
    }

    // Compares the classes of the states, not the objects.
    bool IsInState(const State* state) const {
        if (!currentState || !state) return false;
        return typeid(*currentState) == typeid(*state);
    }

    void Dispose() {
        currentState = nullptr;
        previousState = nullptr;
        autoChangeState = nullptr;
    }

    State* CurrentState() const { return currentState; }
    State* PreviousState() const { return previousState; }
    T StateEntity() const { return stateEntity; }

private:
    T stateEntity;
    State* currentState = nullptr;
    State* previousState = nullptr;
    State* autoChangeState = nullptr;
};

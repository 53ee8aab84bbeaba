/*
 * Gives callers fixed entry points that forward to protected hooks, which derived systems
 * override.
 */
#pragma once

// Base of a system with creation, destruction and per-frame hooks.
class SystemBase {
public:
    // Destruction does not call OnDestroy; the owner has to call Destroy beforehand.
    virtual ~SystemBase() = default;

    void Update(float delta) { OnUpdate(delta); }
    void LateUpdate(float delta) { OnLateUpdate(delta); }
    void FixedUpdate(float delta) { OnFixedUpdate(delta); }
    void Create() { OnCreate(); }
    void Destroy() { OnDestroy(); }

protected:
    virtual void OnUpdate(float delta) = 0;
    virtual void OnCreate() = 0;
    virtual void OnDestroy() = 0;
    // The late and fixed hooks are optional, hence the empty bodies.
    virtual void OnLateUpdate(float) {}
    virtual void OnFixedUpdate(float) {}
};

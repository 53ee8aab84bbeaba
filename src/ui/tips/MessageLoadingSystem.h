#pragma once

#include <cstdint>

#include "foundation/Callback.h"
#include "hashmap/Map.h"

// Drives the request-wait overlay for requests known by their response ids: the overlay shows after
// 0.2 s, the wait gives up after 3 s, and the callback runs once every awaited response has arrived.
class MessageLoadingSystem {
public:
    static constexpr float kShowDelay = 0.2f;
    static constexpr float kTimeOut = 3.0f;

    Map<std::int32_t, bool> ParameterMap;
    Callback<> callback;
    bool isBegin = false;
    float fTiem = 0;
    bool isDelay = false;

    void Initialization() {}
    void UnInitialization() {}

    // A new wait replaces any earlier one.
    void BeginLoading(std::int32_t signID, Callback<> back);
    // Called by the response's handler; an id not awaited changes nothing.
    void EndLoading(std::int32_t parameter);
    void Update(float deltaTime);
};

#pragma once

#include <cstdint>
#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class HeadInfo;

// The head (avatar) system (HeadSystem).
class HeadHook {
public:
    virtual ~HeadHook() = default;
    // Marks the head as not owned.
    virtual void SetUndoActivationHead(std::int32_t headId) = 0;

    // PlayerDataInfo.Head: the head the player shows.
    virtual void SetPlayerHead(std::int32_t /*headId*/) = 0;
    // Marks the record's head as owned (permanent when `limit` is 0) and tells the screens.
    virtual void SetActivationHead(std::shared_ptr<HeadInfo>) = 0;
    // Recolours the head form's items after a head change. The form may be gone (a scene load destroys
    // it): then this writes one warning and does nothing else.
    virtual void RefreshPermanentHead() = 0;
};

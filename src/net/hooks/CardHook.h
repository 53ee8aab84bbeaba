#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResCardGroupInfoMessage;
class ResCardLibInfoMessage;
class ResCopyCardGroupInfoMessage;
class ResCreateCardGroupResultMessage;
class ResSetCardGroupNameResultMessage;

// The card system (CardSystem) and the player's decks and collection.
class CardHook {
public:
    virtual ~CardHook() = default;
    // Rebuilds the deck list from the message.
    virtual void OnCardGroupInfo(std::shared_ptr<ResCardGroupInfoMessage> message) = 0;
    // Refills the owned cards from the message.
    virtual void OnCardLibInfo(std::shared_ptr<ResCardLibInfoMessage> message) = 0;
    // Appends the ids to the new-card marks (moved in).
    virtual void OnNewCards(std::vector<std::int32_t> cardIds) = 0;
    // Every create answer, whatever its result: the deck traffic re-arms its create flag here.
    virtual void OnCreateReplyArrived(std::int32_t result) = 0;
    virtual void OnResCreateCardGroup(std::shared_ptr<ResCreateCardGroupResultMessage> message) = 0;
    virtual void OnResRemoveDeckCallback(std::int64_t groupId) = 0;
    virtual void OnReqCopyDeckCallback(std::shared_ptr<ResCopyCardGroupInfoMessage> message) = 0;

    // A card granted by the server; `newcard` 1 shows it as new. The new-card lists are read before the
    // copy is added to the collection.
    virtual void OnAddCard(std::int32_t /*cardId*/, std::int32_t /*newcard*/) = 0;
    // The answer to a deck rename, whatever its result.
    virtual void OnReqChangeDeckNameCallback(std::shared_ptr<const ResSetCardGroupNameResultMessage>) = 0;
    // A deck save the server accepted.
    virtual void OnReqSaveDeckCallback() = 0;
    // CardSystem.isSaving: false again lets the deck editor send a new save.
    virtual void SetIsSaving(bool) = 0;
};

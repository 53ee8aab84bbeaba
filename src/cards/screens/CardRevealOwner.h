#pragma once

class CardRevealTile;

// The panel a reveal tile belongs to, as the tile asks it: whether the panel's own animation still runs,
// whether a tile is the one to turn next, the next turn, the fifth tile of a pack of five, the last card
// having landed (the pack clears its pending purchase and shows its OK; the reward panel shows its OK) and
// the panel's button once a reward reveal has ended. Each owner sets itself on its tiles
// (CardRevealTile::SetRevealOwner); a tile without one asks the panel it sits in.
class CardRevealOwner {
public:
    virtual ~CardRevealOwner() = default;
    virtual bool IsAnimating() const = 0;
    virtual bool IsNextCard(const CardRevealTile* tile) const = 0;
    virtual void NextCard() = 0;
    virtual CardRevealTile* FifthTile() = 0;
    virtual void OnLastCardLanded() = 0;
    virtual void ShowBtn() = 0;
};

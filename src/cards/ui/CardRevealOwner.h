#pragma once

class NewCardAward;

// The panel a revealed-card tile belongs to, as the tile asks it: whether the panel's own animation still
// runs, whether a tile is the one to turn next, the next turn, the fifth tile of a pack of five, the last
// card having landed, and the panel's button once a reveal has ended. A tile finds it among its parents'
// components.
class CardRevealOwner {
public:
    virtual ~CardRevealOwner() = default;
    virtual bool IsAnimating() const = 0;
    virtual bool IsNextCard(const NewCardAward* tile) const = 0;
    virtual void NextCard() = 0;
    virtual NewCardAward* FifthTile() = 0;
    virtual void OnLastCardLanded() = 0;
    virtual void ShowBtn() = 0;
};

#pragma once

// The card manager of the game's model: it holds nothing and does nothing; the screens own the state.
class CardManager {};

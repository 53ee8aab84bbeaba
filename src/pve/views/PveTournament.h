#pragma once

// The star-sea view (the tournament's PvE view) as the star-sea system reaches it: its live instance, its
// canvas and its back button. The world map's own view fills this in; until then the lobby neighbours'
// existence flag stands for the view and the back button is recorded.
namespace pveview {

class PveTournament {
public:
    // The live view, or none.
    static PveTournament* Instance();

    // The view's canvas is shown.
    bool CanvasShown() const { return canvasShown; }
    // Closes the view.
    void BackBtnOnClick();

    // Stands for the real view's canvas state until it lands.
    static inline bool canvasShown = false;
    static void ResetStatics() { canvasShown = false; }
};

}  // namespace pveview

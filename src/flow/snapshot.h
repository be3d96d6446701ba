// A copy of everything play can change on a built table, so that a search can try a
// move and take it back exactly: where every card lies and how it shows, every pile's
// visibility and scroll bars, and the game's counters, menu and random source.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/cards.h"
#include "flow/engine.h"

namespace dovapack {

class Snapshot {
public:
    // Takes the state of `engine` as it stands.
    explicit Snapshot(const Engine& engine);

    // Puts the taken state back into `engine`, which must still stand on the table the
    // snapshot was taken on; a table of other piles throws std::logic_error. The shell
    // is told the cursor again (the lowest held card, or the default), since only the
    // shell keeps it.
    void Restore(Engine& engine) const;

private:
    struct CardState {
        Bounds bounds;
        bool visible = false;
        bool hasHandlers = false;
        int Tag = 0;
        CardPicture picture;
    };
    struct PileState {
        bool visible = false;
        ScrollBar horizontalBar;
        ScrollBar verticalBar;
    };

    const Engine* engine_;
    std::vector<TPile*> gamePiles_;
    // The cards of each container in order: OffTable, the main window (start cards),
    // the hand, then each game pile in table order.
    std::vector<std::vector<TCards*>> containers_;
    std::array<CardState, CardPool::kPlayCardCount> cards_;
    std::vector<PileState> piles_;
    std::vector<bool> buttonsVisible_;
    std::array<bool, 4> fixedVisible_{};

    WindowState window_;
    MenuState menu_;
    std::array<std::int32_t, 104> dealOrder_{};
    std::optional<std::array<std::int32_t, 104>> scriptedDealOrder_;
    std::int32_t redealsLeft_ = 0;
    std::int32_t specialMoves_ = 0;
    UndoRecord undo_;
    HoldingState holding_;
    TPile* pressedPile_ = nullptr;
    bool savedHorzVisible_ = false;
    bool savedVertVisible_ = false;
    bool instructionsVisible_ = false;
    RandomSource random_;
};

}  // namespace dovapack

// Carrying out an accepted drop, with the game's after-drop action.
#pragma once

namespace dovapack {

class Engine;
class TPile;

// Records the move for undo, puts the cards of `source` from `startIndex` up onto
// `target` in their order, runs the after-drop action, turns up the card the move
// exposed on the source pile, ends holding and refreshes the score. The caller has set
// the holding state's source pile to the pile the cards came from.
void MoveCards(Engine& engine, TPile& target, TPile& source, int startIndex);

// 13: pairs adding up to 13 go to the first foundation; 20: an emptied tableau pile is
// refilled from the first stock.
void AfterDrop(Engine& engine, TPile& target);

}  // namespace dovapack

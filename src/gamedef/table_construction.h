// Choosing a game: the chooser, then the table built from the game's definition and
// the first deal.
#pragma once

namespace dovapack {

class Engine;

// The whole "choose a game" command. A cancelled chooser changes nothing. An error in
// the definition stops the construction with the error, leaving the piles read so far
// on an inert table: no deal, and the game commands disabled until a construction
// succeeds.
void ChooseGame(Engine& engine);

// Every playing card parked and hidden, every pile but the hand and every button freed.
void ClearTable(Engine& engine);

}  // namespace dovapack

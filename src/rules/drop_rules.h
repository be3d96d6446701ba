// May a block of cards go onto a pile? The one question every drop asks: clicks,
// autoplay and tests all call CanDrop.
#pragma once

namespace dovapack {

class Engine;
class TPile;

// Whether the cards of `source` from `startIndex` to its top may go onto `target`: yes
// at once when `target` is the pile held cards came from; otherwise by the target's
// drop rule while it holds cards and by its empty rule while it is empty.
bool CanDrop(const Engine& engine, const TPile& target, const TPile& source, int startIndex);

// The pyramid cover test: whether both piles of the next row that overlap this pile of
// the triangle are hidden (or the pile lies in the bottom row).
bool IsUncovered(const Engine& engine, const TPile& pile);

}  // namespace dovapack

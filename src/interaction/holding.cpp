#include "interaction/holding.h"

#include "flow/engine.h"
#include "piles/layout.h"

namespace dovapack {

void LiftToHand(Engine& engine, TPile& pile, int first, int last) {
    for (int i = first; i <= last; ++i)
        pile.CardAt(first).SetParent(&engine.table.HandPile());
    LayoutPile(pile, engine.pool);
}

void BeginHolding(Engine& engine, TPile& pile, int first, int last) {
    engine.shell.SetCardCursor(&pile.CardAt(first));
    LiftToHand(engine, pile, first, last);
    engine.holding.SourcePile = &pile;
    engine.holding.Holding = true;
}

void EndHolding(Engine& engine) {
    engine.holding.Holding = false;
    engine.shell.SetCardCursor(nullptr);
    engine.holding.SourcePile = nullptr;
}

}  // namespace dovapack

#include "interaction/dispatch.h"

#include "flow/engine.h"
#include "rules/drop_rules.h"
#include "rules/moves.h"
#include "rules/pick_rules.h"
#include "rules/pile_clicks.h"

namespace dovapack {

void DispatchClick(Engine& engine, ClickSender sender) {
    TCards* const* card = std::get_if<TCards*>(&sender);
    TPile* const* pile = std::get_if<TPile*>(&sender);
    if (!engine.holding.Holding) {
        if (card != nullptr) {
            TryPick(engine, **card);
        } else if (pile != nullptr) {
            PileClickAction(engine, **pile);
        }
        return;
    }
    TPile* target = nullptr;
    if (card != nullptr) {
        target = dynamic_cast<TPile*>((*card)->Parent());
    } else if (pile != nullptr) {
        target = *pile;
    }
    if (target == nullptr) return;
    TPile& hand = engine.table.HandPile();
    if (CanDrop(engine, *target, hand, 0)) MoveCards(engine, *target, hand, 0);
}

void RightPressOnCard(Engine& engine, TCards& card) {
    if (engine.pressedPile != nullptr) return;
    auto* pile = dynamic_cast<TPile*>(card.Parent());
    if (pile == nullptr) return;
    engine.savedHorzVisible = pile->horizontalBar.switchedOn;
    engine.savedVertVisible = pile->verticalBar.switchedOn;
    pile->horizontalBar.switchedOn = false;
    pile->verticalBar.switchedOn = false;
    engine.pressedPile = pile;
}

void RightRelease(Engine& engine) {
    TPile* pile = engine.pressedPile;
    if (pile == nullptr) return;
    pile->horizontalBar.switchedOn = engine.savedHorzVisible;
    pile->verticalBar.switchedOn = engine.savedVertVisible;
    engine.pressedPile = nullptr;
}

}  // namespace dovapack

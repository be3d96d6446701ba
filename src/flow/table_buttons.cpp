#include "flow/table_buttons.h"

#include "flow/engine.h"

namespace dovapack {
namespace {

constexpr int kHideEmptyTableau = 1;
constexpr int kArmSpecialMove = 2;

void HideLastEmptyTableau(Engine& engine) {
    const KindRangeEntry& range = engine.kindRange[kKindTableau];
    for (int p = range.Last; p >= range.First && p >= 0; --p) {
        TPile* pile = engine.table.PileAt(p);
        if (pile == nullptr || pile->FKind != kKindTableau || !pile->visible || !pile->IsEmpty()) {
            continue;
        }
        // The pile held cards come from is empty only until they go back.
        if (engine.holding.Holding && pile == engine.holding.SourcePile) continue;
        pile->visible = false;
        return;
    }
}

void ArmSpecialMove(Engine& engine) {
    if (engine.RedealsLeft != 0) {
        engine.shell.ShowMessage(kRedealsLeftFirst);
    } else if (!engine.holding.Holding && engine.SpecialMoves == 1) {
        engine.SpecialMoves = 0;
    }
    if (engine.SpecialMoves < 0) engine.shell.ShowMessage(kOnlyOncePerGame);
}

}  // namespace

void Button1Click(Engine& engine, TableButton& button) {
    switch (button.Tag) {
        case kHideEmptyTableau:
            HideLastEmptyTableau(engine);
            break;
        case kArmSpecialMove:
            ArmSpecialMove(engine);
            break;
        default:
            break;
    }
}

}  // namespace dovapack

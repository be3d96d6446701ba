#include "flow/undo.h"

#include "flow/engine.h"
#include "flow/score.h"
#include "piles/layout.h"

namespace dovapack {

void SetUndo(Engine& engine, TPile* source, TPile* target, std::int32_t count, bool sourceTopDown,
             bool returnFaceDown, bool returnReversed, bool enableUndo) {
    engine.Undo = {source, target, count, sourceTopDown, returnFaceDown, returnReversed};
    engine.menu.Undo1 = enableUndo;
}

void ClearUndo(Engine& engine) {
    SetUndo(engine, nullptr, nullptr, 0, false, false, false, false);
}

namespace {

// Whether the table still holds what the record describes.
bool RecordMatchesTable(const UndoRecord& undo) {
    if (undo.Target->CardCount() < undo.Count) return false;
    if (undo.SourceTopDown && undo.Source->IsEmpty()) return false;
    return true;
}

void ReturnCard(Engine& engine, TCards& card, TPile& source, bool faceDown) {
    if (faceDown) engine.pool.TurnFaceDown(card);
    card.SetParent(&source);
}

}  // namespace

void Undo1Click(Engine& engine) {
    const UndoRecord undo = engine.Undo;
    if (undo.Source == nullptr || undo.Target == nullptr || undo.Count <= 0) return;
    if (engine.holding.Holding || !RecordMatchesTable(undo)) return;

    TPile& source = *undo.Source;
    TPile& target = *undo.Target;
    if (undo.SourceTopDown) engine.pool.TurnFaceDown(source.TopCard());
    if (undo.ReturnReversed) {
        for (int i = 0; i < undo.Count; ++i) {
            ReturnCard(engine, target.TopCard(), source, undo.ReturnFaceDown);
        }
    } else {
        // The top Count cards, lowest first, so they keep their order. On a put-back
        // source and target are one pile and every card stays where it is.
        const int first = target.CardCount() - undo.Count;
        for (int i = 0; i < undo.Count; ++i) {
            int index = &source == &target ? first + i : first;
            ReturnCard(engine, target.CardAt(index), source, undo.ReturnFaceDown);
        }
    }
    // A pile a button hid while empty shows again when its cards come back.
    source.visible = true;
    LayoutPile(source, engine.pool);
    LayoutPile(target, engine.pool);
    ClearUndo(engine);
    UpdateScore(engine);
}

}  // namespace dovapack

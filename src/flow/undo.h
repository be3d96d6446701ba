// The one-level undo: one record of the last move of cards.
#pragma once

#include <cstdint>

namespace dovapack {

class Engine;
class TPile;

// Replaces the whole record and enables or disables the undo command.
void SetUndo(Engine& engine, TPile* source, TPile* target, std::int32_t count, bool sourceTopDown,
             bool returnFaceDown, bool returnReversed, bool enableUndo);
// Empties the record and disables the command.
void ClearUndo(Engine& engine);

// Takes the recorded move back. Refused while cards are held: the held cards may be
// the very cards the record expects on its target.
void Undo1Click(Engine& engine);

}  // namespace dovapack

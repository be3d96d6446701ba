// A search for a win over the clicks a person can make, played on the engine itself:
// every move tried is a real click, a real menu command or a real table button, and
// every state is taken back with a snapshot.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/script_shell.h"
#include "flow/engine.h"

namespace dovapack::cli {

// Knows when the win dialog opened; says nothing else.
class SearchShell : public ScriptShell {
public:
    explicit SearchShell(std::ostream& sink) : ScriptShell(sink) {}

    void ShowMessage(const std::string&) override {}
    void ShowWinDialog(const WinDialog&) override { won = true; }
    void SetCardCursor(const TCards*) override {}

    bool won = false;
};

struct SearchResult {
    bool won = false;
    // The winning moves as lines of a `run` script.
    std::vector<std::string> lines;
    long nodes = 0;
    // True when no win was found because every reachable position had been tried.
    bool exhausted = false;
};

// Searches from the engine's current table until the win dialog opens or `budget`
// positions have been expanded: depth first with the best-looking move first for half
// the budget, then beams of the best positions after each move, ever wider. No search
// enters a position twice. Leaves the engine in the state it was given.
SearchResult SearchForWin(Engine& engine, SearchShell& shell, long budget);

// A hash of what decides the game's future: the cards of every pile in order with
// their faces (twin cards of two decks count alike), which piles show, the redeals
// and the special move.
std::uint64_t PositionHash(const Engine& engine);

}  // namespace dovapack::cli

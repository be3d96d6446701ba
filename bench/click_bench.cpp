// Benchmarks of single clicks on the shipped Klondike: a click that picks cards up and a
// click that drops them. Each times the click alone; what sets it up again is not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include "cards/card_text.h"
#include "flow/engine.h"
#include "klondike_table.h"
#include "piles/layout.h"

namespace dovapack {
namespace {

struct Klondike : bench::KlondikeTable {
    // Puts the card written `text` face up on top of `pile`, from wherever it lay.
    TCards& PutOnTop(const std::string& text, TPile& pile) {
        TCards& card = engine.pool.PlayCard(*ParseCardNumber(text));
        auto* from = dynamic_cast<TPile*>(card.Parent());
        // Through OffTable, so a card already in `pile` also ends on its top.
        card.SetParent(&engine.pool.OffTable());
        card.SetParent(&pile);
        engine.pool.TurnFaceUp(card);
        card.SetVisible(true);
        if (from != nullptr) LayoutPile(*from, engine.pool);
        LayoutPile(pile, engine.pool);
        return card;
    }
};

template <typename Click>
void TimeClick(benchmark::State& state, Click&& click) {
    const auto start = std::chrono::steady_clock::now();
    click();
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
}

// A face-up Nine with two cards on it lifted from a tableau pile of the dealt game,
// then put back by a click on its pile.
void ClickThatPicks(benchmark::State& state) {
    Klondike game;
    TPile& pile = game.Pile("PILE13");
    game.PutOnTop("9S", pile);
    game.PutOnTop("8H", pile);
    game.PutOnTop("7C", pile);
    TCards& picked = pile.CardAt(pile.CardCount() - 3);
    for (auto _ : state) {
        TimeClick(state, [&] { game.engine.ClickCard(picked); });
        if (!game.engine.holding.Holding) state.SkipWithError("the click picked nothing");
        game.engine.ClickPile(pile);
    }
}
BENCHMARK(ClickThatPicks)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The red Queen picked from one tableau pile and dropped on the black King of another;
// undo takes it back.
void ClickThatDrops(benchmark::State& state) {
    Klondike game;
    TPile& target = game.Pile("PILE12");
    TPile& source = game.Pile("PILE13");
    TCards& king = game.PutOnTop("KS", target);
    TCards& queen = game.PutOnTop("QH", source);
    for (auto _ : state) {
        game.engine.ClickCard(queen);
        TimeClick(state, [&] { game.engine.ClickCard(king); });
        if (queen.Parent() != &target) state.SkipWithError("the drop did not happen");
        game.engine.Undo1Click();
    }
}
BENCHMARK(ClickThatDrops)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dovapack

// Scripted play: the first byte picks one of the shipped and fixture games, the rest
// are clicks and commands on it; the card invariant must hold after every step.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "flow/engine.h"
#include "fuzz_support.h"
#include "platform/card_library.h"
#include "platform/errors.h"

namespace dovapack::fuzz {
namespace {

struct Folder {
    std::unique_ptr<Engine> engine;
};

struct Game {
    Engine* engine;
    int entry;
};

struct Players {
    QuietShell shell;
    CardLibrary library{{ScratchFolder()}};
    std::vector<Folder> folders;
    std::vector<Game> games;

    Players() {
        WriteTinyCardLibrary(ScratchFolder());
        for (const char* folder :
             {DOVAPACK_SOURCE_DIR "/games", DOVAPACK_SOURCE_DIR "/tests/fixtures"}) {
            auto engine = std::make_unique<Engine>(shell, library, folder);
            for (int entry = 0; entry < static_cast<int>(engine->chooser.entries.size()); ++entry)
                games.push_back({engine.get(), entry});
            folders.push_back({std::move(engine)});
        }
        if (games.empty()) Fail("no games to play");
    }
};

}  // namespace
}  // namespace dovapack::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dovapack;
    static fuzz::Players players;
    if (size == 0) return 0;
    const fuzz::Game& game = players.games[data[0] % players.games.size()];
    Engine& engine = *game.engine;
    engine.random.Seed(1);
    engine.chooser.selected = game.entry;
    players.shell.chooserAnswer = true;
    try {
        engine.Selectdifferentgame1Click();
    } catch (const EngineError& error) {
        fuzz::Fail(std::string("a shipped game does not build: ") + error.what());
    }
    fuzz::PlaySteps(engine, players.shell, std::span<const std::uint8_t>(data + 1, size - 1));
    return 0;
}

#include "gamedef/game_check.h"

#include <system_error>

#include "platform/errors.h"

namespace dovapack {
namespace {

std::string Describe(const Bounds& b) {
    return std::to_string(b.left) + "," + std::to_string(b.top) + " " + std::to_string(b.width) +
           "x" + std::to_string(b.height);
}

bool Inside(const Bounds& b, int width, int height) {
    return b.left >= 0 && b.top >= 0 && b.width >= 0 && b.height >= 0 &&
           b.left + b.width <= width && b.top + b.height <= height;
}

// Pick rules 90 and 91 and click action 301 work on the item after the pile.
bool NeedsNextPile(const PileDescription& pile) {
    return pile.pickRule == 90 || pile.pickRule == 91 || pile.clickAction == 301;
}

}  // namespace

std::vector<std::string> FindDefinitionProblems(const GameDefinition& definition) {
    std::vector<std::string> problems;
    const GameSettings& settings = definition.settings;
    if (definition.controls.empty()) problems.push_back("the game has no piles");

    DealLetterCount letters;
    for (const ControlDescription& control : definition.controls) {
        if (const auto* pile = std::get_if<PileDescription>(&control)) {
            DealLetterCount count = CountDealLetters(pile->dealPattern);
            letters.preplaced += count.preplaced;
            letters.shuffled += count.shuffled;
        }
    }
    const int preplayCount = static_cast<int>(settings.preplay.size());
    if (letters.preplaced != preplayCount) {
        problems.push_back("the deal patterns hold " + std::to_string(letters.preplaced) +
                           " S letters for " + CardCount(preplayCount) + " of Preplay");
    }
    const int shuffled = settings.decks * 52 - preplayCount;
    if (letters.shuffled != shuffled) {
        problems.push_back("the deal patterns hold " + std::to_string(letters.shuffled) +
                           " D and U letters for the " + CardCount(shuffled) +
                           " left after Preplay");
    }

    const int tableWidth = settings.formWidth - kFrameWidth;
    const int tableHeight = settings.formHeight - kFrameHeight;
    for (std::size_t i = 0; i < definition.controls.size(); ++i) {
        const ControlDescription& control = definition.controls[i];
        const bool isPile = std::holds_alternative<PileDescription>(control);
        const std::string& name = isPile ? std::get<PileDescription>(control).name
                                         : std::get<ButtonDescription>(control).name;
        const Bounds& bounds = isPile ? std::get<PileDescription>(control).bounds
                                      : std::get<ButtonDescription>(control).bounds;
        if (!Inside(bounds, tableWidth, tableHeight)) {
            problems.push_back(name + " (" + Describe(bounds) +
                               ") reaches outside the table area " + std::to_string(tableWidth) +
                               "x" + std::to_string(tableHeight));
        }
        if (isPile && NeedsNextPile(std::get<PileDescription>(control))) {
            bool nextIsPile = i + 1 < definition.controls.size() &&
                              std::holds_alternative<PileDescription>(definition.controls[i + 1]);
            if (!nextIsPile) {
                problems.push_back(name + " deals to the item after it, which is not a pile");
            }
        }
    }
    return problems;
}

GameCheck CheckGame(const std::filesystem::path& workingDirectory, const Catalogue& catalogue,
                    const std::string& game) {
    GameCheck check{game, {}};
    const std::string fileName = GameFileOf(catalogue.gameFiles, game);
    if (fileName.empty()) {
        check.problem = "the catalogue names no file for this game";
        return check;
    }
    std::filesystem::path path = DefinitionPath(workingDirectory, fileName);
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        check.problem = "file '" + fileName + "' not found";
        return check;
    }
    KeyValueList lines = ReadGameSection(workingDirectory, catalogue.gameFiles, game);
    if (lines.empty()) {
        check.problem = "no section [" + game + "] in '" + fileName + "'";
        return check;
    }
    GameDefinition definition;
    try {
        ReadGameDefinition(lines, definition);
    } catch (const EngineError& e) {
        check.problem = e.what();
        return check;
    }
    std::vector<std::string> problems = FindDefinitionProblems(definition);
    for (const std::string& problem : problems) {
        check.problem += (check.problem.empty() ? "" : "; ") + problem;
    }
    return check;
}

}  // namespace dovapack

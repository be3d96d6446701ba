#include <filesystem>

#include "cli/commands.h"
#include "gamedef/catalogue.h"
#include "gamedef/game_check.h"
#include "platform/file_names.h"

namespace dovapack::cli {

int RunCheck(const std::vector<std::string>& arguments, std::ostream& out) {
    if (arguments.size() > 1) {
        out << "usage: dovapack-cli check [DIR]\n";
        return 2;
    }
    const std::filesystem::path directory =
        arguments.empty() ? std::filesystem::current_path() : std::filesystem::path(arguments[0]);
    std::error_code error;
    if (!std::filesystem::is_regular_file(ResolveFileName(directory, kCatalogueFileName), error)) {
        out << "error: no catalogue kestrane.ini in " << directory.string() << '\n';
        return 1;
    }
    Catalogue catalogue = ReadCatalogue(directory);
    int errors = 0;
    for (const std::string& game : catalogue.entries) {
        GameCheck check = CheckGame(directory, catalogue, game);
        if (check.problem.empty()) {
            out << "ok " << game << '\n';
        } else {
            out << "error " << game << ": " << check.problem << '\n';
            ++errors;
        }
    }
    out << catalogue.entries.size() << " games, " << errors << " errors\n";
    return errors == 0 ? 0 : 1;
}

}  // namespace dovapack::cli

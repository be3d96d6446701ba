#include <fstream>
#include <iostream>

#include "cli/commands.h"
#include "cli/script_runner.h"
#include "platform/errors.h"
#include "platform/integers.h"

namespace dovapack::cli {

namespace {
constexpr char kRunUsage[] = "usage: dovapack-cli run [--dir DIR] [--seed N] [--check] [SCRIPT]\n";
}  // namespace

int RunRun(const std::vector<std::string>& arguments, std::ostream& out) {
    std::filesystem::path directory = std::filesystem::current_path();
    std::optional<std::int32_t> seed;
    bool checkInvariant = false;
    std::string scriptPath;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--dir" && i + 1 < arguments.size()) {
            directory = arguments[++i];
        } else if (argument == "--seed" && i + 1 < arguments.size()) {
            seed = TryParseInteger(arguments[++i]);
            if (!seed) {
                out << kRunUsage;
                return 2;
            }
        } else if (argument == "--check") {
            checkInvariant = true;
        } else if (scriptPath.empty() && argument.rfind("--", 0) != 0) {
            scriptPath = argument;
        } else {
            out << kRunUsage;
            return 2;
        }
    }

    std::ifstream file;
    if (!scriptPath.empty()) {
        file.open(scriptPath, std::ios::binary);
        if (!file) {
            out << "script error: cannot read " << scriptPath << '\n';
            return 2;
        }
    }
    std::istream& script = scriptPath.empty() ? std::cin : file;

    ScriptShell shell(out);
    CardLibrary library(CardLibrary::DefaultSearchDirectories());
    try {
        Engine engine(shell, library, directory);
        shell.SetPool(&engine.pool);
        if (seed) engine.random.Seed(static_cast<std::uint32_t>(*seed));
        ScriptRunner runner(engine, shell, out, checkInvariant);
        return runner.Run(script);
    } catch (const EngineError& e) {
        out << "error: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace dovapack::cli

// The game catalogue: kestrane.ini in the working directory, whose section
// "Gamelist" names each game and the file that defines it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ini_file.h"

namespace dovapack {

inline constexpr char kCatalogueFileName[] = ".\\kestrane.ini";
inline constexpr char kCatalogueSection[] = "Gamelist";

struct Catalogue {
    // GameFiles: game name = definition file, one line per game with a file.
    KeyValueList gameFiles;
    // The chooser's entries: every key of the section, sorted without regard to case.
    std::vector<std::string> entries;
};

// A missing catalogue or section reads as an empty catalogue.
Catalogue ReadCatalogue(const std::filesystem::path& workingDirectory);

// The file value of `game` in GameFiles, looked up without regard to case; empty when
// it has none.
std::string GameFileOf(const KeyValueList& gameFiles, const std::string& game);

// Where a definition file named in the catalogue lies: ".\" and the name, relative to
// the working directory.
std::filesystem::path DefinitionPath(const std::filesystem::path& workingDirectory,
                                     const std::string& fileName);

// The lines of the game's section in its definition file.
KeyValueList ReadGameSection(const std::filesystem::path& workingDirectory,
                             const KeyValueList& gameFiles, const std::string& game);

}  // namespace dovapack

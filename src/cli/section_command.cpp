#include <filesystem>

#include "cli/commands.h"
#include "platform/file_names.h"
#include "platform/ini_file.h"

namespace dovapack::cli {

int RunSection(const std::vector<std::string>& arguments, std::ostream& out) {
    if (arguments.size() != 2) {
        out << "usage: dovapack-cli section FILE SECTION\n";
        return 2;
    }
    IniFile file(ResolveFileName(std::filesystem::current_path(), arguments[0]));
    for (const KeyValue& line : file.ReadSectionValues(arguments[1])) {
        out << line.key << '=' << line.value << '\n';
    }
    return 0;
}

}  // namespace dovapack::cli

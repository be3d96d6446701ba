// The INI reader: the first line of the input names a section, the rest is the file.
// Besides not crashing, the section must come out by the reader's own rules.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "fuzz_support.h"
#include "platform/ini_file.h"

namespace dovapack::fuzz {
namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower;
}

void CheckSection(const IniFile& file, std::string_view section) {
    const KeyValueList lines = file.ReadSectionValues(section);
    const std::vector<std::string> keys = file.ReadSection(section);
    if (lines.size() > keys.size()) Fail("more lines than key names");

    std::size_t keyBytes = 0;
    for (const std::string& key : keys) {
        if (key.empty() || key.find('\0') != std::string::npos) Fail("bad key name");
        keyBytes += key.size() + 1;
    }
    if (keyBytes > IniFile::kKeyNamesBufferBytes) Fail("key names over their limit");

    std::unordered_set<std::string> seen;
    for (const KeyValue& line : lines) {
        if (!seen.insert(Lower(line.key)).second) Fail("key " + line.key + " listed twice");
        if (line.value.empty()) Fail("empty value listed for " + line.key);
        if (line.value.size() > IniFile::kMaxValueLength) Fail("value over its limit");
        if (line.value.find('\0') != std::string::npos) Fail("NUL inside a value");
        // A lookup of a listed key gives the listed value.
        if (file.ReadString(section, line.key, "\x01") != line.value)
            Fail("ReadString disagrees for " + line.key);
    }
}

}  // namespace
}  // namespace dovapack::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace dovapack;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view section = input.substr(0, newline);
    const std::string_view text =
        newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    const IniFile file = IniFile::FromText(text);
    fuzz::CheckSection(file, section);
    fuzz::CheckSection(file, "Gamelist");
    return 0;
}

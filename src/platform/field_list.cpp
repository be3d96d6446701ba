#include "platform/field_list.h"

#include "platform/errors.h"

namespace dovapack {
namespace {

bool IsSeparatorBlank(char c) {
    return c >= 1 && c <= ' ';
}

}  // namespace

std::vector<std::string> SplitFields(std::string_view value) {
    value = value.substr(0, value.find('\0'));
    std::vector<std::string> fields;
    std::size_t p = 0;
    const std::size_t n = value.size();
    auto skipBlanks = [&] {
        while (p < n && IsSeparatorBlank(value[p]))
            ++p;
    };
    skipBlanks();
    while (p < n) {
        std::string field;
        if (value[p] == '"') {
            ++p;
            while (p < n) {
                if (value[p] == '"') {
                    if (p + 1 < n && value[p + 1] == '"') {
                        field += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += value[p++];
            }
        } else {
            std::size_t start = p;
            while (p < n && !IsSeparatorBlank(value[p]) && value[p] != ',')
                ++p;
            field.assign(value.substr(start, p - start));
        }
        fields.push_back(std::move(field));
        skipBlanks();
        if (p < n && value[p] == ',') {
            ++p;
            skipBlanks();
        }
    }
    return fields;
}

const std::string& FieldAt(const std::vector<std::string>& fields, long long index) {
    if (index < 0 || index >= static_cast<long long>(fields.size())) {
        throw ListIndexOutOfBounds(index);
    }
    return fields[static_cast<std::size_t>(index)];
}

}  // namespace dovapack

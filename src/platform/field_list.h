// Splitting a value into fields the way comma-separated lists of the platform's
// string lists are split.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dovapack {

// Commas and characters 1 to 32 separate fields; a field that starts with a double
// quote runs to its closing quote, with "" standing for one quote inside; two commas
// give an empty field between them; a comma at the very end gives no further field.
// A NUL ends the text.
std::vector<std::string> SplitFields(std::string_view value);

// The field at `index`, or ListIndexOutOfBounds when the list is shorter.
const std::string& FieldAt(const std::vector<std::string>& fields, long long index);

}  // namespace dovapack

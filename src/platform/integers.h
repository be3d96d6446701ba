// Integer conversion with the platform's rules and message.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace dovapack {

// An optional sign and decimal digits, or "$" and hexadecimal digits (up to eight,
// read as the 32 bits of the value), within 32 bits. Anything else, the empty text
// included, gives nothing.
std::optional<std::int32_t> TryParseInteger(std::string_view text);

// As TryParseInteger, throwing InvalidInteger ("'x' is not a valid integer value").
std::int32_t StrToInt(std::string_view text);

}  // namespace dovapack

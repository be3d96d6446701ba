#include "platform/errors.h"

namespace dovapack {

InvalidInteger::InvalidInteger(const std::string& text)
    : EngineError("'" + text + "' is not a valid integer value") {}

ListIndexOutOfBounds::ListIndexOutOfBounds(long long index)
    : EngineError("List index out of bounds (" + std::to_string(index) + ")") {}

InvalidTypecast::InvalidTypecast() : EngineError("Invalid class typecast") {}

InvalidComponentName::InvalidComponentName(const std::string& name)
    : EngineError("'" + name + "' is not a valid component name") {}

}  // namespace dovapack

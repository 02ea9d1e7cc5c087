#include "colour/errors.h"

namespace lumivik {

RuntimeError::RuntimeError(ErrorKind kind, const std::string& detail)
    : std::runtime_error(std::string(ErrorKindName(kind)) + ": " + detail), kind_(kind) {}

const char* ErrorKindName(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::Overflow:
        return "overflow";
    case ErrorKind::TypeMismatch:
        return "type mismatch";
    case ErrorKind::InvalidPropertyValue:
        return "invalid property value";
    case ErrorKind::InvalidArgument:
        return "invalid argument";
    }
    return "error";
}

} // namespace lumivik

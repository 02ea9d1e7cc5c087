#pragma once

#include <stdexcept>
#include <string>

namespace lumivik {

// The kinds of run-time error that the window's procedures raise and its handlers trap.
enum class ErrorKind { Overflow, TypeMismatch, InvalidPropertyValue, InvalidArgument };

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(ErrorKind kind, const std::string& detail);
    ErrorKind Kind() const { return kind_; }

private:
    ErrorKind kind_;
};

const char* ErrorKindName(ErrorKind kind);

} // namespace lumivik

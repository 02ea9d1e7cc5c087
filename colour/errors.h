#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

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

// A UTF-8 text as an error message quotes it: in double quotes, on one line with control
// characters escaped (\n, \x1b), and cut after its first `limit` characters, where "…" and the
// length follow, so that a pasted megabyte gives a short report.
std::string QuotedText(std::string_view text, std::size_t limit = 40);

} // namespace lumivik

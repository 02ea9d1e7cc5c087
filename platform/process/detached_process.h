#pragma once

#include <string_view>

namespace lumivik {

// Starts a program that outlives this one: its own session with no terminal, the input on a
// pipe as its standard input (never on its command line, where other users see it), standard
// output and error on /dev/null, the root as working folder, default signals, and nothing else
// of ours open. A program named without a slash is looked up on the PATH. Gives 0, or the error
// number of what failed: ENOENT when the program is not there.
int StartDetached(const char* program, char* const arguments[], std::string_view input) noexcept;

} // namespace lumivik

#pragma once

#include <QCoreApplication>

#include <optional>

namespace lumivik {

// Reads the options that Qt has left after taking its own (-platform, -style and the like):
// answers --help, --help-all and --version and refuses anything else. Returns the exit status
// when the program ends here, nothing when it goes on to open its window.
std::optional<int> AnswerCommandLine(const QCoreApplication& app);

} // namespace lumivik

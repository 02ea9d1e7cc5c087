#pragma once

#include <optional>

#include <QCoreApplication>
#include <QString>

#include "colour/code_formats.h"
#include "colour/palette_writer.h"

namespace lumivik {

// A task the command line asks for in place of the window.
struct Command {
    enum class Kind { Pick, Codes, Favourites, ImportFavourites, Contrast } kind = Kind::Codes;
    QString argument; // the colour of --codes, the file of --import-favourites, --contrast's first
    QString otherArgument;            // the second colour of --contrast
    std::optional<CodeFormat> format; // --format: the code of --pick, one code of --codes
    PaletteFormat palette = PaletteFormat::Gimp; // --favourites
    bool copy = true;                            // --pick copies its code unless --no-copy
};

struct CommandLine {
    std::optional<int> status; // the program ends here with it
    std::optional<Command> command;
};

// Reads the options that Qt has left after taking its own (-platform, -style and the like):
// answers --help, --help-all and --version, refuses anything it does not know (status 2) and
// reads the commands. Neither a status nor a command: the window opens.
CommandLine ReadCommandLine(const QCoreApplication& app);

// Whether the arguments, as main() has them before Qt takes its own, hold anything but Qt's own
// options (-platform, -style, -session and the like): then the command line answers, in place of
// the window or with a refusal.
bool UsesTheCommandLine(int argc, const char* const* argv);

} // namespace lumivik

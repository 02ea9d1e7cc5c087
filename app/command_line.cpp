#include "app/command_line.h"

#include <cstdio>
#include <optional>

#include <QCommandLineParser>

namespace lumivik {

namespace {

constexpr int UsageError = 2;

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// The command beside the status stays empty; main looks at the status first and returns it.
CommandLine Refuse(const QString& reason) {
    Print(stderr,
          QStringLiteral("lumivik: %1\nTry 'lumivik --help' for more information.\n").arg(reason));
    return {UsageError, std::nullopt};
}

// A string view need not end in a null character, so its length is passed along with the pointer.
QString Names(std::string_view names) {
    return QString::fromUtf8(names.data(), static_cast<qsizetype>(names.size()));
}

// The program's own options, with the texts of --help.
struct Options {
    const QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information.")};
    const QCommandLineOption pick{
        QStringLiteral("pick"),
        QStringLiteral("Picks a colour from the screen without the window, prints its code and "
                       "copies it. A click or Enter takes the pixel, the arrow keys (with Shift, "
                       "ten pixels) move, Escape or a right click cancels (exit status 1).")};
    const QCommandLineOption noCopy{
        QStringLiteral("no-copy"),
        QStringLiteral("With --pick, prints the code only, leaving the clipboard as it is.")};
    const QCommandLineOption codes{
        QStringLiteral("codes"),
        QStringLiteral("Prints every code of COLOUR, one 'name: code' line each. COLOUR is #RGB, "
                       "#RRGGBB, rgb(R, G, B), &HBBGGRR&, &N (Long) or N (packed)."),
        QStringLiteral("COLOUR")};
    const QCommandLineOption format{
        QStringLiteral("format"),
        QStringLiteral("With --pick or --codes, prints only the code in FORMAT: %1. Without it, "
                       "--pick prints the code the window copies, or Hex where it copies none.")
            .arg(Names(CodeFormatNames)),
        QStringLiteral("FORMAT")};
    const QCommandLineOption favourites{
        QStringLiteral("favourites"),
        QStringLiteral("Prints the fifteen favourites as a GIMP palette (gpl), CSS custom "
                       "properties (css) or JSON (json)."),
        QStringLiteral("FORMAT")};
    const QCommandLineOption importFavourites{
        QStringLiteral("import-favourites"),
        QStringLiteral("Sets favourites 1 to 15 from a GIMP palette, CSS, JSON or #RRGGBB lines "
                       "in FILE."),
        QStringLiteral("FILE")};
};

void Describe(QCommandLineParser& parser, const Options& options) {
    parser.setApplicationDescription(
        QStringLiteral("Lumivik sets a colour with sliders, favourites, a random draw or a pick "
                       "from the screen, and shows it as ready-to-paste Hex, Html, Long, Visual "
                       "Basic and QuickBASIC codes."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addOptions({options.version, options.pick, options.noCopy, options.codes, options.format,
                       options.favourites, options.importFavourites});
}

// Parses the arguments. Where they are wrong, or ask for the version or the help, the answer
// ends the program.
std::optional<CommandLine> ParseOrAnswer(QCommandLineParser& parser, const Options& options,
                                         const QCoreApplication& app) {
    // Qt's own check would end with status 1; a usage error is 2 by convention.
    if (!parser.parse(app.arguments()))
        return Refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QStringLiteral("unexpected argument '%1'.")
                          .arg(parser.positionalArguments().constFirst()));
    // Qt's own version text would carry the application name, which must stay "Lumivik".
    if (parser.isSet(options.version)) {
        Print(stdout, QStringLiteral("lumivik %1\n").arg(QCoreApplication::applicationVersion()));
        return CommandLine{0, std::nullopt};
    }
    // Printed here as the version is: on Windows Qt shows it in a message box where standard
    // output is neither a console nor handed over by the parent, a Unix pipe under Wine among them.
    if (parser.isSet(QStringLiteral("help"))) {
        Print(stdout, parser.helpText());
        return CommandLine{0, std::nullopt};
    }
    // Prints the help with Qt's options (--help-all) and ends the program when asked for.
    parser.process(app);
    return std::nullopt;
}

// Why an option with a value is given twice, or nothing.
QString RepeatedOption(const QCommandLineParser& parser, const Options& options) {
    for (const QCommandLineOption* option :
         {&options.codes, &options.format, &options.favourites, &options.importFavourites}) {
        if (parser.values(*option).size() > 1)
            return QStringLiteral("--%1 is given more than once.")
                .arg(option->names().constFirst());
    }
    return {};
}

// Why the options do not go together, or nothing: one command at most, and the options that
// qualify one only with it.
QString MismatchedOptions(const QCommandLineParser& parser, const Options& options) {
    const int commands = int(parser.isSet(options.pick)) + int(parser.isSet(options.codes)) +
                         int(parser.isSet(options.favourites)) +
                         int(parser.isSet(options.importFavourites));
    if (commands > 1)
        return QStringLiteral(
            "--pick, --codes, --favourites and --import-favourites go one at a time.");
    if (parser.isSet(options.noCopy) && !parser.isSet(options.pick))
        return QStringLiteral("--no-copy goes with --pick.");
    if (parser.isSet(options.format) && !parser.isSet(options.codes) && !parser.isSet(options.pick))
        return QStringLiteral("--format goes with --pick or --codes.");
    return {};
}

std::optional<Command::Kind> KindAsked(const QCommandLineParser& parser, const Options& options) {
    if (parser.isSet(options.pick))
        return Command::Kind::Pick;
    if (parser.isSet(options.codes))
        return Command::Kind::Codes;
    if (parser.isSet(options.favourites))
        return Command::Kind::Favourites;
    if (parser.isSet(options.importFavourites))
        return Command::Kind::ImportFavourites;
    return std::nullopt;
}

// Reads --format into the command. Returns why it names no format, or nothing.
QString ReadFormat(const QCommandLineParser& parser, const Options& options, Command& command) {
    if (!parser.isSet(options.format))
        return {};
    command.format = ReadCodeFormat(parser.value(options.format).toStdString());
    if (command.format)
        return {};
    return QStringLiteral("unknown format '%1': use one of %2.")
        .arg(parser.value(options.format), Names(CodeFormatNames));
}

// Reads the format of --favourites into the command. Returns why it names none, or nothing.
QString ReadPalette(const QCommandLineParser& parser, const Options& options, Command& command) {
    if (!parser.isSet(options.favourites))
        return {};
    const std::optional<PaletteFormat> palette =
        ReadPaletteFormat(parser.value(options.favourites).toStdString());
    if (!palette) {
        return QStringLiteral("unknown palette format '%1': use one of %2.")
            .arg(parser.value(options.favourites), Names(PaletteFormatNames));
    }
    command.palette = *palette;
    return {};
}

// The command the options ask for, once they are known to go together; none opens the window.
CommandLine ReadCommand(const QCommandLineParser& parser, const Options& options) {
    const std::optional<Command::Kind> kind = KindAsked(parser, options);
    if (!kind)
        return {};
    Command command;
    command.kind = *kind;
    if (*kind == Command::Kind::Codes)
        command.argument = parser.value(options.codes);
    else if (*kind == Command::Kind::ImportFavourites)
        command.argument = parser.value(options.importFavourites);
    command.copy = !parser.isSet(options.noCopy);
    if (const QString why = ReadFormat(parser, options, command); !why.isEmpty())
        return Refuse(why);
    if (const QString why = ReadPalette(parser, options, command); !why.isEmpty())
        return Refuse(why);
    return {std::nullopt, command};
}

} // namespace

CommandLine ReadCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    const Options options;
    Describe(parser, options);
    if (std::optional<CommandLine> answer = ParseOrAnswer(parser, options, app))
        return *answer;
    if (const QString why = RepeatedOption(parser, options); !why.isEmpty())
        return Refuse(why);
    if (const QString why = MismatchedOptions(parser, options); !why.isEmpty())
        return Refuse(why);
    return ReadCommand(parser, options);
}

} // namespace lumivik

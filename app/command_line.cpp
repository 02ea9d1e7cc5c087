#include "app/command_line.h"

#include <QCommandLineParser>

#include <cstdio>

namespace lumivik {

namespace {

constexpr int UsageError = 2;

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

int Refuse(const QString& reason) {
    Print(stderr,
          QStringLiteral("lumivik: %1\nTry 'lumivik --help' for more information.\n").arg(reason));
    return UsageError;
}

} // namespace

std::optional<int> AnswerCommandLine(const QCoreApplication& app) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Lumivik sets a colour with sliders, favourites, a random draw or a pick "
                       "from the screen, and shows it as ready-to-paste Hex, Html, Long, Visual "
                       "Basic and QuickBASIC codes."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    parser.addOption(version);

    // Qt's own check would end with status 1; a usage error is 2 by convention.
    if (!parser.parse(app.arguments()))
        return Refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QStringLiteral("unexpected argument '%1'.")
                          .arg(parser.positionalArguments().constFirst()));
    // Qt's own version text would carry the application name, which must stay "Lumivik".
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("lumivik %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    // Prints the help (with Qt's options for --help-all) and ends the program when asked for.
    parser.process(app);
    return std::nullopt;
}

} // namespace lumivik

/*
 * Carries out the colour commands that open no window. RunColourCommand chooses a handler by the
 * command's kind, and what the handler returns becomes the exit status. Results go through
 * PrintStandardOutput, whose failure also gives status 2, while refusals go to the report
 * category. Handlers that use the settings store call ReportNotes after their read or write, so
 * that notes left by that access are shown in the same run.
 */
#include "app/colour_commands.h"

#include <algorithm>
#include <string>

#include "app/colour_argument.h"
#include "app/contrast_command.h"
#include "app/input_file.h"
#include "app/standard_output.h"
#include "colour/palette_reader.h"
#include "platform/reports.h"
#include "settings/code_settings.h"
#include "settings/saved_settings.h"
#include "settings/settings_store.h"
#include "settings/stored_favourites.h"

namespace lumivik {

namespace {

constexpr int Refused = 2;
constexpr int NoCode = 3;

void ReportNotes(SettingsStore& settings) {
    for (const QString& note : settings.TakeNotes())
        qCWarning(Reports).noquote() << note;
}

int PrintCodes(const Command& command, SettingsStore& settings, SystemColours& colours) {
    const std::optional<PackedColour> colour = ReadColourArgument(command.argument, colours);
    // ReadColourArgument has already reported the reason. Returning before the settings are read
    // leaves the store untouched for a bad colour.
    if (!colour)
        return Refused;
    // The Visual Basic code is the literal the converter writes for a typed colour; only a pick
    // names a desktop element's constant.
    const CodedColour coded{.colour = *colour, .digitCount = ReadCodeSettings(settings).digitCount};
    ReportNotes(settings);
    if (command.format) {
        const std::optional<std::string> code = CodeText(*command.format, coded);
        // Nothing comes back when the format cannot express this colour. That is status 3 rather
        // than 2, so a script can tell it from an unreadable argument.
        if (!code) {
            qCCritical(Reports).noquote()
                << QString::fromStdString(MissingCodeText(*command.format, *colour));
            return NoCode;
        }
        return PrintStandardOutput(*code + "\n") ? 0 : Refused;
    }
    std::string listing;
    for (const auto& [name, code] : CodeListing(coded))
        listing += name + ": " + code + "\n";
    return PrintStandardOutput(listing) ? 0 : Refused;
}

int PrintFavourites(const Command& command, SettingsStore& settings) {
    const auto favourites = ReadNamedFavourites(settings);
    ReportNotes(settings);
    return PrintStandardOutput(WritePalette(command.palette, favourites)) ? 0 : Refused;
}

int ImportFavourites(const Command& command, SettingsStore& settings) {
    const InputFile file = ReadInputFile(command.argument);
    if (!file.problem.isEmpty()) {
        qCCritical(Reports).noquote()
            << QStringLiteral("cannot read %1: %2").arg(command.argument, file.problem);
        return Refused;
    }
    // The whole file is parsed before the store is touched, so one with an error leaves the stored
    // favourites as they were.
    const ReadPaletteResult palette = ReadPalette(file.content.toStdString());
    if (palette.error) {
        qCCritical(Reports).noquote() << QStringLiteral("%1, line %2: %3")
                                             .arg(command.argument)
                                             .arg(palette.error->line)
                                             .arg(QString::fromStdString(palette.error->reason));
        return Refused;
    }
    // Only the first colours that fit are stored. With room for 15, a palette of 20 gives a taken
    // of 15, and the message below ends its count with "the other 5 left out".
    const std::size_t taken =
        std::min(palette.colours.size(), static_cast<std::size_t>(SavedFavouriteCount));
    try {
        WriteStoredFavourites(settings, std::span(palette.colours).first(taken));
    } catch (const SettingsStoreError& error) {
        // The early return skips the call after the try block, so the notes are reported here too.
        ReportNotes(settings);
        qCCritical(Reports).noquote() << QString::fromStdString(error.what());
        return Refused;
    }
    ReportNotes(settings);
    // One arg() call replaces both %1 with the same number: 3 gives "3 colours taken as favourites
    // 1 to 3".
    QString said = taken == 1 ? QStringLiteral("1 colour taken as favourite 1")
                              : QStringLiteral("%1 colours taken as favourites 1 to %1").arg(taken);
    if (palette.colours.size() > taken)
        said += QStringLiteral("; the other %1 left out").arg(palette.colours.size() - taken);
    if (palette.skipped > 0) {
        said += palette.skipped == 1
                    ? QStringLiteral("; 1 declaration skipped")
                    : QStringLiteral("; %1 declarations skipped").arg(palette.skipped);
    }
    // The favourites are already written by now, so a 2 from here means only that this summary
    // could not be printed.
    return PrintStandardOutput(said.toStdString() + "\n") ? 0 : Refused;
}

} // namespace

int RunColourCommand(const Command& command, SettingsStore& settings, SystemColours& colours) {
    switch (command.kind) {
    case Command::Kind::Codes:
        return PrintCodes(command, settings, colours);
    case Command::Kind::Favourites:
        return PrintFavourites(command, settings);
    case Command::Kind::ImportFavourites:
        return ImportFavourites(command, settings);
    case Command::Kind::Contrast:
        return RunContrast(command.argument, command.otherArgument, colours);
    // A pick is not run here: main() hands it to RunPick first, and one that did arrive would end
    // as refused.
    case Command::Kind::Pick:
        break;
    }
    return Refused;
}

} // namespace lumivik

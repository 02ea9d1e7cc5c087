#include "app/colour_commands.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/input_file.h"
#include "colour/colour_input.h"
#include "colour/palette_reader.h"
#include "platform/reports.h"
#include "platform/system_colours.h"
#include "settings/code_settings.h"
#include "settings/saved_settings.h"
#include "settings/settings_store.h"
#include "settings/stored_favourites.h"

namespace lumivik {

namespace {

constexpr int Refused = 2;

void PrintUtf8(const std::string& text) {
    std::fputs(QString::fromStdString(text).toLocal8Bit().constData(), stdout);
}

void ReportNotes(SettingsStore& settings) {
    for (const QString& note : settings.TakeNotes())
        qCWarning(Reports).noquote() << note;
}

int PrintCodes(const Command& command, SettingsStore& settings, SystemColours& colours) {
    const std::optional<PackedColour> colour = ReadColourInput(command.argument.toStdString());
    if (!colour) {
        qCCritical(Reports).noquote()
            << QStringLiteral("'%1' is no colour: give %2")
                   .arg(command.argument, QString::fromUtf8(ColourInputForms.data(),
                                                            qsizetype(ColourInputForms.size())));
        return Refused;
    }
    CodedColour coded{.colour = *colour, .digitCount = ReadCodeSettings(settings).digitCount};
    ReportNotes(settings);
    coded.systemConstant = SysColorConstant(*colour, colours);
    if (command.format) {
        PrintUtf8(CodeText(*command.format, coded) + "\n");
        return 0;
    }
    std::string listing;
    for (const auto& [name, code] : CodeListing(coded))
        listing += name + ": " + code + "\n";
    PrintUtf8(listing);
    return 0;
}

int PrintFavourites(const Command& command, SettingsStore& settings) {
    const auto favourites = ReadStoredFavourites(settings);
    ReportNotes(settings);
    PrintUtf8(WritePalette(command.palette, favourites));
    return 0;
}

int ImportFavourites(const Command& command, SettingsStore& settings) {
    const InputFile file = ReadInputFile(command.argument);
    if (!file.problem.isEmpty()) {
        qCCritical(Reports).noquote()
            << QStringLiteral("cannot read %1: %2").arg(command.argument, file.problem);
        return Refused;
    }
    const ReadPaletteResult palette = ReadPalette(file.content.toStdString());
    if (palette.error) {
        qCCritical(Reports).noquote() << QStringLiteral("%1, line %2: %3")
                                             .arg(command.argument)
                                             .arg(palette.error->line)
                                             .arg(QString::fromStdString(palette.error->reason));
        return Refused;
    }
    const std::size_t taken =
        std::min(palette.colours.size(), static_cast<std::size_t>(SavedFavouriteCount));
    try {
        WriteStoredFavourites(settings, std::span(palette.colours).first(taken));
    } catch (const SettingsStoreError& error) {
        ReportNotes(settings);
        qCCritical(Reports).noquote() << QString::fromStdString(error.what());
        return Refused;
    }
    ReportNotes(settings);
    QString said = taken == 1 ? QStringLiteral("1 colour taken as favourite 1")
                              : QStringLiteral("%1 colours taken as favourites 1 to %1").arg(taken);
    if (palette.colours.size() > taken)
        said += QStringLiteral("; the other %1 left out").arg(palette.colours.size() - taken);
    PrintUtf8(said.toStdString() + "\n");
    return 0;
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
    case Command::Kind::Pick:
        break;
    }
    return Refused;
}

} // namespace lumivik

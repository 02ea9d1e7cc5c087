// A second program that saves through the real store, for the tests that need another process:
// one that is killed while saving, one that cannot write, two copies open at once.
//   settings_child save ROUND [--as-nobody]
//   settings_child write SECTION KEY TEXT [--as-nobody]   one write alone
//   settings_child saves FIRST       saves rounds FIRST, FIRST + 1, ... until killed
//   settings_child wait-save ROUND   loads, prints "loaded", saves once a line arrives
// The store's notes go to standard error, one line each, as "note: ...".
#include <cstdio>
#include <iostream>
#include <string>

#include <unistd.h>

#include <QCoreApplication>
#include <QStringList>

#include "numbered_controls.h"
#include "settings/qsettings_store.h"

using namespace lumivik;

namespace {

void PrintNotes(QSettingsStore& store) {
    for (const QString& note : store.TakeNotes())
        std::fprintf(stderr, "note: %s\n", note.toLocal8Bit().constData());
}

int Save(QSettingsStore& store, int round) {
    try {
        SaveSettings(store, test::NumberedControls(round));
    } catch (const SettingsStoreError& error) {
        PrintNotes(store);
        std::fprintf(stderr, "refused: %s\n", error.what());
        return 1;
    }
    PrintNotes(store);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lumivik"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    QSettingsStore store;
    const QString command = args.value(0);

    if (args.contains(QStringLiteral("--as-nobody")) && geteuid() == 0) {
        // Root writes through any permission; the user nobody does not.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            return 3;
    }
    if (command == QStringLiteral("save"))
        return Save(store, args.value(1).toInt());
    if (command == QStringLiteral("write")) {
        try {
            store.WriteSettings(QCoreApplication::applicationName(),
                                {{args.value(1), args.value(2), args.value(3)}});
        } catch (const SettingsStoreError& error) {
            std::fprintf(stderr, "refused: %s\n", error.what());
            return 1;
        }
        return 0;
    }
    if (command == QStringLiteral("saves")) {
        std::printf("saving\n");
        std::fflush(stdout);
        for (int round = args.value(1).toInt();; ++round) {
            if (Save(store, round) != 0)
                return 1;
            std::printf("%d\n", round);
            std::fflush(stdout);
        }
    }
    if (command == QStringLiteral("wait-save")) {
        test::NumberedControls sink(0);
        LoadSettings(store, sink);
        PrintNotes(store);
        std::printf("loaded\n");
        std::fflush(stdout);
        std::string line;
        std::getline(std::cin, line);
        return Save(store, args.value(1).toInt());
    }
    return 2;
}

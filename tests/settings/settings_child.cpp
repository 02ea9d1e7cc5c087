// A second program that saves through the real store, for the tests that need another process:
// one that is killed while saving, one that cannot write, two copies open at once.
//   settings_child save ROUND [--as-nobody] [--file-size-limit BYTES]
//   settings_child saves FIRST       saves rounds FIRST, FIRST + 1, ... until killed
//   settings_child wait-save ROUND   loads, prints "loaded", saves once a line arrives
#include "numbered_controls.h"
#include "settings/ini_file_store.h"

#include <QCoreApplication>
#include <QStringList>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

using namespace lumivik;

namespace {

int Save(IniFileStore& store, int round) {
    try {
        SaveSettings(store, test::NumberedControls(round));
    } catch (const SettingsStoreError& error) {
        std::fprintf(stderr, "refused: %s\n", error.what());
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Lumivik"));
    const QStringList args = QCoreApplication::arguments().mid(1);
    IniFileStore store(QStringLiteral("Lumivik"));
    const QString command = args.value(0);

    if (command == QStringLiteral("save")) {
        if (args.contains(QStringLiteral("--as-nobody")) && geteuid() == 0) {
            // Root writes through any permission; the user nobody does not.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                return 3;
        }
        const qsizetype limit = args.indexOf(QStringLiteral("--file-size-limit"));
        if (limit >= 0) {
            // A full disk, as far as this process can tell: a longer write fails.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlim_t bytes = args.value(limit + 1).toULongLong();
            const rlimit rl{bytes, bytes};
            if (setrlimit(RLIMIT_FSIZE, &rl) != 0)
                return 3;
        }
        return Save(store, args.value(1).toInt());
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
        std::printf("loaded\n");
        std::fflush(stdout);
        std::string line;
        std::getline(std::cin, line);
        return Save(store, args.value(1).toInt());
    }
    return 2;
}

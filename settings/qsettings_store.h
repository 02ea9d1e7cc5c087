#pragma once

#include "settings/settings_store.h"

#include <QMap>
#include <QVariant>

#include <cstdint>
#include <map>

namespace lumivik {

// Which file is under a name, and as of when: a save puts a new one there.
struct SettingsFileIdentity {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0; // nanoseconds
    bool operator==(const SettingsFileIdentity&) const = default;
};

// The user's settings in QSettings' INI format: the texts of an application are in
// $XDG_CONFIG_HOME/Lumivik/<application>.ini (default ~/.config), and only there.
//
// The file is read once, through one QSettings, and only when it is a regular file (or a link
// to one) of at most 1 MiB: a larger one is no file this program wrote, and anything else
// (a FIFO, a folder) could hang the program or cannot be read; then every key reads as its
// default and one note says why. A save writes all its texts at once, under QSettings' own
// lock file: the file as it is then goes into a new file of the same folder, QSettings adds the
// texts there, and the new file is renamed into place. A save that is cut off or refused leaves
// the old file whole, and of two copies the one saving last decides. A file that held something
// unusable is kept once as <file>.bak before it is first written over.
class QSettingsStore : public SettingsStore {
public:
    QString ReadSetting(const QString& application, const QString& section, const QString& key,
                        const QString& defaultText) override;
    void WriteSettings(const QString& application, const QList<SettingText>& texts) override;
    void KeepUnusable(const QString& application) override;
    QStringList TakeNotes() override;

private:
    struct Loaded {
        QMap<QString, QVariant> values; // by "section/key"
        bool neverWrite = false;        // not a regular file
        bool keepBeforeWrite = false;   // holds something unusable
        SettingsFileIdentity identity;  // of the file read, or of the last one written
    };
    Loaded& Load(const QString& application);

    std::map<QString, Loaded> loaded_;
    QStringList notes_;
};

} // namespace lumivik

#pragma once

#include "settings/ini_text.h"
#include "settings/settings_store.h"

#include <cstdint>

namespace lumivik {

// The user's settings as an INI file: $XDG_CONFIG_HOME/<organisation>/<application>.ini.
//
// Every write is saved at once, so a refusal is known at the key that was refused. A write takes
// the file's lock, reads the file again if another program replaced it since, and stores the
// whole file through a temporary file that is renamed into place only when all of it was
// written: a save that is cut off or refused leaves the previous file, never a part of one, and
// of two copies of the program the one saving last decides.
//
// QSettings is not used: in Qt 6.4 its INI writer renames a partly written file into place when
// the disk is full, and it reads some hand-typed texts back as lists or variants.
class IniFileStore : public SettingsStore {
public:
    explicit IniFileStore(QString organisation) : organisation_(std::move(organisation)) {}

    QString ReadSetting(const QString& application, const QString& section, const QString& key,
                        const QString& defaultText) override;
    void WriteSetting(const QString& application, const QString& section, const QString& key,
                      const QString& text) override;

    // Where the texts of an application are kept, following XDG_CONFIG_HOME as it is now.
    QString FileName(const QString& application) const;

private:
    // Identifies one version of the file on disk: a replaced file has a new inode.
    struct Stamp {
        bool exists = false;
        std::uint64_t device = 0, inode = 0;
        std::int64_t size = 0, modifiedSeconds = 0, modifiedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp StampOf(const QString& fileName);
    // The file's texts, read again only when the file on disk is another one than last time.
    const IniValues& Current(const QString& fileName);

    QString organisation_;
    QString cachedFile_;
    Stamp cachedStamp_;
    IniValues cached_;
};

} // namespace lumivik

#pragma once

#include "settings/settings_store.h"

namespace lumivik {

// The user's settings through QSettings in INI format, user scope, organisation "Lumivik": the
// texts of an application are in $XDG_CONFIG_HOME/Lumivik/<application>.ini (default
// ~/.config), and only there.
//
// Every call opens the file afresh, so a changed application name and a save by another copy of
// the program count at once, and the error status of one call does not carry over to the next.
// Every write is saved at once, so a refusal is known at the key that was refused. QSettings
// saves under a lock file, through a temporary file renamed into place: a save that is cut off
// leaves the previous file, and of two copies the one saving last decides. A disk too full for
// the new file is found before QSettings writes, since QSettings itself would not notice.
class QSettingsStore : public SettingsStore {
public:
    QString ReadSetting(const QString& application, const QString& section, const QString& key,
                        const QString& defaultText) override;
    void WriteSetting(const QString& application, const QString& section, const QString& key,
                      const QString& text) override;
};

} // namespace lumivik

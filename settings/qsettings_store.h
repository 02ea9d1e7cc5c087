#pragma once

#include "settings/file_replacement.h"
#include "settings/settings_store.h"

#include <QMap>
#include <QVariant>

#include <map>

namespace lumivik {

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
        FileIdentity identity;          // of the file read, or of the last one written
    };
    Loaded& Load(const QString& application);

    std::map<QString, Loaded> loaded_;
    QStringList notes_;
};

} // namespace lumivik

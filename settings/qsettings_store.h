#pragma once

#include <map>

#include <QMap>
#include <QVariant>

#include "settings/settings_store.h"

class QSettings;

namespace lumivik {

namespace file_system {
struct ExaminedFile;
}
class FileReplacement;

// The user's settings in QSettings' INI format: the texts of an application are in
// $XDG_CONFIG_HOME/Lumivik/<application>.ini (default ~/.config), on Windows in
// %APPDATA%\Lumivik\<application>.ini, and only there.
//
// The file is read once, through one QSettings, and only when it is a regular file (or a link
// to one) of at most 1 MiB: a larger one is no file this program wrote, and anything else
// (a FIFO, a folder) could hang the program or cannot be read; then every key reads as its
// default and one note says why. A save takes QSettings' own lock file, reads the file as it is
// then and merges into it the texts that differ from what this copy read or last wrote (a key
// read as its default counts as holding it), and those the file lacks: what other copies saved
// meanwhile under the other keys stays, and of two copies that changed the same key the one
// saving last decides. The merged file is written beside the old one and renamed into place, so a
// save that is cut off or refused leaves the old file whole (by FileReplacement: Qt 6.4's own
// replacement puts a short file in place on a nearly full disk and reports no error). A file that
// held something unusable is kept once as <file>.bak before it is first written over; one that
// could not be read at all is written afresh with every text. A file kept as a link stays one:
// the save writes the file it names, made afresh where it is not there yet and refused where its
// folder is missing. While a copy is open it can read the file again to take what other copies
// saved meanwhile (TakeOthersChanges): those texts then count as its own reading.
class QSettingsStore : public SettingsStore {
public:
    QString ReadSetting(const QString& application, const QString& section, const QString& key,
                        const QString& defaultText) override;
    void WriteSettings(const QString& application, const QList<SettingText>& texts) override;
    void KeepUnusable(const QString& application) override;
    QStringList TakeNotes() override;
    QString SettingsFile(const QString& application) const override;
    QList<SettingChange> TakeOthersChanges(const QString& application,
                                           const QStringList& sections) override;

private:
    struct Loaded {
        QMap<QString, QVariant> values;  // by "section/key": as read, or as last written
        QMap<QString, QString> defaults; // keys missing from the file, by the default read
        bool known = false;              // the file was read, or there was none
        bool neverWrite = false;         // not a regular file
        bool keepBeforeWrite = false;    // holds something unusable
    };
    // What merging the texts into the scratch file came to.
    enum class Merge { NothingChanged, Merged, StartedAfresh };

    Loaded& Load(const QString& application);
    static bool Changed(const Loaded& loaded, const SettingText& entry);
    static bool ChangesNothing(const Loaded& loaded, const QString& fileName,
                               const QList<SettingText>& texts);
    static Merge MergeIntoScratch(const QString& fileName, const QString& scratch,
                                  const file_system::ExaminedFile& old, const Loaded& loaded,
                                  const QList<SettingText>& texts);
    static QList<SettingText> TextsToMerge(const Loaded& loaded, const QList<SettingText>& texts,
                                           const QSettings& file, bool afresh);
    void KeepOldCopy(const QString& fileName, const FileReplacement& replacement);
    static void Remember(Loaded& loaded, const QList<SettingText>& texts);

    std::map<QString, Loaded> loaded_;
    QStringList notes_;
};

} // namespace lumivik

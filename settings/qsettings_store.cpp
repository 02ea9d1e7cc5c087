#include "settings/qsettings_store.h"

#include <algorithm>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryFile>

#include "platform/file_system.h"
#include "settings/file_replacement.h"
#include "settings/settings_lock.h"

namespace lumivik {

namespace {

const QString Organisation = QStringLiteral("Lumivik");
constexpr qint64 LargestFile = 1 << 20;

// Where QSettings keeps an application's file in user scope on this system.
QString FileName(const QString& application) {
    return file_system::UserSettingsFolder() + QLatin1Char('/') + Organisation + QLatin1Char('/') +
           application + QStringLiteral(".ini");
}

QString Path(const QString& section, const QString& key) {
    return section + QLatin1Char('/') + key;
}

[[noreturn]] void Refuse(const QString& fileName, const QString& why) {
    throw SettingsStoreError(QStringLiteral("the settings could not be written to %1 (%2)")
                                 .arg(fileName, why)
                                 .toStdString(),
                             fileName, why);
}

// What a save puts on the disk besides the old file: the copy of it, the new file (the copy with
// the texts, each escaped to at most six bytes a byte) and QSettings' lock file, each rounded
// up to whole blocks.
qint64 RoomFor(const QString& folder, qint64 oldSize, const QList<SettingText>& texts) {
    const qint64 block = file_system::BlockSize(folder);
    qint64 added = 0;
    for (const SettingText& entry : texts)
        added += 6 * (entry.section.toUtf8().size() + entry.key.toUtf8().size() +
                      entry.text.toUtf8().size()) +
                 8;
    const auto blocks = [block](qint64 bytes) { return (bytes + block - 1) / block * block; };
    return blocks(oldSize) + blocks(oldSize + added) + block;
}

bool IsUtf8(const QByteArray& content) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    static_cast<void>(QString(decoder.decode(content)));
    return !decoder.hasError();
}

// The file a save replaces, once its folder is there. Refuses one that cannot be written.
QString ExamineTarget(const QString& fileName) {
    if (!QDir().mkpath(QFileInfo(fileName).absolutePath()))
        Refuse(fileName, QStringLiteral("its folder cannot be made"));
    // A link keeps naming the same file, also one still to be made: that file is the one replaced.
    const QString target = FileReplacement::TargetOf(fileName);
    // QSettings refuses a read-only file; a rename would not.
    if (QFileInfo::exists(target)) {
        if (const QString why = file_system::NotWritable(target); !why.isEmpty())
            Refuse(fileName, why);
    }
    return target;
}

// Qt 6.4 does not notice a short write when QSettings saves (see FileReplacement), so the room is
// reserved first: where it is lacking the write is refused before anything is changed.
void ReserveRoom(const QString& fileName, const QString& target, const QList<SettingText>& texts) {
    const QString folder = QFileInfo(target).absolutePath();
    if (const QString why =
            FileReplacement::MissingRoom(folder, RoomFor(folder, QFileInfo(target).size(), texts));
        !why.isEmpty())
        Refuse(fileName, why);
}

// Under the lock the file is what the last save of any copy left.
ExaminedFile ExamineUnderLock(const QString& fileName, const QString& target) {
    FileReplacement::RemoveLeftovers(target);
    ExaminedFile old = FileReplacement::Examine(target, LargestFile);
    switch (old.kind) {
    case ExaminedFile::Unreadable:
    case ExaminedFile::NotRegular:
        Refuse(fileName, old.why);
    case ExaminedFile::Missing:
    case ExaminedFile::Regular:
    case ExaminedFile::TooLarge:
        break;
    }
    return old;
}

// The old file's bytes and permissions into the scratch file, which the texts are merged into.
void CopyIntoScratch(const QString& fileName, FileReplacement& replacement,
                     const ExaminedFile& old) {
    const auto oldMode = old.kind == ExaminedFile::Missing ? std::nullopt : std::optional(old.mode);
    if (const QString why = replacement.WriteScratch(old.content, oldMode); !why.isEmpty())
        Refuse(fileName, why);
}

// Lines QSettings could not parse, or bytes that are no UTF-8, would come out of a rewrite
// changed or not at all: such a file is started afresh and the old one kept.
bool CannotBeRewritten(const QSettings& file, const ExaminedFile& old) {
    return old.kind == ExaminedFile::TooLarge || file.status() == QSettings::FormatError ||
           !IsUtf8(old.content);
}

// QSettings rewrites the whole file; a save that would change nothing is left out, so a close
// that changed nothing keeps a hand-edited file as it is.
bool ChangesFile(const QSettings& file, const QList<SettingText>& merged) {
    return std::any_of(merged.begin(), merged.end(), [&](const SettingText& entry) {
        const QVariant stored = file.value(Path(entry.section, entry.key));
        return stored.typeId() != QMetaType::QString || stored.toString() != entry.text;
    });
}

void SaveScratch(const QString& fileName, const QString& scratch, QSettings& file,
                 const QList<SettingText>& merged, bool afresh) {
    if (afresh)
        file.clear();
    for (const SettingText& entry : merged)
        file.setValue(Path(entry.section, entry.key), entry.text);
    const FileIdentity before = FileReplacement::IdentityOf(scratch);
    file.sync();
    // A FormatError hides an AccessError that follows it: whether QSettings put a new file in
    // place tells if its save happened.
    if (file.status() == QSettings::AccessError || FileReplacement::IdentityOf(scratch) == before)
        Refuse(fileName, QStringLiteral("QSettings could not save it"));
}

void PutInPlace(const QString& fileName, FileReplacement& replacement) {
    if (const QString why = replacement.Commit(); !why.isEmpty())
        Refuse(fileName, why);
}

} // namespace

QSettingsStore::Loaded& QSettingsStore::Load(const QString& application) {
    if (const auto it = loaded_.find(application); it != loaded_.end())
        return it->second;
    Loaded& loaded = loaded_[application];
    const QString fileName = FileName(application);
    const ExaminedFile file = FileReplacement::Examine(fileName, LargestFile);
    switch (file.kind) {
    case ExaminedFile::Missing:
        loaded.known = true;
        break;
    case ExaminedFile::Unreadable:
        notes_ << QStringLiteral("the settings could not be read from %1 (%2); the defaults are "
                                 "used")
                      .arg(fileName, file.why);
        break;
    case ExaminedFile::NotRegular:
        loaded.neverWrite = true;
        notes_ << QStringLiteral("the settings could not be read from %1 (%2); the defaults are "
                                 "used and nothing is saved there")
                      .arg(fileName, file.why);
        break;
    case ExaminedFile::TooLarge:
        loaded.keepBeforeWrite = true;
        notes_ << QStringLiteral("the settings file %1 is larger than 1 MiB, so this program did "
                                 "not write it; it is not loaded and the defaults are used")
                      .arg(fileName);
        break;
    case ExaminedFile::Regular: {
        loaded.known = true;
        QSettings settings(fileName, QSettings::IniFormat);
        for (const QString& key : settings.allKeys())
            loaded.values.insert(key, settings.value(key));
        // A file that cannot be read, or only in part, gives what it holds: FormatError is no
        // reason to give up the values QSettings did read.
        if (settings.status() == QSettings::AccessError) {
            notes_ << QStringLiteral("the settings could not be read from %1; the defaults are "
                                     "used")
                          .arg(fileName);
        }
        break;
    }
    }
    return loaded;
}

// A stored value that QSettings reads as something else than a plain string (a hand-typed
// "a, b" is a list, "@Variant(...)" a serialised variant) is taken as its text when QVariant
// converts it to one (a byte array, a number, a one-item list) and is no text otherwise (a
// longer list, a rectangle, a variant that cannot be read): the load procedure then uses the
// key's default, as for any value it cannot use.
QString QSettingsStore::ReadSetting(const QString& application, const QString& section,
                                    const QString& key, const QString& defaultText) {
    Loaded& loaded = Load(application);
    const QString path = Path(section, key);
    const auto it = loaded.values.constFind(path);
    if (it == loaded.values.constEnd()) {
        if (loaded.known)
            loaded.defaults.insert(path, defaultText);
        return defaultText;
    }
    QVariant value = *it;
    if (value.typeId() != QMetaType::QString && !value.convert(QMetaType::fromType<QString>()))
        throw SettingsStoreError(QStringLiteral("%1 holds no text under %2")
                                     .arg(FileName(application), path)
                                     .toStdString());
    QString text = value.toString();
    // A stored empty text is one, not a missing one.
    return text.isNull() ? QStringLiteral("") : text;
}

void QSettingsStore::KeepUnusable(const QString& application) {
    Load(application).keepBeforeWrite = true;
}

QStringList QSettingsStore::TakeNotes() {
    QStringList notes;
    notes.swap(notes_);
    return notes;
}

QString QSettingsStore::SettingsFile(const QString& application) const {
    return FileName(application);
}

// The file as it is now, read from a copy outside its folder: QSettings keeps what it read of
// a file by its name for as long as its size and time stay the same, which a save within the
// same millisecond would fool, and a copy beside it would wake the watch on the folder again.
// No lock: every writer replaces the file by a rename, so what is read is one whole file.
QList<SettingChange> QSettingsStore::TakeOthersChanges(const QString& application,
                                                       const QStringList& sections) {
    Loaded& loaded = Load(application);
    if (!loaded.known || loaded.neverWrite)
        return {};
    const ExaminedFile file = FileReplacement::Examine(FileName(application), LargestFile);
    if (file.kind != ExaminedFile::Regular || !IsUtf8(file.content))
        return {};
    QTemporaryFile copy;
    if (!copy.open() || copy.write(file.content) != file.content.size() || !copy.flush())
        return {};
    QSettings settings(copy.fileName(), QSettings::IniFormat);
    const QStringList paths = settings.allKeys();
    if (settings.status() != QSettings::NoError)
        return {};
    QList<SettingChange> changes;
    for (const QString& path : paths) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'));
        if (slash < 0 || !sections.contains(path.left(slash)))
            continue;
        const QVariant value = settings.value(path);
        // What is no text (a hand-typed list) is nobody's save: it is left for loading to judge.
        if (value.typeId() != QMetaType::QString)
            continue;
        const QString text = value.toString();
        QString before;
        if (const auto held = loaded.values.constFind(path); held != loaded.values.constEnd()) {
            if (held->typeId() == QMetaType::QString && held->toString() == text)
                continue;
            before = held->toString();
        } else if (const auto read = loaded.defaults.constFind(path);
                   read != loaded.defaults.constEnd()) {
            if (*read == text)
                continue;
            before = *read;
        }
        changes.append({path.left(slash), path.mid(slash + 1), before, text});
        loaded.values.insert(path, text);
        loaded.defaults.remove(path);
    }
    return changes;
}

// Whether the text is other than what this copy read under its key or last wrote there.
bool QSettingsStore::Changed(const Loaded& loaded, const SettingText& entry) {
    const QString path = Path(entry.section, entry.key);
    if (const auto it = loaded.values.constFind(path); it != loaded.values.constEnd())
        return it->typeId() != QMetaType::QString || it->toString() != entry.text;
    const auto it = loaded.defaults.constFind(path);
    return it == loaded.defaults.constEnd() || *it != entry.text;
}

void QSettingsStore::WriteSettings(const QString& application, const QList<SettingText>& texts) {
    Loaded& loaded = Load(application);
    const QString fileName = FileName(application);
    // A file never written: loading has said so already.
    if (loaded.neverWrite || ChangesNothing(loaded, fileName, texts))
        return;
    const QString target = ExamineTarget(fileName);
    ReserveRoom(fileName, target, texts);

    SettingsLock lock(fileName);
    if (const QString why = lock.Acquire(); !why.isEmpty())
        Refuse(fileName, why);
    const ExaminedFile old = ExamineUnderLock(fileName, target);
    FileReplacement replacement(target);
    CopyIntoScratch(fileName, replacement, old);
    const Merge merge = MergeIntoScratch(fileName, replacement.ScratchName(), old, loaded, texts);
    if (merge != Merge::NothingChanged) {
        if ((loaded.keepBeforeWrite || merge == Merge::StartedAfresh) &&
            old.kind != ExaminedFile::Missing)
            KeepOldCopy(fileName, replacement);
        PutInPlace(fileName, replacement);
        loaded.keepBeforeWrite = false;
    }
    Remember(loaded, texts);
}

// A close that changed nothing writes nothing: a hand-edited file and what other copies saved
// meanwhile stay as they are.
bool QSettingsStore::ChangesNothing(const Loaded& loaded, const QString& fileName,
                                    const QList<SettingText>& texts) {
    return std::none_of(texts.begin(), texts.end(),
                        [&](const SettingText& entry) { return Changed(loaded, entry); }) &&
           FileReplacement::IdentityOf(fileName).exists;
}

QSettingsStore::Merge QSettingsStore::MergeIntoScratch(const QString& fileName,
                                                       const QString& scratch,
                                                       const ExaminedFile& old,
                                                       const Loaded& loaded,
                                                       const QList<SettingText>& texts) {
    QSettings file(scratch, QSettings::IniFormat);
    static_cast<void>(file.allKeys());
    const bool afresh = CannotBeRewritten(file, old);
    const QList<SettingText> merged = TextsToMerge(loaded, texts, file, afresh);
    if (!ChangesFile(file, merged))
        return Merge::NothingChanged;
    SaveScratch(fileName, scratch, file, merged, afresh);
    return afresh ? Merge::StartedAfresh : Merge::Merged;
}

// Into the file as it is now go the texts this copy changed, and those the file lacks; what
// another copy saved meanwhile under the other keys stays. A file started afresh takes them all.
QList<SettingText> QSettingsStore::TextsToMerge(const Loaded& loaded,
                                                const QList<SettingText>& texts,
                                                const QSettings& file, bool afresh) {
    QList<SettingText> merged;
    for (const SettingText& entry : texts) {
        if (afresh || Changed(loaded, entry) || !file.contains(Path(entry.section, entry.key)))
            merged.append(entry);
    }
    return merged;
}

void QSettingsStore::KeepOldCopy(const QString& fileName, const FileReplacement& replacement) {
    const QString copyName = fileName + QStringLiteral(".bak");
    if (const QString why = replacement.KeepCopy(copyName); !why.isEmpty())
        Refuse(fileName,
               QStringLiteral("the old file could not be kept as %1: %2").arg(copyName, why));
    notes_ << QStringLiteral("the settings file %1 held something that could not be read; it is "
                             "kept as %2")
                  .arg(fileName, copyName);
}

// What this copy holds is what the file has from it now, whether the save wrote it or found it
// there; a later change is measured against it.
void QSettingsStore::Remember(Loaded& loaded, const QList<SettingText>& texts) {
    for (const SettingText& entry : texts) {
        const QString path = Path(entry.section, entry.key);
        loaded.values.insert(path, entry.text);
        loaded.defaults.remove(path);
    }
}

} // namespace lumivik

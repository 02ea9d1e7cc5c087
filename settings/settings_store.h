#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include <QList>
#include <QString>
#include <QStringList>

namespace lumivik {

// The store refused a write, or holds something under a key that is no text.
class SettingsStoreError : public std::runtime_error {
public:
    explicit SettingsStoreError(const std::string& what) : std::runtime_error(what) {}
    // A write refused: which file, and why, for the user.
    SettingsStoreError(const std::string& what, QString fileName, QString reason)
        : std::runtime_error(what), fileName_(std::move(fileName)), reason_(std::move(reason)) {}
    const QString& FileName() const { return fileName_; }
    const QString& Reason() const { return reason_; }

private:
    QString fileName_;
    QString reason_;
};

// One text to store, by section and key.
struct SettingText {
    QString section;
    QString key;
    QString text;
};

// A text another writer stored: what this store held under the key before (what it read, the
// default it was read with where nothing was stored, or what it last wrote; null where it never
// read the key), and what is stored now.
struct SettingChange {
    QString section;
    QString key;
    QString before;
    QString after;
};

// A per-user store of texts, each addressed by application, section and key. What is stored
// for an application is read once, at its first read.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultText when nothing is stored under that key, section or
    // application. A stored empty text is returned as it is.
    virtual QString ReadSetting(const QString& application, const QString& section,
                                const QString& key, const QString& defaultText) = 0;
    // Stores the texts in one write, creating the application's entry and the sections as
    // needed: afterwards every one of them is stored, or, when the store refuses the write
    // (SettingsStoreError), none, and what was stored before stays whole. A text equal to what
    // this store read under its key or last wrote there may be left as another writer stored
    // it meanwhile.
    virtual void WriteSettings(const QString& application, const QList<SettingText>& texts) = 0;
    // Some of what is stored for the application could not be used: before the store first
    // writes over it, it keeps what it holds now.
    virtual void KeepUnusable(const QString& application) = 0;
    // What reading or writing met that the user should hear of, one line each, each given once.
    virtual QStringList TakeNotes() = 0;

    // The file that holds the application's texts, for a watch on it; empty for a store that
    // keeps them in no file (it then has no other writers to tell of).
    virtual QString SettingsFile(const QString& application) const = 0;
    // Reads what is stored afresh and gives, key by key, what another writer stored in the
    // sections named since this store read or last wrote it. From then on this store holds
    // those texts as its own: a later write leaves them as they are unless it changes them.
    // Nothing where the stored texts cannot be read now.
    virtual QList<SettingChange> TakeOthersChanges(const QString& application,
                                                   const QStringList& sections) = 0;
};

} // namespace lumivik

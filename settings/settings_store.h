#pragma once

#include <QString>

#include <stdexcept>
#include <string>

namespace lumivik {

// The store refused a write, or holds something under a key that is no text.
class SettingsStoreError : public std::runtime_error {
public:
    explicit SettingsStoreError(const std::string& what) : std::runtime_error(what) {}
};

// A per-user store of texts, each addressed by application, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or defaultText when nothing is stored under that key, section or
    // application. A stored empty text is returned as it is.
    virtual QString ReadSetting(const QString& application, const QString& section,
                                const QString& key, const QString& defaultText) = 0;
    // Stores the text, creating the application's entry and the section as needed. Throws
    // SettingsStoreError when the store refuses the write.
    virtual void WriteSetting(const QString& application, const QString& section,
                              const QString& key, const QString& text) = 0;
};

} // namespace lumivik

#pragma once

#include "settings/settings_store.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace lumivik {

// Texts kept in memory by application, section and key, with a log of every read and write
// ("read Section/Key", "write Section/Key=text"). It can be told to refuse writes from one key
// on, or to hold something that is no text under a key.
class FakeSettingsStore : public SettingsStore {
public:
    QString ReadSetting(const QString& application, const QString& section, const QString& key,
                        const QString& defaultText) override {
        applications.append(application);
        log.append(QStringLiteral("read ") + section + QLatin1Char('/') + key);
        if (noText.contains(section + QLatin1Char('/') + key))
            throw SettingsStoreError("no text stored");
        return Stored(application, section, key).value_or(defaultText);
    }

    void WriteSetting(const QString& application, const QString& section, const QString& key,
                      const QString& text) override {
        applications.append(application);
        if (refuseFrom == key)
            refusing = true;
        if (refusing)
            throw SettingsStoreError("the store refused the write");
        log.append(QStringLiteral("write ") + section + QLatin1Char('/') + key + QLatin1Char('=') +
                   text);
        values.insert(Address(application, section, key), text);
    }

    void Store(const QString& section, const QString& key, const QString& text,
               const QString& application = QStringLiteral("Lumivik")) {
        values.insert(Address(application, section, key), text);
    }
    std::optional<QString> Stored(const QString& application, const QString& section,
                                  const QString& key) const {
        const auto it = values.constFind(Address(application, section, key));
        if (it == values.constEnd())
            return std::nullopt;
        return *it;
    }
    std::optional<QString> Stored(const QString& section, const QString& key) const {
        return Stored(QStringLiteral("Lumivik"), section, key);
    }
    // Only what was written, in order, without the reads.
    QStringList Writes() const {
        QStringList writes;
        for (const QString& entry : log) {
            if (entry.startsWith(QStringLiteral("write ")))
                writes.append(entry.mid(6));
        }
        return writes;
    }

    QMap<QString, QString> values;
    QStringList log;
    QStringList applications;
    QSet<QString> noText; // "Section/Key"
    QString refuseFrom;   // a key: writes are refused from it on
    bool refusing = false;

private:
    static QString Address(const QString& application, const QString& section, const QString& key) {
        return application + QLatin1Char('\n') + section + QLatin1Char('\n') + key;
    }
};

} // namespace lumivik

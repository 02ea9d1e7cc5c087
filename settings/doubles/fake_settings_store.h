#pragma once

#include <algorithm>
#include <optional>

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include "settings/settings_store.h"

namespace lumivik {

// Texts kept in memory by application, section and key, with a log of every read and write
// ("read Section/Key", "write Section/Key=text"). It can be told to refuse writes, to hold
// something that is no text under a key, or to have notes for the user.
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

    void WriteSettings(const QString& application, const QList<SettingText>& texts) override {
        applications.append(application);
        ++saves;
        if (refusals > 0 || refuse) {
            refusals = std::max(refusals - 1, 0);
            throw SettingsStoreError("the store refused the write", fileName,
                                     QStringLiteral("the store refused the write"));
        }
        for (const SettingText& entry : texts) {
            log.append(QStringLiteral("write ") + entry.section + QLatin1Char('/') + entry.key +
                       QLatin1Char('=') + entry.text);
            values.insert(Address(application, entry.section, entry.key), entry.text);
        }
    }

    void KeepUnusable(const QString& application) override { keptUnusable.append(application); }

    QStringList TakeNotes() override {
        QStringList taken;
        taken.swap(notes);
        return taken;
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
    bool refuse = false;
    int refusals = 0; // writes refused before refuse decides
    QString fileName = QStringLiteral("/home/user/.config/Lumivik/Lumivik.ini"); // as refused
    int saves = 0;            // calls of WriteSettings
    QStringList keptUnusable; // applications KeepUnusable was called for
    QStringList notes;        // handed out by TakeNotes

private:
    static QString Address(const QString& application, const QString& section, const QString& key) {
        return application + QLatin1Char('\n') + section + QLatin1Char('\n') + key;
    }
};

} // namespace lumivik

#pragma once

#include <span>

#include <QString>
#include <QStringList>

#include "colour/packed_colour.h"
#include "settings/settings_store.h"

namespace lumivik {

enum class CodeOption { Decimal, Hexadecimal, Html, VB };

// A code option as stored, with what it reads as when nothing is stored.
struct SavedOption {
    CodeOption option;
    QString key;
    bool selected;
};

// The controls whose values survive a restart, as the load and save procedures see them.
// The window implements this; writes go through its controls, so they raise the handlers that
// a write from code raises.
class SavedControls {
public:
    virtual ~SavedControls() = default;
    virtual PackedColour Favourite(int index) const = 0;
    virtual void SetFavourite(int index, PackedColour colour) = 0;
    // Empty for a favourite without a name.
    virtual QString FavouriteName(int index) const = 0;
    virtual void SetFavouriteName(int index, const QString& name) = 0;
    virtual PackedColour CurrentColour() const = 0;
    virtual void MakeCurrent(PackedColour colour) = 0;
    virtual int AutoCopy() const = 0;
    virtual void SetAutoCopy(int value) = 0;
    virtual bool Option(CodeOption option) const = 0;
    virtual void SetOption(CodeOption option, bool selected) = 0;
    virtual QString DigitCount() const = 0;
    virtual void SetDigitCount(const QString& text) = 0;
};

inline constexpr int SavedFavouriteCount = 15;

// The four code options in loading order: when several say "True", the last of them stays
// selected, and a "False" clears only its own.
std::span<const SavedOption> SavedOptions();

// What favourite index (0 to 14) holds when nothing usable is stored: QuickBASIC colour index + 1.
PackedColour FavouriteDefault(int index);
// Whether the store has a name for favourite index (a key that holds no text counts): a save
// that drops the name must then write it empty, one that has none to drop writes no key.
bool HoldsFavouriteName(SettingsStore& store, int index);

// The application name under which every value is kept: the program's title, asked for afresh
// at each read and write.
QString ProgramTitle();

// Restores the favourites with their names, the digit count, the current colour, automatic copying
// and the code options, in this order. The digit count comes before the colour so that the first
// Long code already has the saved width. A value that cannot be loaded (no number, out of range,
// not a Boolean, no text) gives way to its key's default and loading goes on; the keys so affected
// are returned, each once, and the store keeps what it holds before it next writes over it.
QStringList LoadSettings(SettingsStore& store, SavedControls& controls);

// Writes all twenty-two values in one write, with the favourites' names: a name only where
// there is one or the store holds one, so that a file without names stays without them. A write
// that the store refuses throws SettingsStoreError, and every key keeps what was stored before.
void SaveSettings(SettingsStore& store, const SavedControls& controls);

// Takes into the controls the favourites and names that another writer stored since the store
// last read or wrote them (an import, another window's save), but only where this window has
// not changed them itself: a favourite whose colour differs from what the store held keeps its
// colour and its name, and a name that differs stays too. A text that cannot be loaded leaves
// its favourite as it is. Returns the indexes taken, ascending.
QList<int> TakeOthersFavourites(SettingsStore& store, SavedControls& controls);

// The texts as stored: signed decimal, "True"/"False". The readings throw RuntimeError for a
// text that is no such value.
QString DecimalText(std::int32_t value);
QString BooleanText(bool value);
std::int32_t ReadColour(const QString& text);
int ReadAutoCopy(const QString& text);
bool ReadBoolean(const QString& text);

} // namespace lumivik

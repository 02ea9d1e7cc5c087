#pragma once

#include "settings/saved_settings.h"

namespace lumivik::test {

// Controls whose twenty-two values all tell which save wrote them: favourite i holds
// 100 * round + i, the current colour and the digit count hold the round itself.
struct NumberedControls : SavedControls {
    explicit NumberedControls(int saveRound) : round(saveRound) {}
    int round;

    PackedColour Favourite(int index) const override { return 100 * round + index; }
    void SetFavourite(int, PackedColour) override {}
    QString FavouriteName(int) const override { return {}; }
    void SetFavouriteName(int, const QString&) override {}
    PackedColour CurrentColour() const override { return round; }
    void MakeCurrent(PackedColour) override {}
    int AutoCopy() const override { return round % 2; }
    void SetAutoCopy(int) override {}
    bool Option(CodeOption option) const override { return static_cast<int>(option) == round % 4; }
    void SetOption(CodeOption, bool) override {}
    QString DigitCount() const override { return QString::number(round); }
    void SetDigitCount(const QString&) override {}
};

} // namespace lumivik::test

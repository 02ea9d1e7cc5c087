#pragma once

#include "platform/clipboard.h"

namespace lumivik {

class QtClipboard : public Clipboard {
public:
    bool SetText(const QString& text) override;
};

} // namespace lumivik

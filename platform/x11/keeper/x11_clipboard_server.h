#pragma once

#include <cstdint>
#include <string>

struct xcb_connection_t;

namespace lumivik {

// Serves one text as the X11 CLIPBOARD selection until another program takes the clipboard or
// the connection to the X server ends. It takes the clipboard only from expectedOwner or when
// nobody holds it, so a program that copied in the meantime keeps what it copied. A text too
// large for one request goes in parts (INCR). False when the clipboard could not be taken.
bool ServeClipboard(xcb_connection_t* connection, const std::string& utf8Text,
                    std::uint32_t expectedOwner);

// The text in ISO 8859-1 for the STRING target: characters beyond it become '?'.
struct Latin1Text {
    std::string bytes;
    bool exact = true;
};
Latin1Text ToLatin1(const std::string& utf8Text);

} // namespace lumivik

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumivik {

// One token of CSS Syntax Level 3.
struct CssToken {
    enum class Type {
        Ident,
        Function, // its name and the "(" after it
        AtKeyword,
        Hash,
        String,
        BadString,
        Url,
        BadUrl,
        Delim,
        Number,
        Percentage,
        Dimension,
        Whitespace,
        Cdo,
        Cdc,
        Colon,
        Semicolon,
        Comma,
        OpenSquare,
        CloseSquare,
        OpenParen,
        CloseParen,
        OpenCurly,
        CloseCurly,
    };
    Type type = Type::Delim;
    // The name of an ident, function, at-keyword or hash and the text of a string, with its
    // escapes read; the character of a delim.
    std::string value;
    std::size_t offset = 0; // where its text starts in the stylesheet
    std::size_t length = 0; // and how long it is
};

// The tokens of a stylesheet in UTF-8, comments left out, as CSS Syntax Level 3 tokenizes it;
// bytes from 0x80 up count as letters of names. Never fails: what is no token becomes a delim,
// as it does for CSS.
std::vector<CssToken> TokenizeCss(std::string_view css);

} // namespace lumivik

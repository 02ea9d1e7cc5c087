/*
 * Cuts a stylesheet into tokens in one forward pass. Run skips comments, notes the position, lets
 * Next choose a token kind from the first character and a short look ahead, and then records the
 * offset and length of what was consumed. The methods share the text and one position, at_, which
 * only moves forward; the look-ahead tests leave it alone, while the consuming methods expect it
 * at a given place. Broken input still yields tokens, such as BadString, BadUrl or Delim.
 */
#include "colour/css_tokenizer.h"

#include "colour/hex_text.h"

namespace lumivik {

namespace {

using Type = CssToken::Type;

bool IsNewline(char c) {
    return c == '\n' || c == '\r' || c == '\f';
}

bool IsWhitespace(char c) {
    return IsNewline(c) || c == ' ' || c == '\t';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Bytes from 0x80 up are the parts of UTF-8 sequences, so a letter outside ASCII passes whole
// without being decoded. The cast matters where char is signed and such bytes are negative.
bool IsIdentStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool IsIdentChar(char c) {
    return IsIdentStart(c) || IsDigit(c) || c == '-';
}

// The control characters that an unquoted url may not hold. Tab, newline, form feed and carriage
// return are left out, since they count as whitespace.
bool IsNonPrintable(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x08 || u == 0x0B || (u >= 0x0E && u <= 0x1F) || u == 0x7F;
}

// Writes one code point as one to four bytes: 0xE9 becomes 0xC3 0xA9. Escape replaces surrogates
// and numbers above 0x10FFFF beforehand, so what is written here is valid UTF-8.
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Serves for one pass over one text, which it does not copy.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view css) : css_(css) {}

    std::vector<CssToken> Run() {
        std::vector<CssToken> tokens;
        while (true) {
            // Done before each token, so a token's offset is never that of a comment. A comment
            // between two blanks leaves two Whitespace tokens in a row.
            SkipComments();
            if (at_ >= css_.size())
                break;
            const std::size_t start = at_;
            // Next must consume at least one character each time, or this loop would not end. Each
            // of its branches does.
            CssToken token = Next();
            token.offset = start;
            token.length = at_ - start;
            tokens.push_back(std::move(token));
        }
        return tokens;
    }

private:
    // Gives '\0' past the end, which matches no class of characters, so loops that test a class
    // stop there by themselves. A real NUL in the text looks the same; only AtEnd tells the two
    // apart.
    char Peek(std::size_t ahead = 0) const {
        return at_ + ahead < css_.size() ? css_[at_ + ahead] : '\0';
    }
    bool AtEnd(std::size_t ahead = 0) const { return at_ + ahead >= css_.size(); }

    // A backslash before a newline is no escape. Only tests; the caller steps over the backslash
    // before it calls Escape.
    bool ValidEscape(std::size_t ahead) const {
        return Peek(ahead) == '\\' && !AtEnd(ahead + 1) && !IsNewline(Peek(ahead + 1));
    }

    // A single hyphen needs a name character, a second hyphen or an escape after it: "-a" and "--"
    // start a name, "-5" does not.
    bool StartsIdent(std::size_t ahead) const {
        const char c = Peek(ahead);
        if (AtEnd(ahead))
            return false;
        if (c == '-') {
            const char next = Peek(ahead + 1);
            return (!AtEnd(ahead + 1) && (IsIdentStart(next) || next == '-')) ||
                   ValidEscape(ahead + 1);
        }
        if (IsIdentStart(c))
            return true;
        return ValidEscape(ahead);
    }

    // Needs up to three characters: "+.5" starts a number, while "+." and a lone "." do not.
    bool StartsNumber() const {
        const char c = Peek();
        if (c == '+' || c == '-')
            return IsDigit(Peek(1)) || (Peek(1) == '.' && IsDigit(Peek(2)));
        if (c == '.')
            return IsDigit(Peek(1));
        return IsDigit(c);
    }

    void SkipComments() {
        while (Peek() == '/' && Peek(1) == '*') {
            const std::size_t end = css_.find("*/", at_ + 2);
            at_ = end == std::string_view::npos ? css_.size() : end + 2;
        }
    }

    // After the backslash: a code point by its hexadecimal number, or the character itself.
    void Escape(std::string& into) {
        if (AtEnd())
            return AppendUtf8(into, 0xFFFD);
        if (HexDigitValue(Peek()) >= 0) {
            char32_t code = 0;
            // At most six digits are read, so a seventh is an ordinary character of the name.
            for (int i = 0; i < 6 && HexDigitValue(Peek()) >= 0; ++i)
                code = code * 16 + static_cast<char32_t>(HexDigitValue(css_[at_++]));
            // One whitespace after the digits ends the number and is swallowed, with "\r\n"
            // counting as one. So "\26 B" reads as "&B", while "\26B" is the single character
            // U+026B.
            if (Peek() == '\r' && Peek(1) == '\n')
                at_ += 2;
            else if (IsWhitespace(Peek()))
                ++at_;
            // Zero, the surrogates and numbers beyond Unicode become U+FFFD, the replacement
            // character.
            if (code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
                code = 0xFFFD;
            return AppendUtf8(into, code);
        }
        // One whole UTF-8 sequence, so that a name keeps its letters.
        into += css_[at_++];
        while (!AtEnd() && (static_cast<unsigned char>(Peek()) & 0xC0) == 0x80)
            into += css_[at_++];
    }

    // Reads as far as the name goes and does not check how it starts; callers do that where it
    // matters. With escapes read, the result can be shorter than the text it came from.
    std::string IdentSequence() {
        std::string name;
        while (!AtEnd()) {
            if (IsIdentChar(Peek())) {
                name += css_[at_++];
            } else if (ValidEscape(0)) {
                ++at_;
                Escape(name);
            } else {
                break;
            }
        }
        return name;
    }

    // Only moves the position. The digits are not kept in the token, so a consumer takes them from
    // the stylesheet by offset and length.
    void Number() {
        if (Peek() == '+' || Peek() == '-')
            ++at_;
        while (IsDigit(Peek()))
            ++at_;
        // The point needs a digit after it: "1." is the number 1, and the point is left for the
        // next token.
        if (Peek() == '.' && IsDigit(Peek(1))) {
            ++at_;
            while (IsDigit(Peek()))
                ++at_;
        }
        // The same care as with a unit: "1e3" has an exponent, while in "1em" the "e" is left to
        // start the unit. The two characters stepped over are the "e" and either the sign or the
        // first digit.
        if ((Peek() == 'e' || Peek() == 'E') &&
            (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
            at_ += 2;
            while (IsDigit(Peek()))
                ++at_;
        }
    }

    // The value of a Dimension is its unit alone: "10px" gives "px".
    CssToken Numeric() {
        Number();
        if (StartsIdent(0))
            return {Type::Dimension, IdentSequence()};
        if (Peek() == '%') {
            ++at_;
            return {Type::Percentage, {}};
        }
        return {Type::Number, {}};
    }

    // Expects the opening quote to be consumed already. The other kind of quote is ordinary text
    // inside.
    CssToken String(char ending) {
        CssToken token{Type::String, {}};
        while (!AtEnd()) {
            const char c = css_[at_];
            if (c == ending) {
                ++at_;
                return token;
            }
            // The newline itself is not consumed, so it becomes the next token and the text after
            // it is read normally again.
            if (IsNewline(c)) {
                token.type = Type::BadString;
                return token;
            }
            ++at_;
            if (c != '\\') {
                token.value += c;
            } else if (AtEnd()) {
                break;
            } else if (IsNewline(Peek())) {
                // An escaped newline continues the string on the next line and adds nothing to it;
                // "\r\n" is stepped over as one.
                at_ += Peek() == '\r' && Peek(1) == '\n' ? 2 : 1;
            } else {
                Escape(token.value);
            }
        }
        // A string still open at the end of the text counts as a String, not a BadString.
        return token;
    }

    // Skips to just behind the next ")", so that the rest of a broken url does not turn into
    // tokens. Escapes are read and dropped because an escaped ")" must not end the skip.
    void BadUrlRemnants() {
        while (!AtEnd()) {
            if (Peek() == ')') {
                ++at_;
                return;
            }
            if (ValidEscape(0)) {
                ++at_;
                std::string ignored;
                Escape(ignored);
            } else {
                ++at_;
            }
        }
    }

    // Starts behind "url(" and consumes the closing bracket too, so no CloseParen token follows a
    // Url.
    CssToken Url() {
        CssToken token{Type::Url, {}};
        while (IsWhitespace(Peek()))
            ++at_;
        while (!AtEnd()) {
            const char c = css_[at_];
            if (c == ')') {
                ++at_;
                return token;
            }
            if (IsWhitespace(c)) {
                while (IsWhitespace(Peek()))
                    ++at_;
                // Whitespace may stand only before the ")" or the end: "url(a )" is fine, "url(a
                // b)" is a BadUrl.
                if (AtEnd() || Peek() == ')') {
                    at_ += AtEnd() ? 0 : 1;
                    return token;
                }
                BadUrlRemnants();
                return {Type::BadUrl, {}};
            }
            if (c == '"' || c == '\'' || c == '(' || IsNonPrintable(c)) {
                BadUrlRemnants();
                return {Type::BadUrl, {}};
            }
            if (c == '\\') {
                if (!ValidEscape(0)) {
                    BadUrlRemnants();
                    return {Type::BadUrl, {}};
                }
                ++at_;
                Escape(token.value);
                continue;
            }
            token.value += c;
            ++at_;
        }
        return token;
    }

    // The caller has checked that a name starts here, so it isn't empty.
    CssToken IdentLike() {
        std::string name = IdentSequence();
        if (Peek() != '(')
            return {Type::Ident, std::move(name)};
        ++at_;
        // Setting bit 0x20 turns an ASCII capital into its small letter. Escapes are already read,
        // so "u\72l(" counts as url as well.
        const bool isUrl = name.size() == 3 && (name[0] | 0x20) == 'u' && (name[1] | 0x20) == 'r' &&
                           (name[2] | 0x20) == 'l';
        if (isUrl) {
            // Stops with one whitespace left, so that before a quoted address it becomes the
            // Whitespace token that follows the Function. An unquoted one goes to Url, which skips
            // the rest.
            while (IsWhitespace(Peek()) && IsWhitespace(Peek(1)))
                ++at_;
            const std::size_t quote = IsWhitespace(Peek()) ? 1 : 0;
            if (Peek(quote) != '"' && Peek(quote) != '\'')
                return Url();
        }
        return {Type::Function, std::move(name)};
    }

    CssToken Delim() {
        CssToken token{Type::Delim, std::string(1, css_[at_])};
        ++at_;
        // The rest of a character that is no token stays with it.
        while (!AtEnd() && (static_cast<unsigned char>(Peek()) & 0xC0) == 0x80)
            token.value += css_[at_++];
        return token;
    }

    // Called only with text left. The order of the tests within a case decides where several kinds
    // could start with the same character.
    CssToken Next() {
        const char c = Peek();
        if (IsWhitespace(c)) {
            while (IsWhitespace(Peek()))
                ++at_;
            return {Type::Whitespace, {}};
        }
        switch (c) {
        case '"':
        case '\'':
            ++at_;
            return String(c);
        case '#':
            // Any name character will do after the "#", a digit too, so "#123" is a Hash with the
            // value "123". A lone "#" is a Delim.
            if (IsIdentChar(Peek(1)) || ValidEscape(1)) {
                ++at_;
                return {Type::Hash, IdentSequence()};
            }
            return Delim();
        case '(':
            return Single(Type::OpenParen);
        case ')':
            return Single(Type::CloseParen);
        case '[':
            return Single(Type::OpenSquare);
        case ']':
            return Single(Type::CloseSquare);
        case '{':
            return Single(Type::OpenCurly);
        case '}':
            return Single(Type::CloseCurly);
        case ',':
            return Single(Type::Comma);
        case ':':
            return Single(Type::Colon);
        case ';':
            return Single(Type::Semicolon);
        case '+':
        case '.':
            return StartsNumber() ? Numeric() : Delim();
        case '-':
            // A number is tried first, as in "-5". Then comes "-->", which has to precede the name
            // test because its two hyphens would pass as the start of a name.
            if (StartsNumber())
                return Numeric();
            if (Peek(1) == '-' && Peek(2) == '>') {
                at_ += 3;
                return {Type::Cdc, {}};
            }
            return StartsIdent(0) ? IdentLike() : Delim();
        case '<':
            if (css_.substr(at_, 4) == "<!--") {
                at_ += 4;
                return {Type::Cdo, {}};
            }
            return Delim();
        case '@':
            // The "@" is left out of the value: "@media" gives "media".
            if (StartsIdent(1)) {
                ++at_;
                return {Type::AtKeyword, IdentSequence()};
            }
            return Delim();
        case '\\':
            return ValidEscape(0) ? IdentLike() : Delim();
        default:
            break;
        }
        if (IsDigit(c))
            return Numeric();
        if (IsIdentStart(c))
            return IdentLike();
        // What is left over, such as "*", "!" or ">", becomes a Delim that holds the character.
        return Delim();
    }

    // For tokens whose type says it all: one character, no value.
    CssToken Single(Type type) {
        ++at_;
        return {type, {}};
    }

    // Must stay alive during Run. The finished tokens hold their own strings and byte offsets, not
    // views.
    std::string_view css_;
    std::size_t at_ = 0;
};

} // namespace

std::vector<CssToken> TokenizeCss(std::string_view css) {
    return Tokenizer(css).Run();
}

} // namespace lumivik

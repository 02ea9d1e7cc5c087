/*
 * Builds the texts that run-time errors carry. RuntimeError puts the name of its kind before the
 * detail, and QuotedText makes a piece of input fit to stand in such a detail. It walks the input
 * character by character: SequenceLength and CodePoint decode and check the UTF-8, then
 * NeedsEscape and Escaped settle how a decoded character is shown.
 */
#include "colour/errors.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace lumivik {

RuntimeError::RuntimeError(ErrorKind kind, const std::string& detail)
    : std::runtime_error(std::string(ErrorKindName(kind)) + ": " + detail), kind_(kind) {}

const char* ErrorKindName(ErrorKind kind) {
    switch (kind) {
    case ErrorKind::Overflow:
        return "overflow";
    case ErrorKind::TypeMismatch:
        return "type mismatch";
    case ErrorKind::InvalidPropertyValue:
        return "invalid property value";
    case ErrorKind::InvalidArgument:
        return "invalid argument";
    }
    return "error";
}

namespace {

// The length of the UTF-8 sequence that starts with this byte, or 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; 0x80 to
    // 0xBF only continue a sequence.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// The code point of a well-formed sequence at the start of text, or none.
std::optional<char32_t> CodePoint(std::string_view text, std::size_t length) {
    if (length == 0 || text.size() < length)
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (length == 1)
        return lead;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for two, three or four bytes. E2
    // 80 A8 starts as 2 and, six bits a step, becomes 0x2028.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses overlong forms, such as E0 80 80, which decodes to 0 although three bytes start at
    // 0x800, and surrogates, which UTF-8 does not allow.
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    return code;
}

std::string Hex(const char* format, unsigned value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// What a terminal would act on instead of showing: C0 and C1 controls, DEL, line separators.
bool NeedsEscape(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

std::string Escaped(char32_t code) {
    switch (code) {
    case U'\n':
        return "\\n";
    case U'\r':
        return "\\r";
    case U'\t':
        return "\\t";
    default:
        break;
    }
    if (code < 0x80)
        return Hex("\\x%02x", static_cast<unsigned>(code));
    return Hex("\\u%04x", static_cast<unsigned>(code));
}

} // namespace

std::string QuotedText(std::string_view text, std::size_t limit) {
    std::string quoted = "\"";
    std::size_t characters = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        const std::optional<char32_t> code = CodePoint(text.substr(at), length);
        if (characters < limit) {
            if (!code)
                quoted += Hex("\\x%02x", static_cast<unsigned char>(text[at]));
            else if (NeedsEscape(*code))
                quoted += Escaped(*code);
            else if (*code == U'"' || *code == U'\\')
                quoted += std::string("\\") + static_cast<char>(*code);
            else
                quoted += text.substr(at, length);
        }
        // Counting goes on past the limit because the total is reported at the end.
        ++characters;
        // A malformed byte counts as one character and moves on by one byte, so the loop advances
        // even where the length is 0.
        at += code ? length : 1;
    }
    quoted += characters > limit ? "…\"" : "\"";
    if (characters > limit)
        quoted += " (" + std::to_string(characters) + " characters)";
    return quoted;
}

} // namespace lumivik

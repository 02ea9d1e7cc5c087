#include "colour/numeric_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "colour/errors.h"

namespace lumivik {

namespace {

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsIgnoredWhitespace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Reads a decimal number from the start of the text: an optional sign, digits with at most one
// decimal point, and an exponent (e, E, d or D, an optional sign, digits). An exponent letter
// without digits after it is not part of the number. Returns how many characters belong to the
// number, 0 when the text does not start with one; the number goes to value.
std::size_t ScanDecimal(std::string_view text, double& value) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    std::string integerDigits;
    while (pos < text.size() && IsDecimalDigit(text[pos])) {
        integerDigits += text[pos++];
    }
    std::string fractionDigits;
    if (pos < text.size() && text[pos] == '.') {
        std::size_t fractionEnd = pos + 1;
        while (fractionEnd < text.size() && IsDecimalDigit(text[fractionEnd])) {
            fractionDigits += text[fractionEnd++];
        }
        // A lone point with no digit on either side is no number.
        if (!integerDigits.empty() || !fractionDigits.empty()) {
            pos = fractionEnd;
        }
    }
    if (integerDigits.empty() && fractionDigits.empty()) {
        return 0;
    }

    // The exponent saturates far beyond what a double can hold; the result is then inf or 0 anyway.
    constexpr long long ExponentLimit = 999'999'999;
    long long exponent = 0;
    if (pos < text.size() &&
        (text[pos] == 'e' || text[pos] == 'E' || text[pos] == 'd' || text[pos] == 'D')) {
        std::size_t exponentPos = pos + 1;
        bool negativeExponent = false;
        if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-')) {
            negativeExponent = text[exponentPos] == '-';
            ++exponentPos;
        }
        if (exponentPos < text.size() && IsDecimalDigit(text[exponentPos])) {
            while (exponentPos < text.size() && IsDecimalDigit(text[exponentPos])) {
                exponent = std::min(ExponentLimit, exponent * 10 + (text[exponentPos] - '0'));
                ++exponentPos;
            }
            if (negativeExponent) {
                exponent = -exponent;
            }
            pos = exponentPos;
        }
    }

    // from_chars always reads '.' as the decimal point, whatever locale the application runs in.
    const std::string normalised = (integerDigits.empty() ? std::string("0") : integerDigits) +
                                   "." +
                                   (fractionDigits.empty() ? std::string("0") : fractionDigits) +
                                   "e" + std::to_string(exponent);
    double magnitude = 0.0;
    const auto [end, error] =
        std::from_chars(normalised.data(), normalised.data() + normalised.size(), magnitude);
    (void)end;
    if (error == std::errc::result_out_of_range) {
        // Out of range means too large or too small; the position of the first significant digit
        // relative to the decimal point, moved by the exponent, tells which.
        const auto significantInteger = integerDigits.find_first_not_of('0');
        long long scale = 0;
        if (significantInteger != std::string::npos) {
            scale = static_cast<long long>(integerDigits.size() - significantInteger);
        } else {
            scale = -static_cast<long long>(fractionDigits.find_first_not_of('0'));
        }
        magnitude = scale + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    value = negative ? -magnitude : magnitude;
    return pos;
}

// Reads the digits after "&H", "&O" or "&" in base 16 or 8, up to the first character that is not
// a digit of that base. A value that fits 32 bits is taken as a 32-bit pattern, so &HFFFFFFFF is
// -1 and &H80000000 is -2147483648; a longer literal keeps its full positive value.
double ReadRadixLiteral(std::string_view rest) {
    int base = 8;
    if (!rest.empty() && (rest.front() == 'H' || rest.front() == 'h')) {
        base = 16;
        rest.remove_prefix(1);
    } else if (!rest.empty() && (rest.front() == 'O' || rest.front() == 'o')) {
        rest.remove_prefix(1);
    }
    double value = 0.0;
    for (const char c : rest) {
        int digit = -1;
        if (c >= '0' && c <= '7') {
            digit = c - '0';
        } else if (base == 16 && (c == '8' || c == '9')) {
            digit = c - '0';
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        }
        if (digit < 0) {
            break;
        }
        value = value * base + digit;
    }
    if (value <= static_cast<double>(std::numeric_limits<std::uint32_t>::max())) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    return value;
}

double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor; // exact for every finite double
    if (fraction > 0.5) {
        return floor + 1.0;
    }
    if (fraction < 0.5) {
        return floor;
    }
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

template <typename Int> Int RoundToInteger(double value, const char* typeName) {
    if (!std::isfinite(value)) {
        throw RuntimeError(ErrorKind::Overflow, std::string("no finite number for ") + typeName);
    }
    const double rounded = RoundHalfToEven(value);
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
        throw RuntimeError(ErrorKind::Overflow,
                           std::to_string(value) + " does not fit " + typeName);
    }
    return static_cast<Int>(rounded);
}

} // namespace

double LeadingNumber(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (!IsIgnoredWhitespace(c)) {
            compact += c;
        }
    }
    if (!compact.empty() && compact.front() == '&') {
        return ReadRadixLiteral(std::string_view(compact).substr(1));
    }
    double value = 0.0;
    return ScanDecimal(compact, value) > 0 ? value : 0.0;
}

std::int32_t StrictInteger(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    const std::string_view trimmed =
        first == std::string_view::npos
            ? std::string_view()
            : text.substr(first, text.find_last_not_of(" \t") - first + 1);
    double value = 0.0;
    if (trimmed.empty() || ScanDecimal(trimmed, value) != trimmed.size()) {
        throw RuntimeError(ErrorKind::TypeMismatch, "not a decimal number: " + QuotedText(text));
    }
    return RoundToInt32(value);
}

std::int32_t RoundToInt32(double value) {
    return RoundToInteger<std::int32_t>(value, "int32");
}

std::int16_t RoundToInt16(double value) {
    return RoundToInteger<std::int16_t>(value, "int16");
}

} // namespace lumivik

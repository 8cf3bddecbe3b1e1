// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbers/number_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <system_error>

// Header-only, so that the desktop and the browser build read and write
// numbers through the same code: not every C++ library has floating-point
// std::from_chars and std::to_chars.
#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace sparvik::numbers {
namespace {

// Compares ASCII letters without regard to case; every other byte must match exactly. Texts of
// different sizes are rejected first, so std::equal never reads past the end of b.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Accepts the same six characters as isspace in the C locale, without depending on the current
// locale.
bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Whether a number that no float can hold lies above 1 (it overflows) or
// below (it underflows).
bool overflows(std::string_view digits, std::string_view exponent) {
    // magnitude ends as the count of digits before the point that follow the first nonzero digit,
    // minus the zeros between the point and the first nonzero digit. For example, "123.45" gives 3
    // and "0.001" gives -2, so a value lies in [10^(magnitude-1), 10^magnitude).
    std::int64_t magnitude = 0;
    bool seen_nonzero = false;
    bool after_point = false;
    for (char c : digits) {
        if (c == '.') {
            after_point = true;
        } else if (c != '0' || seen_nonzero) {
            if (!after_point) ++magnitude;
            seen_nonzero = true;
        } else if (after_point) {
            --magnitude;  // a leading zero behind the point
        }
    }
    // A mantissa of zeros alone, such as "0.000", is zero and never too large.
    if (!seen_nonzero) return false;
    std::int64_t exp = 0;
    bool negative = false;
    for (char c : exponent) {
        if (c == '-') negative = true;
        // The exponent text still holds its 'e' and sign, which are skipped here. Capping at 10^9
        // keeps exp * 10 far from int64 overflow for any number of digits.
        if (is_digit(c)) exp = std::min<std::int64_t>(exp * 10 + (c - '0'), 1'000'000'000);
    }
    // The sum is positive only when the value is at least 1. For example, "5e60" gives 1 + 60 > 0
    // and overflows, while "5e-60" gives 1 - 60 and underflows.
    return magnitude + (negative ? -exp : exp) > 0;
}

}  // namespace

float read_number(std::optional<std::string_view> absent_or_text) {
    if (!absent_or_text) return 0.0F;
    const std::string_view text = *absent_or_text;
    // The three special spellings must be the whole text, with no blanks. "Infinity" without a
    // sign matches none of them, has no digits, and reads as 0.
    if (equals_ignoring_case(text, "+Infinity")) return std::numeric_limits<float>::infinity();
    if (equals_ignoring_case(text, "-Infinity")) return -std::numeric_limits<float>::infinity();
    if (equals_ignoring_case(text, "NaN")) return std::numeric_limits<float>::quiet_NaN();

    std::size_t i = 0;
    while (i < text.size() && is_space(text[i])) ++i;
    bool negative = false;
    // The sign is taken off here and applied only at the end, so the parser below sees only
    // unsigned text.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    const std::size_t mantissa_begin = i;
    bool point = false;
    std::size_t digit_count = 0;
    // The mantissa is digits with at most one point, and a second point ends it, so "1.2.3" reads
    // as 1.2.
    for (; i < text.size(); ++i) {
        if (is_digit(text[i])) {
            ++digit_count;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    // Text with no digit at all, such as "", "-" or ".", reads as 0.
    if (digit_count == 0) return 0.0F;
    const std::string_view mantissa = text.substr(mantissa_begin, i - mantissa_begin);

    // An exponent counts only with at least one digit; "1e" reads as 1.
    std::string_view exponent;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t digits_begin = j;
        while (j < text.size() && is_digit(text[j])) ++j;
        // The kept exponent includes its 'e' and sign. "1e" and "1e+" leave it empty, so only the
        // mantissa is read.
        if (j > digits_begin) exponent = text.substr(i, j - i);
    }

    // The parser is given exactly the mantissa and exponent checked above, and nothing that
    // followed them.
    std::string number(mantissa);
    number += exponent;
    float value = 0.0F;
    const auto [end, error] = fast_float::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    // Out of range means the nearest float is zero or infinity; which one
    // follows from the order of magnitude alone. (Older versions of the
    // reader give that value themselves and report no error.)
    if (error == std::errc::result_out_of_range) {
        // For example, "1e50" has magnitude 1 + 50 > 0 and becomes infinity, while "1e-50" gives 1
        // - 50 and becomes 0.
        value = overflows(mantissa, exponent) ? std::numeric_limits<float>::infinity() : 0.0F;
    }
    // The sign is applied last, so "-1e-50" gives -0 and "-1e50" gives negative infinity.
    return negative ? -value : value;
}

std::string write_number(double value, int decimals) {
    // These are the spellings read_number accepts, so special values read back as themselves.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "+Infinity" : "-Infinity";
    decimals = std::clamp(decimals, 0, 512);
    // -0.0 compares equal to 0.0, so this replaces it with +0.0, and the formatter then prints no
    // '-'.
    if (value == 0.0) value = 0.0;  // no sign on an exact zero

    // 309 integer digits at most, a sign, a point and 512 decimals.
    std::array<char, 1024> buffer{};
    // From 2^53 on every double is a whole number, so its decimals are all
    // zeros; they are added here because the writer stops at 767 digits.
    const bool whole = std::fabs(value) >= 0x1p53;
    // One byte of the buffer is held back. With whole values the formatter writes only the integer
    // digits here.
    auto result = fmt::format_to_n(buffer.data(), buffer.size() - 1, "{:.{}f}", value, whole ? 0 : decimals);
    if (whole && decimals > 0) {
        // This formats an empty string right-aligned and padded with '0' to the width decimals.
        // With 3 decimals it appends ".000" after the integer digits.
        result = fmt::format_to_n(result.out, buffer.size() - 1 - result.size, ".{:0>{}}", "", decimals);
        // The second call's size counts only its own output, so the total length is recomputed
        // from the end pointer.
        result.size = static_cast<std::size_t>(result.out - buffer.data());
    }
    // format_to_n reports the untruncated length, so it is capped to what actually fits in the
    // buffer.
    const std::string_view fixed(buffer.data(), std::min(result.size, buffer.size() - 1));

    const bool negative = !fixed.empty() && fixed.front() == '-';
    const std::string_view unsigned_text = negative ? fixed.substr(1) : fixed;
    // With 0 decimals there is no point. find then returns npos, which the min turns into the
    // text's size, so integer is the whole text and the tail appended below is empty.
    const std::size_t point = std::min(unsigned_text.find('.'), unsigned_text.size());
    const std::string_view integer = unsigned_text.substr(0, point);

    std::string text;
    // One comma per three integer digits is an upper bound on the separators added.
    text.reserve(fixed.size() + integer.size() / 3 + 1);
    if (negative) text += '-';
    for (std::size_t k = 0; k < integer.size(); ++k) {
        // A comma goes before any digit whose remaining digit count is a multiple of three, but
        // never before the first. For example, "1234567" gets commas before positions 1 and 4,
        // giving "1,234,567".
        if (k > 0 && (integer.size() - k) % 3 == 0) text += ',';
        text += integer[k];
    }
    text += unsigned_text.substr(point);
    return text;
}

std::string write_integer(std::int64_t value) {
    return fmt::format_int(value).str();
}

std::int64_t read_integer(std::optional<std::string_view> absent_or_text) {
    if (!absent_or_text) return 0;
    const std::string_view text = *absent_or_text;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    // The sign comes before the base prefix, so "-$FF" reads as -255, while "$-FF" stops at '-'
    // and reads as 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    unsigned base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i < text.size() && text[i] == '%') {
        base = 2;
        ++i;
    }

    std::uint64_t value = 0;  // unsigned, so that overflow wraps without UB
    for (; i < text.size(); ++i) {
        const char c = text[i];
        unsigned digit = 0;
        // Letters a-f are recognised in every base, but the check below ends the number at the
        // first digit too large for the base. So "12a" reads as 12 and "%102" reads as binary 10,
        // which is 2.
        if (is_digit(c)) {
            digit = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<unsigned>(c - 'A' + 10);
        } else {
            break;
        }
        if (digit >= base) break;
        value = value * base + digit;
    }
    // Negating in unsigned arithmetic wraps modulo 2^64, which is two's complement negation.
    if (negative) value = 0 - value;
    // Values of 2^63 and above become negative under C++20's modular conversion, so
    // "$FFFFFFFFFFFFFFFF" reads as -1.
    return static_cast<std::int64_t>(value);
}

namespace {

// Byte offset of the code point with the given index, or the text's size.
std::size_t offset_of(std::string_view text, std::int64_t index) {
    // Counts lead bytes, meaning every byte not of the form 10xxxxxx, so each code point is
    // counted at its first byte. For "né" (bytes 6E C3 A9), index 1 gives offset 1, and index 2 or
    // more gives 3.
    std::int64_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0U) != 0x80U) {
            if (seen == index) return i;
            ++seen;
        }
    }
    return text.size();
}

std::int64_t length_of(std::string_view text) {
    // Counts the bytes that are not continuation bytes, which is the number of code points in
    // valid UTF-8.
    return std::count_if(text.begin(), text.end(),
                         [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; });
}

}  // namespace

std::string left_text(std::string_view text, std::int64_t count) {
    // Non-positive counts give an empty text. Counts beyond the length give the whole text,
    // because offset_of then returns its size.
    if (count <= 0) return {};
    return std::string(text.substr(0, offset_of(text, count)));
}

std::string right_text(std::string_view text, std::int64_t count) {
    if (count <= 0) return {};
    const std::int64_t length = length_of(text);
    if (count >= length) return std::string(text);
    // The result starts at code point length - count. For "héllo" (length 5) with count 2, it
    // starts at index 3 and gives "lo".
    return std::string(text.substr(offset_of(text, length - count)));
}

std::string blanks(std::int64_t count) {
    return count <= 0 ? std::string() : std::string(static_cast<std::size_t>(count), ' ');
}

std::string valid_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t minimum = 0;
        char32_t code = 0;
        // The lead byte fixes the sequence length, the smallest code point that length may encode,
        // and the lead's payload bits. Continuation bytes and bytes F8-FF leave length at 0, which
        // makes them invalid.
        if (lead < 0x80U) {
            length = 1;
            code = lead;
        } else if ((lead & 0xE0U) == 0xC0U) {
            length = 2, minimum = 0x80, code = lead & 0x1FU;
        } else if ((lead & 0xF0U) == 0xE0U) {
            length = 3, minimum = 0x800, code = lead & 0x0FU;
        } else if ((lead & 0xF8U) == 0xF0U) {
            length = 4, minimum = 0x10000, code = lead & 0x07U;
        }
        // A sequence cut off by the end of the text is invalid.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0U) == 0x80U;
            code = (code << 6U) | (next & 0x3FU);
        }
        // This rejects overlong forms (for example C0 80, which encodes 0 in two bytes), values
        // above U+10FFFF, and the surrogates D800-DFFF.
        valid = valid && code >= minimum && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        if (valid) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Only one byte is replaced and skipped, so the bytes after it are examined again. For
            // E2 82 41 this yields U+FFFD, U+FFFD, 'A'.
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

float store(double value) {
    // Beyond the largest float plus half its spacing the nearest value is
    // infinity; converting such a double directly would be undefined.
    constexpr double limit = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    // FLT_MAX's last bit is 1, so a value exactly at the halfway limit would round to even, which
    // is infinity. That is why the comparison is >= rather than >.
    if (value >= limit) return std::numeric_limits<float>::infinity();
    if (value <= -limit) return -std::numeric_limits<float>::infinity();
    // NaN fails both comparisons above and is converted here.
    return static_cast<float>(value);
}

std::int32_t to_int32(double value) {
    if (std::isnan(value)) return 0;
    // std::nearbyint rounds in the current rounding mode; in the default mode ties go to even, so
    // 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // rounded is a whole number, so 2^31 is the first value above INT32_MAX. -2^31 is INT32_MIN
    // itself and is kept, which is why the lower test is strict. Infinities saturate here too.
    if (rounded >= 0x1p31) return std::numeric_limits<std::int32_t>::max();
    if (rounded < -0x1p31) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

std::int64_t to_int64(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    // The same bounds as in to_int32, at 2^63: -2^63 is exactly INT64_MIN and passes through.
    if (rounded >= 0x1p63) return std::numeric_limits<std::int64_t>::max();
    if (rounded < -0x1p63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

float power(float base, float exponent) {
    // The power is computed in double and rounded to float once; results beyond float's range go
    // through store and become infinity.
    return store(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

float log10(float value) {
    return store(std::log10(static_cast<double>(value)));
}

double ln(double value) {
    return std::log(value);
}

}  // namespace sparvik::numbers

// SPDX-License-Identifier: GPL-3.0-or-later
// A JSON string as the replay tool writes it, for it and for the programs
// that must print the same lines (the Windows test runner).
#pragma once

#include <string>
#include <string_view>

namespace sparvik::replay {

// UTF-8 stays unescaped; control characters are escaped.
inline std::string json(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (byte < 0x20) {
                    out += "\\u00";
                    out += hex[byte >> 4U];
                    out += hex[byte & 0xFU];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace sparvik::replay

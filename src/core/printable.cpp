// Printable text: what a file holds or is called, made safe to show on a terminal.
#include "core/printable.h"

#include <cstdint>

namespace {

void append_hex(std::string& out, uint8_t byte)
{
    static const char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

// The length of the valid UTF-8 sequence starting at `at` (shortest form, no
// surrogates, at most U+10FFFF), or 0 when it is not one.
size_t utf8_length(std::string_view text, size_t at)
{
    const auto lead = static_cast<uint8_t>(text[at]);
    size_t length = 0;
    uint32_t low = 0;
    uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, low = 0x80, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, low = 0x800, code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, low = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - at < length)
        return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<uint8_t>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    const bool c1_control = code >= 0x80 && code <= 0x9F;  // a terminal acts on these as on ESC sequences
    return code < low || code > 0x10FFFF || surrogate || c1_control ? 0 : length;
}

}  // namespace

std::string printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const auto byte = static_cast<uint8_t>(text[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            if (byte == '\\')
                out += '\\';
            out += static_cast<char>(byte);
            at += 1;
        } else if (byte == 0x1B) {
            out += "\\e", at += 1;
        } else if (byte == '\n') {
            out += "\\n", at += 1;
        } else if (byte == '\r') {
            out += "\\r", at += 1;
        } else if (byte == '\t') {
            out += "\\t", at += 1;
        } else if (const size_t length = byte >= 0x80 ? utf8_length(text, at) : 0) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            append_hex(out, byte);
            at += 1;
        }
    }
    return out;
}

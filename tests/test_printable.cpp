// Printable text: what reaches the terminal from a file can never steer it.
#include <gtest/gtest.h>

#include <string>

#include "core/printable.h"

namespace {

struct PrintableCase {
    std::string raw;
    std::string shown;
};

TEST(Printable, EscapesWhatATerminalWouldActOn)
{
    const PrintableCase cases[] = {
        {"plain name.txt", "plain name.txt"},
        {"\x1b]2;owned\x07", "\\e]2;owned\\x07"},                 // a title-setting sequence
        {"two\nlines\r\tend", "two\\nlines\\r\\tend"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"del\x7f", "del\\x7F"},
        {"back\\slash", "back\\\\slash"},                         // so that an escape is never ambiguous
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},  // valid UTF-8 stays
        {"\xc2\x9b" "31m", "\\xC2\\x9B31m"},                      // C1 CSI written in UTF-8
        {"\xff\xfe", "\\xFF\\xFE"},                                // not UTF-8 at all
        {"\xc3", "\\xC3"},                                         // cut short
        {"\xc0\xaf", "\\xC0\\xAF"},                                // overlong '/'
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"},                       // a surrogate
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},              // above U+10FFFF
        {"\xe2\x82" "x", "\\xE2\\x82x"},                           // a sequence broken by ASCII
    };
    for (const PrintableCase& c : cases)
        EXPECT_EQ(printable(c.raw), c.shown) << c.shown;
}

}  // namespace

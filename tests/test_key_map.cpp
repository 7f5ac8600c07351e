// Tests of the key codes: every name the settings accept is a key, every library scancode becomes its namesake or none.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/controls.h"
#include "core/input.h"
#include "platform/input_devices.h"
#include "platform/key_map.h"
#include "platform/keyboard.h"
#include "support/game_fixture.h"

namespace {

// Every scancode the library has, by the name its KEY_ macro gives it;
// nullptr for those it leaves unnamed, which are no key of the game.
struct LibraryKey {
    int scancode;
    const char* name;
};
// LIBRARY(A) becomes {KEY_A, "A"}. Both halves come from the one argument as it is written, so a
// name cannot drift from its scancode.
#define LIBRARY(k) {KEY_##k, #k}
// The null name makes named_key_of answer GAME_KEY_NONE without asking key_named.
#define UNNAMED(k) {KEY_##k, nullptr}
const LibraryKey LIBRARY_KEYS[] = {
    LIBRARY(A), LIBRARY(B), LIBRARY(C), LIBRARY(D), LIBRARY(E), LIBRARY(F), LIBRARY(G), LIBRARY(H), LIBRARY(I),
    LIBRARY(J), LIBRARY(K), LIBRARY(L), LIBRARY(M), LIBRARY(N), LIBRARY(O), LIBRARY(P), LIBRARY(Q), LIBRARY(R),
    LIBRARY(S), LIBRARY(T), LIBRARY(U), LIBRARY(V), LIBRARY(W), LIBRARY(X), LIBRARY(Y), LIBRARY(Z), LIBRARY(0),
    LIBRARY(1), LIBRARY(2), LIBRARY(3), LIBRARY(4), LIBRARY(5), LIBRARY(6), LIBRARY(7), LIBRARY(8), LIBRARY(9),
    LIBRARY(0_PAD), LIBRARY(1_PAD), LIBRARY(2_PAD), LIBRARY(3_PAD), LIBRARY(4_PAD), LIBRARY(5_PAD), LIBRARY(6_PAD),
    LIBRARY(7_PAD), LIBRARY(8_PAD), LIBRARY(9_PAD), LIBRARY(F1), LIBRARY(F2), LIBRARY(F3), LIBRARY(F4), LIBRARY(F5),
    LIBRARY(F6), LIBRARY(F7), LIBRARY(F8), LIBRARY(F9), LIBRARY(F10), LIBRARY(F11), LIBRARY(F12), LIBRARY(ESC),
    LIBRARY(TILDE), LIBRARY(MINUS), LIBRARY(EQUALS), LIBRARY(BACKSPACE), LIBRARY(TAB), LIBRARY(OPENBRACE),
    LIBRARY(CLOSEBRACE), LIBRARY(ENTER), LIBRARY(COLON), LIBRARY(QUOTE), LIBRARY(BACKSLASH), LIBRARY(BACKSLASH2),
    LIBRARY(COMMA), LIBRARY(STOP), LIBRARY(SLASH), LIBRARY(SPACE), LIBRARY(INSERT), LIBRARY(DEL), LIBRARY(HOME),
    LIBRARY(END), LIBRARY(PGUP), LIBRARY(PGDN), LIBRARY(LEFT), LIBRARY(RIGHT), LIBRARY(UP), LIBRARY(DOWN),
    LIBRARY(SLASH_PAD), LIBRARY(ASTERISK), LIBRARY(MINUS_PAD), LIBRARY(PLUS_PAD), LIBRARY(DEL_PAD),
    LIBRARY(ENTER_PAD), LIBRARY(PRTSCR), LIBRARY(PAUSE), LIBRARY(ABNT_C1), LIBRARY(YEN), LIBRARY(KANA),
    LIBRARY(CONVERT), LIBRARY(NOCONVERT), LIBRARY(AT), LIBRARY(CIRCUMFLEX), LIBRARY(COLON2), LIBRARY(KANJI),
    LIBRARY(EQUALS_PAD), LIBRARY(BACKQUOTE), LIBRARY(SEMICOLON), LIBRARY(COMMAND), UNNAMED(UNKNOWN1),
    UNNAMED(UNKNOWN2), UNNAMED(UNKNOWN3), UNNAMED(UNKNOWN4), UNNAMED(UNKNOWN5), UNNAMED(UNKNOWN6),
    UNNAMED(UNKNOWN7), UNNAMED(UNKNOWN8), LIBRARY(LSHIFT), LIBRARY(RSHIFT), LIBRARY(LCONTROL), LIBRARY(RCONTROL),
    LIBRARY(ALT), LIBRARY(ALTGR), LIBRARY(LWIN), LIBRARY(RWIN), LIBRARY(MENU), LIBRARY(SCRLOCK), LIBRARY(NUMLOCK),
    LIBRARY(CAPSLOCK),
};
#undef LIBRARY
#undef UNNAMED

// The game's key the library's `scancode` should be, by the table above.
GameKey named_key_of(int scancode)
{
    for (const LibraryKey& library : LIBRARY_KEYS)
        if (library.scancode == scancode)
            return library.name ? static_cast<GameKey>(key_named(library.name)) : GAME_KEY_NONE;
    // Reached by a scancode with no row in the table, such as 0.
    return GAME_KEY_NONE;
}

TEST(KeyCodes, EveryKeyNameIsOneOfTheGamesKeysAndBack)
{
    for (int k = GAME_KEY_NONE + 1; k < GAME_KEY_COUNT; ++k) {
        const std::string name = key_name(k);
        // Fatal, because the two look-ups below mean nothing with an empty name.
        ASSERT_FALSE(name.empty()) << "key " << k << " has no name";
        EXPECT_EQ(key_named(name.c_str()), k) << name;
        std::string lower = name;
        // The cast to unsigned char keeps the argument in the range std::tolower accepts, also
        // where char is signed.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(key_named(lower.c_str()), k) << lower << ": a settings file may write it in small letters";
    }
    // The values just outside the range of real keys give an empty string, not a null pointer;
    // EXPECT_STREQ tells the two apart.
    EXPECT_STREQ(key_name(GAME_KEY_NONE), "");
    EXPECT_STREQ(key_name(GAME_KEY_COUNT), "");
}

class KeyMapTest : public GameTest {
protected:
    // Runs even when an ASSERT has left the test early, so a held key does not carry over into the
    // next test.
    void TearDown() override { release_all_keys(); }
};

// Each scancode, held and pressed, reaches the readers above the library as
// the key of the same name, or as nothing; and every key of the game has a
// scancode to come from.
TEST_F(KeyMapTest, EveryScancodeBecomesTheKeyOfItsNameOrNone)
{
    // Scancode 0 is no key and KEY_MAX is one past the last, hence the minus one. With a row
    // missing, named_key_of would wrongly expect GAME_KEY_NONE for that scancode.
    ASSERT_EQ(sizeof LIBRARY_KEYS / sizeof LIBRARY_KEYS[0], static_cast<size_t>(KEY_MAX - 1))
        << "one entry for each of the library's scancodes";
    bool from_a_scancode[GAME_KEY_COUNT] = {};
    for (int scancode = 0; scancode < KEY_MAX; ++scancode) {
        SCOPED_TRACE(scancode);
        const GameKey expected = named_key_of(scancode);
        EXPECT_EQ(game_key_of_scancode(scancode), expected);
        if (expected != GAME_KEY_NONE) {
            // The way back must give the same scancode, so two scancodes cannot share one key of
            // the game.
            EXPECT_EQ(scancode_of_game_key(expected), scancode);
            from_a_scancode[expected] = true;
        }
        // A key reaches the game by two ways: the library's key table says what is held, its
        // buffer what was pressed. Both are fed before the one read.
        key[scancode] = 1;
        // The buffer's format has the scancode above the low byte, which holds the character:
        // scancode 1 goes in as 256, with character 0.
        simulate_keypress(scancode << 8);
        read_keyboard();
        key[scancode] = 0;
        // Starts at GAME_KEY_NONE to check that a scancode without a key marks nothing as held,
        // not even that entry.
        for (int k = GAME_KEY_NONE; k < GAME_KEY_COUNT; ++k)
            EXPECT_EQ(keyboard.down[k], k == expected && k != GAME_KEY_NONE) << key_name(k) << " held";
        // A press is queued even for a scancode that is no key of the game, carrying
        // GAME_KEY_NONE. Fatal, since the next line reads the first entry.
        ASSERT_EQ(key_presses.count, 1);
        EXPECT_EQ(key_presses.in_order[0].key, expected);
        // Without this the presses would pile up and the count would not be 1 on the next turn.
        forget_key_presses();
    }
    // The loop above starts from scancodes, so a key that none of them leads to shows up only
    // here.
    for (int k = GAME_KEY_NONE + 1; k < GAME_KEY_COUNT; ++k)
        EXPECT_TRUE(from_a_scancode[k]) << key_name(k) << " comes from no scancode";
    EXPECT_EQ(game_key_of_scancode(-1), GAME_KEY_NONE);
    EXPECT_EQ(game_key_of_scancode(KEY_MAX), GAME_KEY_NONE);
    EXPECT_EQ(scancode_of_game_key(GAME_KEY_NONE), 0);
}

}  // namespace

// The game's own key codes: every key the game names, binds or reads, whatever library reads the keyboard.
//
// Named GAME_KEY_*, an unscoped enum as the game's other codes are (INPUT_*,
// ACTION_*, PAD_*): a code indexes the tables of keys down directly and sits
// in an int beside UNBOUND where a binding is kept, and the prefix keeps
// clear of the library's own KEY_* macros in the files that see both. The
// order is the game's, not the library's scancodes', so a library code used
// where ours belongs shows up as a wrong key instead of working by chance.
#pragma once

// Each key by the name the settings file gives it, which is the name the
// library gives its scancode too: platform/key_map.cpp pairs them by it.
#define GAME_KEY_LIST(KEY)                                                                                         \
    KEY(LEFT) KEY(RIGHT) KEY(UP) KEY(DOWN) KEY(SPACE) KEY(ESC) KEY(ENTER)                                          \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M) KEY(N) KEY(O)       \
    KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z)                                   \
    KEY(0) KEY(1) KEY(2) KEY(3) KEY(4) KEY(5) KEY(6) KEY(7) KEY(8) KEY(9)                                          \
    KEY(0_PAD) KEY(1_PAD) KEY(2_PAD) KEY(3_PAD) KEY(4_PAD) KEY(5_PAD) KEY(6_PAD) KEY(7_PAD) KEY(8_PAD)             \
    KEY(9_PAD)                                                                                                     \
    KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12)             \
    KEY(TILDE) KEY(MINUS) KEY(EQUALS) KEY(BACKSPACE) KEY(TAB) KEY(OPENBRACE) KEY(CLOSEBRACE) KEY(COLON)            \
    KEY(QUOTE) KEY(BACKSLASH) KEY(BACKSLASH2) KEY(COMMA) KEY(STOP) KEY(SLASH)                                      \
    KEY(INSERT) KEY(DEL) KEY(HOME) KEY(END) KEY(PGUP) KEY(PGDN)                                                    \
    KEY(SLASH_PAD) KEY(ASTERISK) KEY(MINUS_PAD) KEY(PLUS_PAD) KEY(DEL_PAD) KEY(ENTER_PAD) KEY(EQUALS_PAD)          \
    KEY(PRTSCR) KEY(PAUSE) KEY(ABNT_C1) KEY(YEN) KEY(KANA) KEY(CONVERT) KEY(NOCONVERT) KEY(AT) KEY(CIRCUMFLEX)    \
    KEY(COLON2) KEY(KANJI) KEY(BACKQUOTE) KEY(SEMICOLON) KEY(COMMAND)                                              \
    KEY(LSHIFT) KEY(RSHIFT) KEY(LCONTROL) KEY(RCONTROL) KEY(ALT) KEY(ALTGR) KEY(LWIN) KEY(RWIN) KEY(MENU)          \
    KEY(SCRLOCK) KEY(NUMLOCK) KEY(CAPSLOCK)

enum GameKey {
    GAME_KEY_NONE,  // no key: a pad's press, or a scancode the game has no name for
#define GAME_KEY_CODE(name) GAME_KEY_##name,
    GAME_KEY_LIST(GAME_KEY_CODE)
#undef GAME_KEY_CODE
    GAME_KEY_COUNT
};

// Each key's name, indexed by GameKey; "" for GAME_KEY_NONE.
extern const char* const game_key_names[GAME_KEY_COUNT];

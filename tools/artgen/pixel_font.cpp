// Glyph shapes and rendering of the outlined pixel font.
#include "pixel_font.h"

#include <cctype>
#include <map>
#include <stdexcept>
#include <vector>

namespace art {

namespace {

// Turns strings into outlined, two-tone lettering on a Canvas, starting from glyph shapes written
// as rows of '#' and '.'. The shapes are measured once, on first use, into a table that the
// lookup, measuring and drawing functions share. draw_text sizes its work area with text_width and
// text_height, marks the scaled letters in a mask, grows a border from them, then composes shadow,
// border and fill before drawing onto the target. Measuring and drawing step from letter to letter
// by the same rule, so a change of spacing in one must be made in the other.
constexpr int GLYPH_ROWS = 7;

// The rows stay as written, blank columns included, so a reader must add `first` to its own column
// number, as draw_text does.
struct Glyph {
    std::vector<std::string> rows;
    int first = 0, width = 0;  // used columns after trimming blank ones
};

// Each shape needs GLYPH_ROWS rows, all as long as its first: the width comes from rows[0], and
// the strings are indexed without a check. Keys must be upper case, because lookups convert the
// character first.
const std::map<char, Glyph>& glyphs() {
    static const std::map<char, std::vector<std::string>> shapes = {
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
        {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
        {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
        {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
        {'J', {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."}},
        {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
        {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
        {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
        {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'V', {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."}},
        {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
        {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
        {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
        {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
        {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
        {'1', {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"}},
        {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
        {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
        {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
        {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
        {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
        {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
        {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
        {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
        {' ', {"...", "...", "...", "...", "...", "...", "..."}},
        {'.', {".", ".", ".", ".", ".", ".", "#"}},
        {',', {"..", "..", "..", "..", "..", ".#", "#."}},
        {'!', {"#", "#", "#", "#", "#", ".", "#"}},
        {'?', {".###.", "#...#", "....#", "..##.", "..#..", ".....", "..#.."}},
        {':', {".", "#", ".", ".", ".", "#", "."}},
        {'\'', {"#", "#", ".", ".", ".", ".", "."}},
        {'-', {"...", "...", "...", "###", "...", "...", "..."}},
        {'=', {"...", "...", "###", "...", "###", "...", "..."}},
        {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
        {'/', {"....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."}},
        {'(', {".#", "#.", "#.", "#.", "#.", "#.", ".#"}},
        {')', {"#.", ".#", ".#", ".#", ".#", ".#", "#."}},
        {'*', {".....", "#.#.#", ".###.", "#####", ".###.", "#.#.#", "....."}},
        {'<', {".....", "..#..", ".#...", "#####", ".#...", "..#..", "....."}},
        {'>', {".....", "..#..", "...#.", "#####", "...#.", "..#..", "....."}},
        {'^', {"..#..", ".###.", "#.#.#", "..#..", "..#..", "..#..", "..#.."}},
        {'~', {"..#..", "..#..", "..#..", "..#..", "#.#.#", ".###.", "..#.."}},
        {'%', {"##..#", "##..#", "...#.", "..#..", ".#...", "#..##", "#..##"}},
        {'#', {".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."}},
    };
    // Must stay below `shapes`, which its initialiser reads. The map is not changed once built, so
    // the references glyph_for hands out remain valid.
    static const std::map<char, Glyph> built = [] {
        std::map<char, Glyph> out;
        for (const auto& shape : shapes) {
            // Plain names, not a structured binding: C++17 lets no lambda capture one.
            const char ch = shape.first;
            const auto& rows = shape.second;
            Glyph g{rows, 0, static_cast<int>(rows[0].size())};
            // A space has no used column, so trimming would shrink it from 3 columns to 1; it
            // keeps its full width instead.
            if (ch != ' ') {
                // Trim blank columns so that narrow glyphs are spaced tightly.
                auto column_used = [&](int c) {
                    for (const auto& r : rows)
                        if (r[c] == '#') return true;
                    return false;
                };
                // With only column 2 of 5 used, `first` stops at 2, `last` comes down to 2 and the
                // width is 1. The first < last tests keep at least one column even in a blank
                // shape.
                int last = g.width - 1;
                while (g.first < last && !column_used(g.first)) ++g.first;
                while (last > g.first && !column_used(last)) --last;
                g.width = last - g.first + 1;
            }
            out[ch] = g;
        }
        return out;
    }();
    return built;
}

const Glyph& glyph_for(char ch) {
    // '<' '>' '^' '~' are arrows (left, right, up, down); letters show upper case.
    char key = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    auto it = glyphs().find(key);
    // text_width looks up each character before draw_text paints, so an unknown one throws with
    // the target canvas still untouched.
    if (it == glyphs().end()) throw std::invalid_argument(std::string("no glyph for: ") + ch);
    return it->second;
}

// Adds a one-cell gap after each glyph but the last. "AI" at scale 2 gives (5 + 1) * 2 + 3 * 2 =
// 18 pixels; an empty string gives 0.
int letters_width(const std::string& text, int scale) {
    int w = 0;
    for (size_t i = 0; i < text.size(); ++i) w += (glyph_for(text[i]).width + (i + 1 < text.size() ? 1 : 0)) * scale;
    return w;
}

}  // namespace

// Lets a caller test a character without the exception from glyph_for; lettering_sheet leaves the
// cells of characters such as '$' empty this way.
bool has_glyph(char ch) {
    return glyphs().count(static_cast<char>(std::toupper(static_cast<unsigned char>(ch)))) > 0;
}

// The border counts on both sides but the shadow only on the right: "AI" in the default style is
// 18 + 2 + 1 = 21 pixels wide.
int text_width(const std::string& text, const TextStyle& style) {
    return letters_width(text, style.scale) + 2 * style.border + style.shadow;
}

// Does not depend on the text, so lines in one style are equally tall: 7 * 2 + 2 + 1 = 17 pixels
// in the default style.
int text_height(const TextStyle& style) { return GLYPH_ROWS * style.scale + 2 * style.border + style.shadow; }

void draw_text(Canvas& canvas, int x, int y, const std::string& text, const TextStyle& style) {
    const int w = text_width(text, style), h = text_height(style);
    Mask letters(w, h);
    std::vector<int> fill_row(h, 0);
    int pen = style.border;
    for (char ch : text) {
        const Glyph& g = glyph_for(ch);
        for (int r = 0; r < GLYPH_ROWS; ++r)
            for (int c = 0; c < g.width; ++c)
                if (g.rows[r][g.first + c] == '#')
                    letters.rect(pen + c * style.scale, style.border + r * style.scale, style.scale, style.scale);
        // The gap is added after the last glyph too, which does no harm since nothing is drawn
        // there.
        pen += (g.width + 1) * style.scale;
    }
    // Border: every pixel within `border` of a letter pixel; shadow: the
    // bordered shape moved down and right.
    Mask bordered(w, h);
    // Letters start `border` pixels in, and the measured size leaves room for border and shadow
    // beyond them, so these squares stay inside the mask.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (letters.at(i, j)) bordered.rect(i - style.border, j - style.border, 2 * style.border + 1, 2 * style.border + 1);
    Canvas text_canvas(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // Later writes win, so the order must be shadow, border, letter. Near the top and left
            // edges the shifted coordinates are negative, so this relies on Mask::at accepting
            // them.
            if (bordered.at(i - style.shadow, j - style.shadow) && style.shadow > 0) text_canvas.set(i, j, style.ink);
            if (bordered.at(i, j)) text_canvas.set(i, j, style.ink);
            if (letters.at(i, j)) {
                // Counted from the top of the letters, without the border. Doubling avoids
                // rounding half of an odd height: at scale 3 the letters are 21 pixels tall, so
                // rows 0 to 10 take `top` and 11 to 20 `bottom`.
                int glyph_row_px = j - style.border;
                text_canvas.set(i, j, glyph_row_px * 2 < GLYPH_ROWS * style.scale ? style.top : style.bottom);
            }
        }
    canvas.draw(text_canvas, x, y);
}

void draw_text_centred(Canvas& canvas, int centre_x, int y, const std::string& text, const TextStyle& style) {
    // Centres the whole picture, shadow included, so the letters sit slightly left of centre. A
    // width of 21 around x 200 starts at 200 - 10 = 190.
    draw_text(canvas, centre_x - text_width(text, style) / 2, y, text, style);
}

}  // namespace art

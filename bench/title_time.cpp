// The start-up the player sees: starts the game in a real X window and times
// how long after its start the title picture stands in the window.
// Usage: duskdigger-title-time INTRO_BMP GAME [ARGUMENT...]   (prints milliseconds)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <allegro.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace {

constexpr int CHECKED = 512;       // the top-left square compared; the band and the legend lie outside it
constexpr int STEP = 8;            // every eighth pixel of it, across and down
constexpr int ALLOWED_WRONG = 40;  // of the 4096 looked at
constexpr double GIVE_UP_MS = 30000;

// How many looked-at pixels of the window differ from the picture.
int wrong_pixels(Display* display, BITMAP* picture)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, CHECKED, CHECKED, AllPlanes, ZPixmap);
    if (!image)
        return CHECKED * CHECKED;
    int wrong = 0;
    for (int y = 0; y < CHECKED; y += STEP)
        for (int x = 0; x < CHECKED; x += STEP) {
            const unsigned long shown = XGetPixel(image, x, y);
            const int colour = getpixel(picture, x, y);
            const unsigned long wanted = getr32(colour) << 16 | getg32(colour) << 8 | getb32(colour);
            wrong += shown != wanted;
        }
    XDestroyImage(image);
    return wrong;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s INTRO_BMP GAME [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    install_allegro(SYSTEM_NONE, &errno, atexit);
    set_color_depth(32);
    set_color_conversion(COLORCONV_TOTAL);
    BITMAP* picture = load_bitmap(argv[1], nullptr);
    Display* display = XOpenDisplay(nullptr);
    if (!picture || !display) {
        std::fprintf(stderr, "%s: cannot read %s or open the display\n", argv[0], argv[1]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t game = fork();
    if (game == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    double took = -1;
    for (;;) {
        const double now = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (wrong_pixels(display, picture) <= ALLOWED_WRONG) {
            took = now;
            break;
        }
        if (now > GIVE_UP_MS || waitpid(game, nullptr, WNOHANG) == game)
            break;
        usleep(1000);
    }
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    if (took < 0) {
        std::fprintf(stderr, "%s: the title did not appear\n", argv[0]);
        return 1;
    }
    std::printf("%.1f\n", took);
    return 0;
}

// Presenting to a window: the picture scaled by the X server (RENDER, fed through shared memory), or by the game where the server cannot.
//
// The server way: each picture is copied into a shared-memory image, put into
// a pixmap of the picture's size, and composited onto the window through a
// scale transform with the nearest filter, so the game pays for one copy at
// any scale and the server (on a desktop, its graphics card) does the rest.
// The pixmap keeps the last picture, from which the window is repainted when
// the desktop uncovers it. Allegro's X thread uses the display too: every
// Xlib call is made under its lock.
#include "platform/presenter.h"

#include <allegro.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>

#include "core/game_state.h"
#include "platform/scale_nearest.h"

// Last: X11's macros would clash with the names in the headers above.
#include <xalleg.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrender.h>

namespace {

enum Way { NOT_CHOSEN, SERVER_SCALES, GAME_SCALES };

Way way = NOT_CHOSEN;
Layout shown = {};
// What the window shows, at the picture's size: in the server's way its rows
// are the shared image's, so drawing here is drawing for the server.
BITMAP* shown_picture = nullptr;

// The server's way.
XShmSegmentInfo segment = {};
XImage* shared_image = nullptr;
Pixmap picture_pixmap = None;
GC pixmap_gc = nullptr;
Picture source = None;
Picture target = None;
bool attach_refused = false;

// The game's way: the picture scaled here, then drawn to the library's screen.
BITMAP* scaled = nullptr;

// The rows of the shown picture drawn on since the window last had them. A
// frame's drawing goes to the window in one push, so that a picture and what
// is drawn over it (the sound-off mark, a banner, the progress bar) arrive
// together: the window never shows the one without the other.
int drawn_top = SCREEN_HEIGHT;
int drawn_bottom = 0;
bool server_reading = false;  // a push the server may still be reading the shared image for

int note_refused_attach(Display*, XErrorEvent*)
{
    attach_refused = true;
    return 0;
}

// The server can take the game's pixels as they are: 32-bit, red in the
// third byte, on a true-colour visual of the same layout.
bool pixels_match(Display* display)
{
    const Visual* visual = _xwin.visual;
    return visual && bitmap_color_depth(screen) == 32 && visual->red_mask == 0xff0000 &&
           visual->green_mask == 0xff00 && visual->blue_mask == 0xff &&
           DefaultDepth(display, DefaultScreen(display)) >= 24;
}

void release_shared_image()
{
    if (shared_image) {
        shared_image->data = nullptr;  // the segment's memory, not the image's to free
        XDestroyImage(shared_image);
        shared_image = nullptr;
    }
    if (segment.shmaddr) {
        shmdt(segment.shmaddr);
        segment.shmaddr = nullptr;
    }
}

// The shared image, attached by the server; false where the server has no
// shared memory or cannot reach ours (a display on another machine).
bool make_shared_image(Display* display)
{
    if (!XShmQueryExtension(display))
        return false;
    shared_image = XShmCreateImage(display, _xwin.visual, 24, ZPixmap, nullptr, &segment, SCREEN_WIDTH,
                                   SCREEN_HEIGHT);
    if (!shared_image || shared_image->bits_per_pixel != 32) {
        release_shared_image();
        return false;
    }
    segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(shared_image->bytes_per_line) * SCREEN_HEIGHT,
                           IPC_CREAT | 0600);
    if (segment.shmid < 0) {
        release_shared_image();
        return false;
    }
    segment.shmaddr = shared_image->data = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    segment.readOnly = True;
    if (segment.shmaddr == reinterpret_cast<char*>(-1)) {
        segment.shmaddr = nullptr;
        shmctl(segment.shmid, IPC_RMID, nullptr);
        release_shared_image();
        return false;
    }
    // A refused attach shows only as an error event, which the sync brings.
    attach_refused = false;
    XErrorHandler previous = XSetErrorHandler(note_refused_attach);
    const bool attached = XShmAttach(display, &segment);
    XSync(display, False);
    XSetErrorHandler(previous);
    // Marked for removal at once: the segment goes when both sides let go,
    // however the program ends.
    shmctl(segment.shmid, IPC_RMID, nullptr);
    if (!attached || attach_refused) {
        release_shared_image();
        return false;
    }
    return true;
}

bool start_server_scaling(Display* display)
{
    int event_base;
    int error_base;
    if (!pixels_match(display) || !XRenderQueryExtension(display, &event_base, &error_base))
        return false;
    XRenderPictFormat* picture_format = XRenderFindStandardFormat(display, PictStandardRGB24);
    XRenderPictFormat* window_format = XRenderFindVisualFormat(display, _xwin.visual);
    if (!picture_format || !window_format || !make_shared_image(display))
        return false;
    picture_pixmap = XCreatePixmap(display, _xwin.window, SCREEN_WIDTH, SCREEN_HEIGHT, 24);
    pixmap_gc = XCreateGC(display, picture_pixmap, 0, nullptr);
    source = XRenderCreatePicture(display, picture_pixmap, picture_format, 0, nullptr);
    target = XRenderCreatePicture(display, _xwin.window, window_format, 0, nullptr);
    XRenderSetPictureFilter(display, source, FilterNearest, nullptr, 0);
    // At a scale between whole numbers the edge pixels sample past the picture.
    XRenderPictureAttributes attributes = {};
    attributes.repeat = RepeatPad;
    XRenderChangePicture(display, source, CPRepeat, &attributes);
    return true;
}

void hide_pointer(Display* display)
{
    static const char no_bits[1] = {0};
    const Pixmap empty = XCreateBitmapFromData(display, _xwin.window, no_bits, 1, 1);
    XColor black = {};
    const Cursor nothing = XCreatePixmapCursor(display, empty, empty, &black, &black, 0, 0);
    XDefineCursor(display, _xwin.window, nothing);
    XFreeCursor(display, nothing);
    XFreePixmap(display, empty);
}

void paint_black_bars(Display* display)
{
    const ScreenRect& p = shown.picture;
    const int right = p.x + p.width;
    const int bottom = p.y + p.height;
    const XRenderColor black = {0, 0, 0, 0xffff};
    const int window_width = shown.window.width;
    const int window_height = shown.window.height;
    XRenderFillRectangle(display, PictOpSrc, target, &black, 0, 0, window_width, p.y);
    XRenderFillRectangle(display, PictOpSrc, target, &black, 0, bottom, window_width, window_height - bottom);
    XRenderFillRectangle(display, PictOpSrc, target, &black, 0, p.y, p.x, p.height);
    XRenderFillRectangle(display, PictOpSrc, target, &black, right, p.y, window_width - right, p.height);
}

// The window's rows from picture row `top` to `bottom`, from the pixmap.
void composite_rows(Display* display, int top, int bottom)
{
    const ScreenRect& p = shown.picture;
    const int first = top * p.height / SCREEN_HEIGHT;
    const int last = (bottom * p.height + SCREEN_HEIGHT - 1) / SCREEN_HEIGHT;
    XRenderComposite(display, PictOpSrc, source, None, target, 0, first, 0, 0, p.x, p.y + first, p.width,
                     last - first);
}

// Run on the library's X thread when the desktop uncovers the window.
void repaint_window(int, int, int, int)
{
    if (way != SERVER_SCALES || !_xwin.display)
        return;
    paint_black_bars(_xwin.display);
    composite_rows(_xwin.display, 0, SCREEN_HEIGHT);
    XFlush(_xwin.display);
}

void choose_way(Display* display)
{
    way = start_server_scaling(display) ? SERVER_SCALES : GAME_SCALES;
    shown_picture = create_bitmap_ex(bitmap_color_depth(screen), SCREEN_WIDTH, SCREEN_HEIGHT);
    clear_to_color(shown_picture, makecol(0, 0, 0));
    if (way == SERVER_SCALES) {
        for (int y = 0; y < SCREEN_HEIGHT; ++y)
            shown_picture->line[y] =
                reinterpret_cast<unsigned char*>(shared_image->data) + static_cast<size_t>(y) * shared_image->bytes_per_line;
        _xwin_window_redrawer = repaint_window;
    }
    hide_pointer(display);
}

void set_scale_transform(Display* display)
{
    XTransform transform = {{{XDoubleToFixed(double(SCREEN_WIDTH) / shown.picture.width), 0, 0},
                             {0, XDoubleToFixed(double(SCREEN_HEIGHT) / shown.picture.height), 0},
                             {0, 0, XDoubleToFixed(1)}}};
    XRenderSetPictureTransform(display, source, &transform);
}

bool at_picture_size()
{
    return shown.picture.width == SCREEN_WIDTH && shown.picture.height == SCREEN_HEIGHT;
}

void present_scaled_here()
{
    const ScreenRect& p = shown.picture;
    if (at_picture_size()) {
        blit(shown_picture, screen, 0, 0, p.x, p.y, SCREEN_WIDTH, SCREEN_HEIGHT);
        return;
    }
    scale_nearest(shown_picture, scaled, {0, 0, p.width, p.height});
    blit(scaled, screen, 0, 0, p.x, p.y, p.width, p.height);
}

// The server must be done reading the shared image before it is drawn on.
void begin_drawing()
{
    if (way != SERVER_SCALES || !server_reading)
        return;
    XLOCK();
    XSync(_xwin.display, False);
    XUNLOCK();
    server_reading = false;
}

// Rows `top` to `top + height` of the shown picture were drawn on.
void note_drawn_rows(int top, int height)
{
    drawn_top = std::min(drawn_top, top);
    drawn_bottom = std::max(drawn_bottom, top + height);
}

}  // namespace

void lay_out_window(const Layout& layout)
{
    Display* display = _xwin.display;
    if (!display)
        return;
    XLOCK();
    if (way == NOT_CHOSEN)
        choose_way(display);
    shown = layout;
    if (way == SERVER_SCALES) {
        set_scale_transform(display);
        repaint_window(0, 0, 0, 0);
    }
    XUNLOCK();
    if (way == GAME_SCALES) {
        if (scaled)
            destroy_bitmap(scaled);
        scaled = at_picture_size() ? nullptr : create_bitmap(layout.picture.width, layout.picture.height);
        clear_to_color(screen, makecol(0, 0, 0));
        present_scaled_here();
    }
}

void present_to_window(BITMAP* picture, int top, int height)
{
    if (way == NOT_CHOSEN)
        return;
    begin_drawing();
    blit(picture, shown_picture, 0, top, 0, top, SCREEN_WIDTH, height);
    note_drawn_rows(top, height);
}

void present_rects_to_window(BITMAP* picture, const PictureRect* rects, int count, PictureRect also)
{
    if (way == NOT_CHOSEN)
        return;
    begin_drawing();
    int top = SCREEN_HEIGHT;
    int bottom = 0;
    for (int r = 0; r <= count; ++r) {
        const PictureRect& rect = r < count ? rects[r] : also;
        if (rect.width <= 0 || rect.height <= 0)
            continue;
        blit(picture, shown_picture, rect.x, rect.y, rect.x, rect.y, rect.width, rect.height);
        top = std::min(top, rect.y);
        bottom = std::max(bottom, rect.y + rect.height);
    }
    if (top < bottom)
        note_drawn_rows(top, bottom - top);
}

void present_sprite_to_window(BITMAP* sprite, int x, int y, int width, int height)
{
    if (way == NOT_CHOSEN)
        return;
    begin_drawing();
    masked_blit(sprite, shown_picture, 0, 0, x, y, width, height);
    note_drawn_rows(y, height);
}

void push_frame_to_window()
{
    if (drawn_top >= drawn_bottom)
        return;
    const int top = drawn_top;
    const int height = drawn_bottom - drawn_top;
    drawn_top = SCREEN_HEIGHT;
    drawn_bottom = 0;
    if (way == GAME_SCALES) {
        present_scaled_here();
        return;
    }
    Display* display = _xwin.display;
    XLOCK();
    XShmPutImage(display, picture_pixmap, pixmap_gc, shared_image, 0, top, 0, top, SCREEN_WIDTH, height, False);
    composite_rows(display, top, top + height);
    XFlush(display);
    XUNLOCK();
    server_reading = true;
}

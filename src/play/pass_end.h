// The pass's end: what moves with each picture, and the picture composed in between.
#pragma once

// Whether the passes and game starts run while one lives compose their
// pictures; at its end, whatever they did before it. Unseen, the rules run
// alone (the replay driver's --no-pictures, a viewer surveying or seeking):
// every change still reaches the game and the world layers, only back_buffer
// is left as it was.
class PassPictures {
public:
    explicit PassPictures(bool composed);
    ~PassPictures();
    PassPictures(const PassPictures&) = delete;
    PassPictures& operator=(const PassPictures&) = delete;

private:
    bool before_;
};
bool pictures_composed();

// The end of every pass and a game's first picture. Before the picture: the
// camera follows the hero, the day clock moves (dusk and dawn), his sleep or
// flicker and the open menu's cursor step on, the framerate counts the
// frame, and the pass's events so far are played (play/pass_events_player.h).
// Then the picture is composed from that (the world layers drawn first, when
// a game started unseen left them waiting). After it the blasts advance and
// their events are played: a blast is seen before it moves on, and its
// crater from the next picture.
void finish_pass();

// Pictures composed, as at program start.
void reset_pass_end();

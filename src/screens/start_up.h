// Start-up: the title's pictures first, everything else on another thread while the title shows.
#pragma once

// Loads the title's pictures on this thread while another decodes the
// title's sounds and then loads the other pictures, the world layers and the
// other sounds. After the level is read and the library started.
void start_loading();

// Whether the title's music and the intro speech are decoded and may play.
bool title_sounds_loaded();

// The intro speech, once per program start, as soon as it is decoded.
void play_intro_speech_when_loaded();

// Waits until everything is loaded; at once when it is. Before the first
// game, the best runs' table, a display mode change and the program's end.
void finish_loading();
// The same wait, the intro speech left for the title: before a game is run
// through unseen to be offered.
void wait_for_loading();

// Everything loaded in this thread, then the intro speech: the start of
// --watch, which shows a game at once.
void load_everything();

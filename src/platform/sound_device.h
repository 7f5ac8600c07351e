// The sound device: Allegro's mixer started on ALSA, with the library's own messages kept off the terminal.
#pragma once

// Starts the sound. ALSA's messages (it reports every card it looks for and
// does not find) are kept, not printed; when no device at all can be had the
// game plays silent and says so in one line of its own. False, with a line on
// standard error, only when the library refuses outright.
bool start_sound_device();

// The one way out: every reason to end the program becomes a request that the loops look at.
#pragma once

// Asks the program to end with `exit_code` once the running loop has noticed.
// The first request holds; later ones are ignored.
void request_quit(int exit_code);
bool quit_requested();
int quit_exit_code();
// Forgets the request, for tools and tests that go on in the same process.
void clear_quit_request();

// The window's close button, SIGTERM, SIGINT and SIGHUP, the loss of the X
// display and X protocol errors (each ending the program with code 1 and a
// line naming it). Installed once the window is up, over the library's own
// handlers.
void install_quit_handlers();

// What the program must still write before it leaves, however it leaves: run
// on the main thread only, by finish_program or when it meets an X failure
// (then wherever it is in a pass: X calls come before a pass moves the world).
// Safe to run twice.
void set_last_words(void (*write_out)());

// Called with the code the main cycle returned, on the main thread: shuts the
// library down (never for longer than half a second; a server that went away
// can leave it waiting for ever) and returns the exit code. After a signal the
// signal itself ends the process, as its sender expects.
int finish_program(int exit_code);

// The best-runs screen: the table, opened from the title; the arrows choose a run and ENTER watches it.
#pragma once

// Shows the table as the file holds it now. The menus' keys choose a run (UP
// and DOWN, the d-pad, the bound jetpack and dig keys), ENTER (or the bound
// items key, the pad's X or B) watches it with --watch FILE --game N, in a
// program of its own whose end line is read from its standard output, and
// comes back to the table when that game ends or the viewer holds ESC. ESC
// (the pad's bound give-up button) goes back to the title. A run whose
// recording is missing says so and is not watched.
void run_best_runs_screen();

// The title's line on the best run, e.g. "BEST RUN: 63% OF THE WAY, DAY 4,
// 12 ZOMBIES"; an empty line when the table is empty.
void describe_best_run(char* line, int size);

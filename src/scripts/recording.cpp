// Recording a session: every pass's keys, written as a replay script while the games are played.
//
// Passes with the same keys down make one line ("hold N KEYS..." or "wait N").
// Lines gather in a fixed buffer that is written out once a second of passes,
// so that a program killed outright loses at most the last second, and
// recording allocates nothing during play. At every game's end and at the
// program's end the file is also made durable (fdatasync), so a power loss
// never takes a game that has ended. Only the main thread writes.
//
// One session may go to two files at once, the player's own (--record) and
// the one the game keeps by itself: the same lines go to both. Each is locked
// (flock) while it is written, so that no copy of the game prunes it. A file
// that cannot take more (a full disk) stops there, cut back to its last whole
// line: a recording with a gap in it would replay as another game.
#include "scripts/recording.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/game_state.h"
#include "core/input.h"
#include "core/printable.h"
#include "hero/hero_position.h"
#include "platform/player_files.h"
#include "play/play.h"
#include "scripts/recording_version.h"

namespace {

constexpr int PASSES_PER_WRITE = 60;  // a second of passes
constexpr int BUFFER_SIZE = 16384;    // far more than a second of lines
constexpr int LONGEST_LINE = 256;

constexpr int MOST_FILES = 2;

struct RecordingFile {
    int handle = -1;         // -1 for none
    std::string path;        // to find it by
    std::string shown;       // its path made printable before play, for the line saying it stops
    long long whole = 0;     // the bytes written out, all of them whole lines
    bool cut_short = false;  // it stopped before the session's end
};

RecordingFile files[MOST_FILES];
bool kept_aside = false;  // a game run aside plays: nothing of it is written
char buffer[BUFFER_SIZE];
int buffered = 0;

long long passes = 0;            // since the recording began: the replay's frame numbers
bool run_keys[INPUT_KEY_COUNT];  // the keys of the run being counted
int run_length = 0;
int passes_since_write = 0;
bool game_in_progress = false;   // a game has passes recorded and no end line yet
int games_started = 0;
// What a relative path of a recording means: the working folder when
// recording_possible was asked, or WORKING_FOLDER for the present one.
int asked_folder = WORKING_FOLDER;

// A file that cannot take what it is given ends at its last whole line, or
// goes when it has none, and the player is told once.
void stop_file(RecordingFile& file, int error)
{
    const bool any_line = file.whole > 0;
    if (any_line)
        cut_file(file.handle, file.whole);  // should it fail, a half line is better than no file
    else
        remove_file_in(asked_folder, file.path);
    close_file(file.handle);
    file.handle = -1;
    file.cut_short = true;
    if (any_line)
        std::fprintf(stderr, "duskdigger: the recording %s stops here (%s): it ends at its last whole line\n",
                     file.shown.c_str(), error_words(error));
    else
        std::fprintf(stderr, "duskdigger: the recording %s is not made (%s)\n", file.shown.c_str(),
                     error_words(error));
}

void write_out_to(RecordingFile& file)
{
    if (file.handle < 0)
        return;
    if (write_all(file.handle, buffer, static_cast<size_t>(buffered)))
        file.whole += buffered;
    else
        stop_file(file, errno);
}

void write_out()
{
    for (RecordingFile& file : files)
        write_out_to(file);
    buffered = 0;
}

void add_line(const char* format, ...) __attribute__((format(printf, 1, 2)));
void add_line(const char* format, ...)
{
    if (BUFFER_SIZE - buffered < LONGEST_LINE)
        write_out();
    va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(buffer + buffered, LONGEST_LINE, format, arguments);
    va_end(arguments);
    if (length > 0)
        buffered += length < LONGEST_LINE ? length : LONGEST_LINE - 1;
}

void end_run()
{
    if (run_length == 0)
        return;
    char keys[LONGEST_LINE] = "";
    int used = 0;
    for (int k = 0; k < INPUT_KEY_COUNT; ++k)
        if (run_keys[k])
            used += std::snprintf(keys + used, sizeof keys - used, " %s", input_key_names[k].name);
    if (used == 0)
        add_line("wait %d\n", run_length);
    else
        add_line("hold %d%s\n", run_length, keys);
    run_length = 0;
}

// Everything written so far, on the disk.
void make_durable()
{
    write_out();
    for (RecordingFile& file : files)
        if (file.handle >= 0 && !sync_file_data(file.handle))
            stop_file(file, errno);
}

std::string refusal(const char* path, const char* reason)
{
    return "cannot record into " + printable(path) + ": " + reason;
}

// What is already at a path, in the words of a refusal.
const char* what_is_there(PathFound found)
{
    switch (found) {
    case FOUND_LINK_TO_NOTHING: return "it is a symbolic link to nothing";
    case FOUND_FOLDER: return "it is a folder";
    default: return "the file exists already";
    }
}

// A game the program leaves in the middle ends as "quit".
const char* cause_name()
{
    return game.game_running != FLAG_CLEAR ? "quit" : end_cause_name(game_end_cause);
}

// After the pass: its keys are final.
void record_pass()
{
    if (!recording())
        return;
    game_in_progress = true;
    ++passes;
    bool same = run_length > 0;
    for (int k = 0; k < INPUT_KEY_COUNT; ++k)
        same = same && run_keys[k] == (script_holds_key(k) && input.down[k]);
    if (!same) {
        end_run();
        for (int k = 0; k < INPUT_KEY_COUNT; ++k)
            run_keys[k] = script_holds_key(k) && input.down[k];
    }
    ++run_length;
    if (++passes_since_write >= PASSES_PER_WRITE) {
        end_run();
        write_out();
        passes_since_write = 0;
    }
}

}  // namespace

bool script_holds_key(int which)
{
    return which != INPUT_F1;
}

bool recording_possible(const char* path, std::string& problem)
{
    let_go_of_folder(asked_folder);
    asked_folder = hold_working_folder();
    if (path[0] == '\0') {
        problem = "cannot record into a file without a name";
        return false;
    }
    const PathFound found = look_at_path(asked_folder, path);
    if (found != FOUND_NOTHING && found != FOUND_UNKNOWN) {
        problem = refusal(path, what_is_there(found));
        return false;
    }
    if (found == FOUND_UNKNOWN || !may_write_in(asked_folder, folder_of(path))) {
        problem = refusal(path, std::strerror(errno));
        return false;
    }
    return true;
}

bool start_recording(const char* path, std::string& problem)
{
    RecordingFile* free_file =
        std::find_if(files, files + MOST_FILES, [](const RecordingFile& file) { return file.handle < 0; });
    const bool first = !recording();
    if (free_file == files + MOST_FILES) {
        problem = refusal(path, "too many recordings at once");
        return false;
    }
    const int handle = create_locked_file(asked_folder, path);
    if (handle < 0) {
        problem = refusal(path, errno == EEXIST ? "the file exists already" : error_words(errno));
        return false;
    }
    *free_file = RecordingFile();
    free_file->handle = handle;
    free_file->path = path;
    free_file->shown = printable(path);
    sync_folder_in(asked_folder, folder_of(path));  // a new file's name lasts only once its folder is on the disk too
    if (!first)
        return true;
    buffered = 0;
    passes = 0;
    run_length = 0;
    passes_since_write = 0;
    game_in_progress = false;
    games_started = 0;
    add_line("%s", recording_version_line().c_str());
    add_line("# Dusk Digger recording: a replay script, one line per run of passes with the same keys\n");
    return true;
}

void keep_recording_aside(bool aside)
{
    kept_aside = aside;
}

bool recording()
{
    return !kept_aside
        && std::any_of(files, files + MOST_FILES, [](const RecordingFile& file) { return file.handle >= 0; });
}

bool recording_cut_short(const std::string& path)
{
    return std::any_of(files, files + MOST_FILES,
                       [&](const RecordingFile& file) { return file.cut_short && file.path == path; });
}

int recorded_game_number()
{
    return games_started;
}

bool play_recorded_pass()
{
    const bool running = play_pass();
    record_pass();
    return running;
}

void start_recorded_game()
{
    start_game();
    if (!recording())
        return;
    if (games_started++ > 0)
        add_line("game\n");
}

void record_game_end()
{
    if (!recording() || !game_in_progress)
        return;
    end_run();
    char line[GAME_END_LINE_SIZE];
    write_game_end_line(line, sizeof line, passes, cause_name());
    add_line("%s", line);
    game_in_progress = false;
    passes_since_write = 0;
    make_durable();
}

void finish_recording()
{
    kept_aside = false;
    if (recording()) {
        record_game_end();
        make_durable();
        for (RecordingFile& file : files) {
            if (file.handle >= 0)
                close_file(file.handle);
            file.handle = -1;
        }
    }
    let_go_of_folder(asked_folder);
    asked_folder = WORKING_FOLDER;
}

void write_game_end_line(char* line, int size, long long frame, const char* cause)
{
    std::snprintf(line, size, "# end frame %lld cause %s world_x %d world_y %d day_number %d kills %d\n", frame, cause,
                  hero_world_x(), hero_world_y(), game.day_number, game.kills);
}

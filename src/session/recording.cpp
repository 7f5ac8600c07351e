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
// the one the game keeps by itself: the same lines go to both.
#include "session/recording.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/game_state.h"
#include "core/input.h"
#include "hero/hero_position.h"
#include "platform/player_files.h"
#include "play/play.h"
#include "session/script.h"

namespace {

constexpr int PASSES_PER_WRITE = 60;  // a second of passes
constexpr int BUFFER_SIZE = 16384;    // far more than a second of lines
constexpr int LONGEST_LINE = 256;

constexpr int MOST_FILES = 2;

int files[MOST_FILES] = {-1, -1};  // -1 for none
char buffer[BUFFER_SIZE];
int buffered = 0;

long long passes = 0;            // since the recording began: the replay's frame numbers
bool run_keys[INPUT_KEY_COUNT];  // the keys of the run being counted
int run_length = 0;
int passes_since_write = 0;
bool game_in_progress = false;   // a game has passes recorded and no end line yet
int games_started = 0;

void write_out_to(int& file)
{
    int done = 0;
    while (file >= 0 && done < buffered) {
        const ssize_t written = write(file, buffer + done, static_cast<size_t>(buffered - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            std::fprintf(stderr, "duskdigger: the recording stops: %s\n", std::strerror(errno));
            close(file);
            file = -1;
            break;
        }
        done += static_cast<int>(written);
    }
}

void write_out()
{
    for (int& file : files)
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
    for (int file : files)
        if (file >= 0)
            fdatasync(file);
}

std::string refusal(const char* path, const char* reason)
{
    return std::string("cannot record into ") + path + ": " + reason;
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

bool recording_possible(const char* path, std::string& problem)
{
    struct stat status;
    if (stat(path, &status) == 0) {
        problem = refusal(path, S_ISDIR(status.st_mode) ? "it is a folder" : "the file exists already");
        return false;
    }
    if (errno != ENOENT || access(folder_of(path).c_str(), W_OK | X_OK) != 0) {
        problem = refusal(path, std::strerror(errno));
        return false;
    }
    return true;
}

bool start_recording(const char* path, std::string& problem)
{
    int* free_file = std::find(files, files + MOST_FILES, -1);
    const bool first = !recording();
    if (free_file == files + MOST_FILES) {
        problem = refusal(path, "too many recordings at once");
        return false;
    }
    *free_file = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (*free_file < 0) {
        problem = refusal(path, errno == EEXIST ? "the file exists already" : std::strerror(errno));
        return false;
    }
    sync_folder(folder_of(path));  // a new file's name lasts only once its folder is on the disk too
    if (!first)
        return true;
    buffered = 0;
    passes = 0;
    run_length = 0;
    passes_since_write = 0;
    game_in_progress = false;
    games_started = 0;
    add_line("# Dusk Digger recording: a replay script, one line per run of passes with the same keys\n");
    return true;
}

bool recording()
{
    return std::any_of(files, files + MOST_FILES, [](int file) { return file >= 0; });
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
    if (!recording())
        return;
    record_game_end();
    make_durable();
    for (int& file : files) {
        if (file >= 0)
            close(file);
        file = -1;
    }
}

void write_game_end_line(char* line, int size, long long frame, const char* cause)
{
    std::snprintf(line, size, "# end frame %lld cause %s world_x %d world_y %d day_number %d kills %d\n", frame, cause,
                  hero_world_x(), hero_world_y(), game.day_number, game.kills);
}

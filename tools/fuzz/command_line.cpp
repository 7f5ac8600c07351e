// Fuzz target: the command line read from fuzzer bytes, split into words at NUL bytes.
//
// Whatever the words, read_command_line answers with one of its codes: a
// refusal (2) with a line on standard error that begins "duskdigger: ", an
// answer (0) or a go-on (-1) with nothing there, and it leaves no descriptor
// open once the recording module has let go of the working folder. Each run is
// read in a scratch folder holding a recording to watch, with HOME and the XDG
// folders there too, so --best reads an empty table; the fuzzer itself stays
// in the folder it was started in, where its findings go. The command line
// makes no file and opens no window, and what it prints is kept in memory.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "scripts/recording.h"
#include "session/command_line.h"

namespace {

constexpr size_t MOST_WORDS = 64;

std::ostringstream printed;
std::ostringstream errors;
std::string scratch;
int scratch_folder = -1;
int started_in = -1;

int free_descriptor()
{
    const int probe = open("/dev/null", O_RDONLY | O_CLOEXEC);
    close(probe);
    return probe;
}

void remove_scratch()
{
    std::system(("rm -rf '" + scratch + "'").c_str());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char pattern[] = "/tmp/duskdigger-fuzz-command-line-XXXXXX";
    started_in = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (!mkdtemp(pattern) || started_in < 0)
        std::abort();
    scratch = pattern;
    scratch_folder = open(pattern, O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::atexit(remove_scratch);
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"})
        setenv(name, pattern, 1);
    unsetenv("DISPLAY");
    std::ofstream(scratch + "/watched.txt") << "wait 90\ngame\nhold 120 RIGHT\n";
    std::cout.rdbuf(printed.rdbuf());
    std::cerr.rdbuf(errors.rdbuf());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> words{"duskdigger"};
    words.emplace_back();
    for (size_t at = 0; at < size && words.size() <= MOST_WORDS; ++at) {
        if (data[at] == '\0')
            words.emplace_back();
        else
            words.back() += static_cast<char>(data[at]);
    }
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    printed.str("");
    errors.str("");
    ProgramOptions options;
    const int first_free_descriptor = free_descriptor();
    if (fchdir(scratch_folder) != 0)
        std::abort();
    const int code = read_command_line(static_cast<int>(words.size()), argv.data(), options);
    finish_recording();
    if (fchdir(started_in) != 0)
        std::abort();
    const std::string said = errors.str();
    if (code == 2 && (said.rfind("duskdigger: ", 0) != 0 || said.back() != '\n'))
        __builtin_trap();  // a refusal without its line
    if (code != 2 && ((code != 0 && code != -1) || !said.empty()))
        __builtin_trap();  // an unknown code, or words on standard error beside an answer
    if (free_descriptor() != first_free_descriptor)
        __builtin_trap();  // a descriptor left open
    return 0;
}

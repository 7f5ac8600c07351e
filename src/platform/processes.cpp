// Programs the game starts: this program again, in a process of its own, its standard output read back as it comes.
#include "platform/processes.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

constexpr char PROGRAM_NAME[] = "duskdigger";
constexpr char OWN_FILE[] = "/proc/self/exe";
constexpr int NOT_STARTED = 127;  // the shell's exit code for a program it could not run

}  // namespace

bool start_this_program(const std::vector<std::string>& arguments, StartedProgram& started)
{
    // Made before the fork: the child only calls what is safe there.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(PROGRAM_NAME));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        execv(OWN_FILE, argv.data());
        _exit(NOT_STARTED);
    }
    close(output[1]);
    if (child < 0) {
        close(output[0]);
        return false;
    }
    started.id = child;
    started.output = output[0];
    return true;
}

void read_program_output(const StartedProgram& started, std::string& text)
{
    char chunk[512];
    ssize_t got;
    while ((got = read(started.output, chunk, sizeof chunk)) > 0)
        text.append(chunk, static_cast<size_t>(got));
}

void ask_program_to_end(const StartedProgram& started)
{
    kill(started.id, SIGTERM);
}

bool program_ended(const StartedProgram& started)
{
    return waitpid(started.id, nullptr, WNOHANG) == started.id;
}

void wait_for_program(const StartedProgram& started)
{
    waitpid(started.id, nullptr, 0);
}

void let_go_of_program(StartedProgram& started)
{
    close(started.output);
    started = StartedProgram{};
}

int process_id()
{
    return getpid();
}

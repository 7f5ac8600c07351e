// The program's own file: where it lies, and the command a shell runs it by.
#include "session/program_file.h"

#include <cstdlib>

#include "platform/file_system.h"

namespace {

constexpr char PROGRAM_NAME[] = "duskdigger";

std::string parent_of(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

// The file a shell runs for the bare name: the first executable regular file
// along PATH, an empty entry meaning the working directory.
std::string found_on_path(const char* name)
{
    const char* path = std::getenv("PATH");
    if (!path)
        return "";
    const std::string entries = path;
    for (size_t start = 0; start <= entries.size();) {
        size_t end = entries.find(':', start);
        if (end == std::string::npos)
            end = entries.size();
        const std::string folder = end == start ? "." : entries.substr(start, end - start);
        const std::string candidate = folder + "/" + name;
        if (runnable_file(candidate))
            return candidate;
        start = end + 1;
    }
    return "";
}

}  // namespace

std::string program_file()
{
    return resolved_path("/proc/self/exe");
}

// The launcher lies in games/ under the prefix and starts the program in
// DUSKDIGGER_PROGRAM_SUBDIR under the same prefix (packaging/duskdigger.in).
std::string command_for_program()
{
    const std::string self = program_file();
    const std::string on_path = resolved_path(found_on_path(PROGRAM_NAME));
    if (!self.empty() && !on_path.empty()) {
        const std::string launched = parent_of(parent_of(on_path)) + "/" DUSKDIGGER_PROGRAM_SUBDIR "/" + PROGRAM_NAME;
        if (on_path == self || resolved_path(launched) == self)
            return PROGRAM_NAME;
    }
    return self.empty() ? PROGRAM_NAME : self;
}

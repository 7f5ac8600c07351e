// Fuzz support: the fuzzer's bytes as a file of a private folder, read by the game's loaders as they read its data.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace input_file_detail {
inline std::string path;
inline void forget()
{
    unlink(path.c_str());
    rmdir(path.substr(0, path.rfind('/')).c_str());
}
}  // namespace input_file_detail

// The file named `name`, in a folder made for this process (gone when it
// ends), now holding exactly `data`.
inline const char* input_file(const char* name, const uint8_t* data, size_t size)
{
    std::string& path = input_file_detail::path;
    if (path.empty()) {
        char folder[] = "/tmp/duskdigger-fuzz.XXXXXX";
        if (mkdtemp(folder) == nullptr)
            std::abort();
        path = std::string(folder) + "/" + name;
        std::atexit(input_file_detail::forget);
    }
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0 || write(file, data, size) != static_cast<ssize_t>(size) || close(file) != 0)
        std::abort();
    return path.c_str();
}

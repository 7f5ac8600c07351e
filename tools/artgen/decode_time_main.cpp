// duskdigger-decode-time: how long decoding every sound of the game takes.
//
//   duskdigger-decode-time DATA_DIR
//
// Decodes each .ogg in the data folder with logg_load, whose samples the
// game's own bounded vorbisfile reader matches bit for bit (the same decoding
// work at start-up), and prints the time per file and the total.
#include <allegro.h>
#include <logg.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 1;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        if (entry.path().extension() == ".ogg") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    using clock = std::chrono::steady_clock;
    double total_ms = 0, total_seconds_of_audio = 0;
    for (const std::string& file : files) {
        auto start = clock::now();
        SAMPLE* sample = logg_load(file.c_str());
        double ms = std::chrono::duration<double, std::milli>(clock::now() - start).count();
        if (!sample) {
            std::fprintf(stderr, "cannot decode %s\n", file.c_str());
            return 1;
        }
        double seconds = static_cast<double>(sample->len) / sample->freq;
        std::printf("%-40s %6.1f ms  %5.1f s of audio\n", file.c_str(), ms, seconds);
        total_ms += ms;
        total_seconds_of_audio += seconds;
        destroy_sample(sample);
    }
    std::printf("%zu files, %.1f s of audio, decoded in %.1f ms\n", files.size(), total_seconds_of_audio, total_ms);
    return 0;
}

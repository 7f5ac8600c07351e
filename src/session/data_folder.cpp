// The game's data: the folder of its pictures and sounds, found wherever the program is started.
//
// Only the title's picture marks a folder: a folder missing some other file,
// or holding a damaged one, is still the game's, played with that file's
// stand-in as from the working directory.
#include "session/data_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "core/printable.h"
#include "platform/file_system.h"
#include "session/program_file.h"

namespace {

constexpr char DATA_DIRS_UNSET[] = "/usr/local/share:/usr/share";

// The places are searched in the order added, so a repeat keeps its first, earlier turn. They are
// compared as text: /a and /a/ count as two.
void add_place(std::vector<std::string>& places, const std::string& place)
{
    if (!place.empty() && std::find(places.begin(), places.end(), place) == places.end())
        places.push_back(place);
}

bool ends_with(const std::string& text, const std::string& end)
{
    // The length is tested first: with a shorter text the subtraction would wrap round and compare
    // would throw.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string current_folder()
{
    const std::string here = working_folder();
    return here.empty() ? "." : here;
}

}  // namespace

std::vector<std::string> data_folder_places(const char* data_variable, const std::string& working_directory,
                                            const std::string& program, const char* xdg_data_dirs)
{
    std::vector<std::string> places;
    if (data_variable && *data_variable)
        add_place(places, data_variable);
    add_place(places, working_directory);
    const size_t slash = program.rfind('/');
    if (slash != std::string::npos) {
        const std::string folder = program.substr(0, slash);
        // A program straight under the root, as /duskdigger, leaves an empty folder, which
        // add_place would drop; hence the "/".
        add_place(places, folder.empty() ? "/" : folder);
        add_place(places, folder + "/run");
        // The leading slash makes the match begin at a whole folder name. What stands before the
        // match is the prefix, /usr for a program in /usr/lib/games/duskdigger, and the data
        // folder is sought under it.
        const std::string installed = "/" DUSKDIGGER_PROGRAM_SUBDIR;
        if (ends_with(folder, installed))
            add_place(places, folder.substr(0, folder.size() - installed.size()) + "/" DUSKDIGGER_DATA_SUBDIR);
    }
    const std::string dirs = xdg_data_dirs && *xdg_data_dirs ? xdg_data_dirs : DATA_DIRS_UNSET;
    // For "/a:/b", start goes 0, 3, 6 and so passes the size, 5, which ends the loop. An empty
    // entry, as after a closing colon, has end equal to start and is skipped.
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        // The base directory rules ignore a relative entry.
        if (end > start && dirs[start] == '/')
            add_place(places, dirs.substr(start, end - start) + "/duskdigger");
        start = end + 1;
    }
    return places;
}

// An empty answer means none was found; add_place lets no empty place in, so the two cannot be
// confused.
std::string first_data_folder(const std::vector<std::string>& places)
{
    for (const std::string& place : places)
        if (path_exists(place + "/" + DATA_MARK))
            return place;
    return "";
}

bool enter_data_folder()
{
    const std::vector<std::string> places = data_folder_places(std::getenv("DUSKDIGGER_DATA"), current_folder(),
                                                               program_file(), std::getenv("XDG_DATA_DIRS"));
    const std::string found = first_data_folder(places);
    if (found.empty()) {
        std::cerr << "duskdigger: no game data (" << DATA_MARK << ") in any of";
        for (size_t p = 0; p < places.size(); ++p)
            std::cerr << (p == 0 ? " " : ", ") << printable(places[p]);
        std::cerr << '\n';
        return false;
    }
    // Just the first folder found is tried: if it cannot be entered, the later places are not.
    if (enter_folder(found))
        return true;
    std::cerr << "duskdigger: cannot enter " << printable(found) << ": " << std::strerror(errno) << '\n';
    return false;
}

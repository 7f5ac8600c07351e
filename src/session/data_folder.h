// The game's data: the folder of its pictures and sounds, found wherever the program is started.
#pragma once

#include <string>
#include <vector>

// A folder holds the game's data when the title's picture is in it.
constexpr char DATA_MARK[] = "intro.bmp";

// Where the data is looked for, in order, each once: `data_variable`
// ($DUSKDIGGER_DATA) when set, the working directory, then the places the
// program's own file implies (its folder and that folder's run/, where
// play.sh puts the data beside it; the installed data folder beside the
// installed program's), then each absolute entry of `xdg_data_dirs`
// ($XDG_DATA_DIRS; /usr/local/share:/usr/share when unset or empty) with
// /duskdigger after it.
std::vector<std::string> data_folder_places(const char* data_variable, const std::string& working_directory,
                                            const std::string& program, const char* xdg_data_dirs);

// The first of `places` holding the data; empty when none does.
std::string first_data_folder(const std::vector<std::string>& places);

// Moves into the data folder, the game reading its files from the working
// directory. False, with one line on standard error naming every place
// looked in, when none holds the data or the one found cannot be entered.
// Paths the player gave must be made absolute before this.
bool enter_data_folder();

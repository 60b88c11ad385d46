// Where the program keeps the files it writes (preferences, the default
// layout): $XDG_CONFIG_HOME/korvanel, or ~/.config/korvanel.
#pragma once

#include <string>

namespace kv {

// The folder's path (not created). A relative XDG_CONFIG_HOME is ignored, as
// the XDG rules say.
std::string configFolderPath();

// Where the wizard writes the designs it makes: $XDG_DATA_HOME/korvanel/designs,
// or ~/.local/share/korvanel/designs (not created). A relative XDG_DATA_HOME
// is ignored.
std::string designsFolderPath();

// Creates the folder and its parents; false when it does not exist afterwards.
bool ensureFolder(const std::string& path);

// folder + "/" + name.
std::string joinPath(const std::string& folder, const std::string& name);

}  // namespace kv

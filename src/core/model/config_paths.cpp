/*
 * Builds the config and designs folder paths from the XDG variables, falling back to HOME and then
 * to a path relative to the working folder. ensureFolder creates a folder tree, and joinPath puts
 * a slash between parts only when one is needed.
 */
#include "core/model/config_paths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kv {

std::string configFolderPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // An unset, empty or relative variable falls through to the HOME fallback below.
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    return joinPath(xdg, "korvanel");
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return joinPath(joinPath(home, ".config"), "korvanel");
  // With neither variable set, the result is relative: ".config/korvanel".
  return joinPath(".config", "korvanel");
}

std::string designsFolderPath() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
    return joinPath(joinPath(xdg, "korvanel"), "designs");
  }
  const char* home = std::getenv("HOME");
  // HOME=/h gives "/h/.local/share/korvanel/designs".
  const std::string base = home && *home ? joinPath(home, ".local/share") : std::string(".local/share");
  return joinPath(joinPath(base, "korvanel"), "designs");
}

bool ensureFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path), ec);
  // The error_code forms keep both calls from throwing, and a failed create is not reported by
  // itself: an existing folder gives true, and a path held by a plain file gives false.
  return std::filesystem::is_directory(std::filesystem::path(path), ec);
}

std::string joinPath(const std::string& folder, const std::string& name) {
  // An empty folder gives the name alone, so joinPath("", "x") is "x", not "/x".
  if (folder.empty()) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

}  // namespace kv

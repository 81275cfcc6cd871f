#pragma once

#include <optional>
#include <string>

namespace rpg::platform {

// The engine's small preference store: a JSON object in the preferences folder, written
// whole (temporary file and rename) on every change.
class Preferences {
public:
    static int getInt(const std::string& key, int fallback);
    static void setInt(const std::string& key, int value);
    static std::optional<std::string> getString(const std::string& key);
    static void setString(const std::string& key, const std::string& value);
    static bool has(const std::string& key);
    static void remove(const std::string& key);
    // Forgets what was loaded; the next call reads the file again.
    static void reset();
};

}  // namespace rpg::platform

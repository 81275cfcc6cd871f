/*
 * Keeps a JSON object of settings in memory, read from disk at the first access and written back
 * in full by each setter and by remove. The public methods take one mutex and then work through
 * the unlocked helpers above them. Those helpers must not lock again, since std::mutex is not
 * recursive.
 */
#include "platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <mutex>

#include "platform/Files.h"
#include "platform/PlatformLog.h"

namespace rpg::platform {

namespace {
std::mutex prefsMutex;

struct State {
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object();
};

State& state() {
    static State s;
    return s;
}

std::filesystem::path file() { return Files::configDir() / "preferences.json"; }

nlohmann::json& values() {
    State& s = state();
    if (!s.loaded) {
        // Set before the read, so a missing or damaged file is not tried again on each access,
        // only after reset().
        s.loaded = true;
        s.values = nlohmann::json::object();
        if (auto bytes = Files::readFile(file())) {
            // With exceptions off, bad JSON yields a discarded value. That fails is_object(), just
            // as a valid file whose root is an array does.
            auto parsed = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
            if (parsed.is_object()) {
                s.values = std::move(parsed);
            } else {
                platformLog(LogLevel::Warning, "preferences file is damaged; starting from defaults");
            }
        }
    }
    return s.values;
}

void save() {
    // With no configuration folder, changes live in memory only.
    if (Files::configDir().empty()) return;
    std::string text = values().dump(2);
    if (!Files::writeFileAtomic(file(), Bytes(text.begin(), text.end()))) {
        platformLog(LogLevel::Warning, "cannot write the preferences file " + file().string());
    }
}
}  // namespace

int Preferences::getInt(const std::string& key, int fallback) {
    std::lock_guard lock(prefsMutex);
    auto& v = values();
    auto it = v.find(key);
    // A value of another type, such as "5" or 2.0, gives the fallback although has() returns true
    // for its key.
    return (it != v.end() && it->is_number_integer()) ? it->get<int>() : fallback;
}

void Preferences::setInt(const std::string& key, int value) {
    std::lock_guard lock(prefsMutex);
    values()[key] = value;
    save();
}

std::optional<std::string> Preferences::getString(const std::string& key) {
    std::lock_guard lock(prefsMutex);
    auto& v = values();
    auto it = v.find(key);
    if (it == v.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

void Preferences::setString(const std::string& key, const std::string& value) {
    std::lock_guard lock(prefsMutex);
    values()[key] = value;
    save();
}

bool Preferences::has(const std::string& key) {
    std::lock_guard lock(prefsMutex);
    return values().contains(key);
}

void Preferences::remove(const std::string& key) {
    std::lock_guard lock(prefsMutex);
    values().erase(key);
    save();
}

void Preferences::reset() {
    std::lock_guard lock(prefsMutex);
    state() = State{};
}

}  // namespace rpg::platform

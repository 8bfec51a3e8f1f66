/*
 * Loads the player's values from JSON into a map, and writes the whole map back through
 * `ReplaceFile` once something has changed. Setting an equal value marks no change, and a failed
 * save leaves the mark in place, so the next try still has everything to write. The running
 * engine's file path comes from the current platform, which must therefore be set first.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/RunState.h"
#include "engine/core/Time.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Platform.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <limits>
#include <sstream>

namespace Engine {

namespace {

constexpr double RetrySeconds = 5;

struct PlayerPreferences {
    Preferences preferences{Platform::Current().dataFolder / "preferences.json"};
};

// A double holds each int and float exactly, so the comparison is exact too: 3000000000 does not
// fit an int and is skipped, not wrapped.
template <class T>
bool Fits(const nlohmann::json& number) {
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

} // namespace

Preferences& Preferences::Current() {
    return RunState<PlayerPreferences>().preferences;
}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code ignored;
    // A missing file is no damage: the preferences just start empty.
    if (std::filesystem::exists(_file, ignored) && !Read()) {
        KeepDamagedFile();
    }
}

void Preferences::DeleteAll() {
    _values.clear();
    _changed = true;
}

void Preferences::Save() {
    if (!_changed) {
        return;
    }
    try {
        ReplaceFile(_file, ToJson());
        _changed = false;
        _failedAt.reset();
    } catch (const std::system_error& error) {
        // The exchange stores the new time and hands back the old one, so only the first failure
        // in a row is logged, yet each one postpones the next try.
        if (!std::exchange(_failedAt, Time::Now(TimeMode::Real))) {
            Log::Error("Cannot save the preferences, will try again later: {}", error.what());
        }
    }
}

void Preferences::SaveIfDue() {
    // After a failure at 100 s, calls do nothing until 105 s.
    if (!_failedAt || Time::Now(TimeMode::Real) >= *_failedAt + RetrySeconds) {
        Save();
    }
}

void Preferences::Set(const std::string& key, Value value) {
    const auto [entry, added] = _values.try_emplace(key);
    // `added` matters when a new key is set to the int 0: the fresh entry already holds that, so
    // comparing alone would miss the change. Values of different types also differ, such as 1 and
    // 1.0F.
    _changed = _changed || added || entry->second != value;
    entry->second = std::move(value);
}

bool Preferences::Read() {
    const std::string text = (std::ostringstream() << std::ifstream(_file, std::ios::binary).rdbuf()).str();
    // With exceptions off, broken text gives a discarded value, which fails the object check
    // below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return false;
    }
    for (const auto& [key, value] : json.items()) {
        // Whatever matches no branch, such as a bool, null or a nested object, is passed over and
        // is gone from the file after the next write.
        if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && Fits<int>(value)) {
            _values[key] = value.get<int>();
        } else if (value.is_number_float() && Fits<float>(value)) {
            _values[key] = value.get<float>();
        }
    }
    return true;
}

void Preferences::KeepDamagedFile() const {
    const std::string aside = _file.string() + ".damaged";
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    Log::Error("{} is unreadable, so the game starts on defaults; {}", _file.string(),
               error ? "it could not be kept aside: " + error.message() : "it is kept as " + aside);
}

std::string Preferences::ToJson() const {
    auto json = nlohmann::json::object();
    for (const auto& entry : _values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    // Invalid UTF-8 is replaced, because the default handler would throw an exception that `Save`
    // does not catch.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

} // namespace Engine

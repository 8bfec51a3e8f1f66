#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

/// The player's saved values: one flat JSON object from key to int, float or string. Changes are saved together at
/// the end of the frame and at quit. A value of another type than the one asked for reads as absent.
class Preferences {
public:
    /// The running engine's, in "preferences.json" of the data folder.
    static Preferences& Current();

    /// An unreadable file is reported and kept aside with ".damaged" after its name.
    explicit Preferences(std::filesystem::path file);

    bool HasKey(const std::string& key) const { return _values.contains(key); }
    std::optional<int> GetInt(const std::string& key) const { return Get<int>(key); }
    std::optional<float> GetFloat(const std::string& key) const { return Get<float>(key); }
    std::optional<std::string> GetString(const std::string& key) const { return Get<std::string>(key); }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void DeleteAll();

    /// Writes the changes now. A failure leaves the old file whole and is reported once, until a save succeeds.
    void Save();
    /// For the frame loop: `Save`, but with a pause after a failure.
    void SaveIfDue();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    std::optional<T> Get(const std::string& key) const {
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    void Set(const std::string& key, Value value);
    bool Read();
    void KeepDamagedFile() const;
    std::string ToJson() const;

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    bool _changed = false;
    /// Real time of the last save, if it failed.
    std::optional<double> _failedAt;
};

} // namespace Engine

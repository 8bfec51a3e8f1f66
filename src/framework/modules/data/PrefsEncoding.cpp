/*
 * Maps typed values onto the ints, floats and strings of the preferences. Bools travel as ints,
 * dates and JSON as text, so a Read has to mirror its Write. No Write calls Save; that is left to
 * the caller.
 */
#include "framework/modules/data/PrefsEncoding.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace Tarnwick::Common::Modules::Data::PrefsEncoding {

void Read(const std::string& key, int& value) {
    value = Preferences::Current().GetInt(key).value_or(value);
}

void Read(const std::string& key, float& value) {
    value = Preferences::Current().GetFloat(key).value_or(value);
}

void Read(const std::string& key, bool& value) {
    value = Preferences::Current().GetInt(key).value_or(value ? 1 : 0) != 0;
}

void Read(const std::string& key, std::string& value) {
    value = Preferences::Current().GetString(key).value_or(value);
}

void Read(const std::string& key, DateTime& value) {
    const std::optional<std::string> text = Preferences::Current().GetString(key);
    if (!text || text == "-1") {
        return;
    }
    std::int64_t packed = 0;
    const char* end = text->data() + text->size();
    // The whole text must be a number: "12x" stops before the end and throws, as does empty text.
    if (const auto result = std::from_chars(text->data(), end, packed); result.ec != std::errc() || result.ptr != end) {
        throw std::invalid_argument(fmt::format(R"(The preference "{}" is no date and time: "{}")", key, *text));
    }
    value = DateTime::Unpack(packed);
}

bool ReadJson(const std::string& key, nlohmann::json& value) {
    const std::optional<std::string> text = Preferences::Current().GetString(key);
    if (!text) {
        return false;
    }
    // Parsing empty text would throw, so it becomes null and is reported below. Other malformed
    // text does throw, out of this function.
    value = text->empty() ? nlohmann::json() : nlohmann::json::parse(*text);
    if (value.is_null()) {
        Log::Error(R"([DataManager]: couldn't get correct data for serializable from key "{}")", key);
    }
    return !value.is_null();
}

void Write(const std::string& key, int value) {
    Preferences::Current().SetInt(key, value);
}

void Write(const std::string& key, float value) {
    Preferences::Current().SetFloat(key, value);
}

void Write(const std::string& key, bool value) {
    // The conditional yields an int and so picks the int overload; passing the bool itself would
    // call this function again.
    Write(key, value ? 1 : 0);
}

// Pass a std::string: a bare literal would pick the bool overload.
void Write(const std::string& key, const std::string& value) {
    Preferences::Current().SetString(key, value);
}

void Write(const std::string& key, DateTime value) {
    Write(key, std::to_string(value.Pack()));
}

} // namespace Tarnwick::Common::Modules::Data::PrefsEncoding

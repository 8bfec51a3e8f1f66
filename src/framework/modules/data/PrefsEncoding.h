#pragma once

#include "framework/utils/DateTime.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

/// How typed values stand in the preferences. `Read` leaves the value as it is when the key is absent.
namespace Tarnwick::Common::Modules::Data::PrefsEncoding {

void Read(const std::string& key, int& value);
void Read(const std::string& key, float& value);
/// Any int but 0 is true.
void Read(const std::string& key, bool& value);
void Read(const std::string& key, std::string& value);
/// "-1" counts as absent; text that is no 64-bit number throws `std::invalid_argument`.
void Read(const std::string& key, DateTime& value);
/// False when the key is absent and, with an error in the log, when it holds nothing or null.
bool ReadJson(const std::string& key, nlohmann::json& value);

void Write(const std::string& key, int value);
void Write(const std::string& key, float value);
void Write(const std::string& key, bool value);
void Write(const std::string& key, const std::string& value);
void Write(const std::string& key, DateTime value);

} // namespace Tarnwick::Common::Modules::Data::PrefsEncoding

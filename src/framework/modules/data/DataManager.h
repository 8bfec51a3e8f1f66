#pragma once

#include "engine/platform/Preferences.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/managers/Manager.h"
#include "framework/modules/data/PrefsEncoding.h"

namespace Tarnwick::Common::Modules::Data {

/// Base of a manager that keeps typed values in the preferences. A bound property starts with its saved value, or
/// the default, and writes that and every later value back until the manager is disabled.
template <class T>
class DataManager : public ManagersCore::Manager<T> {
public:
    /// Deletes every key, also those that it never bound. Bound properties keep their values.
    void ResetData() { Preferences::Current().DeleteAll(); }
    void SaveData() { Preferences::Current().Save(); }

protected:
    using Key = const std::string&;

    int GetIntFromPrefs(Key prefKey, int noKeyValue = 0) const { return Get(prefKey, noKeyValue); }
    float GetFloatFromPrefs(Key prefKey, float noKeyValue = 0) const { return Get(prefKey, noKeyValue); }
    bool GetBoolFromPrefs(Key prefKey, bool noKeyValue = false) const { return Get(prefKey, noKeyValue); }
    std::string GetStringFromPrefs(Key prefKey, std::string noKeyResult = {}) const {
        return Get(prefKey, noKeyResult);
    }
    DateTime GetDateTimeFromPrefs(Key prefKey, DateTime noKeyValue) const { return Get(prefKey, noKeyValue); }

    /// The caller includes <nlohmann/json.hpp>, whose errors reach it.
    template <class Value, class Json = nlohmann::json>
    Value GetSerializedFromPrefs(Key prefKey, Value noKeyResult) const {
        Json json;
        return PrefsEncoding::ReadJson(prefKey, json) ? json.template get<Value>() : noKeyResult;
    }

    void SetIntToPrefs(Key prefKey, int setValue) { PrefsEncoding::Write(prefKey, setValue); }
    void SetFloatToPrefs(Key prefKey, float setValue) { PrefsEncoding::Write(prefKey, setValue); }
    void SetBoolToPrefs(Key prefKey, bool setValue) { PrefsEncoding::Write(prefKey, setValue); }
    void SetStringToPrefs(Key prefKey, const std::string& setValue) { PrefsEncoding::Write(prefKey, setValue); }
    void SetDateTimeToPrefs(Key prefKey, DateTime setValue) { PrefsEncoding::Write(prefKey, setValue); }

    template <class Value, class Json = nlohmann::json>
    void SetSerializableToPrefs(Key prefKey, const Value& setValue) {
        SetStringToPrefs(prefKey, Json(setValue).dump());
    }

    void BindIntRP(ReactiveProperty<int>& property, Key prefKey, int noKeyValue = 0, bool saveOnChange = false) {
        Bind(property, prefKey, noKeyValue, saveOnChange);
    }
    void BindFloatRP(ReactiveProperty<float>& property, Key prefKey, float noKeyValue = 0, bool saveOnChange = false) {
        Bind(property, prefKey, noKeyValue, saveOnChange);
    }
    void BindBoolRP(ReactiveProperty<bool>& property, Key prefKey, bool noKeyValue = false, bool saveOnChange = false) {
        Bind(property, prefKey, noKeyValue, saveOnChange);
    }
    void BindStringRP(ReactiveProperty<std::string>& property, Key prefKey, std::string noKeyValue = {},
                      bool saveOnChange = false) {
        Bind(property, prefKey, std::move(noKeyValue), saveOnChange);
    }
    void BindDateTimeRP(ReactiveProperty<DateTime>& property, Key prefKey, DateTime noKeyValue,
                        bool saveOnChange = false) {
        Bind(property, prefKey, noKeyValue, saveOnChange);
    }

private:
    template <class Value>
    static Value Get(Key key, Value value) {
        PrefsEncoding::Read(key, value);
        return value;
    }

    template <class Value>
    void Bind(ReactiveProperty<Value>& property, Key key, Value noKeyValue, bool saveOnChange) {
        property.SetValue(Get(key, std::move(noKeyValue)));
        // Writes the current value, not the delivered one, which an earlier subscriber may have changed again.
        const auto write = [this, key, saveOnChange, current = ReadOnlyReactiveProperty<Value>(property)] {
            PrefsEncoding::Write(key, current.Value());
            if (saveOnChange) {
                SaveData();
            }
        };
        property.Subscribe(write).AddTo(this->LifetimeDisposables);
    }
};

} // namespace Tarnwick::Common::Modules::Data

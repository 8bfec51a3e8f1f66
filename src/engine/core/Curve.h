#pragma once

#include <optional>
#include <vector>

namespace Engine {

/// A function of one number through a list of keys. Authored as [[time, value], …]; a key may add its slope, or its
/// incoming and outgoing slopes. Without slopes the curve runs straight from key to key.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> inSlope;
        std::optional<float> outSlope;
    };

    Curve() = default;
    /// The keys' times must rise.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    bool Empty() const { return _keys.empty(); }

    /// Holds the first and the last value beyond the ends; 0 for an empty curve.
    float Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

} // namespace Engine

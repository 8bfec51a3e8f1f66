#pragma once

namespace Vantoru::Gui::Carousels {

/// A setting that can be switched off.
struct ConditionalFloat {
    bool Condition = false;
    float Value = 0;

    void Fields(auto& field) {
        field("Condition", Condition);
        field("Value", Value);
    }
};

} // namespace Vantoru::Gui::Carousels

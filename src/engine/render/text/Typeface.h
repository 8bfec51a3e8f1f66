#pragma once

#include "engine/core/Math.h"
#include "engine/render/text/DistanceField.h"

#include <string>

struct _TTF_Font; // NOLINT(bugprone-reserved-identifier)

namespace Engine {

/// A font file, opened at one size. Lengths are pixels at that size.
class Typeface {
public:
    struct Shape {
        GrayImage coverage;
        /// From the pen on the baseline to the image's bottom left corner.
        Vec2 offset{0};
    };

    /// Throws `ContentError`.
    Typeface(std::string bytes, int pixelsPerEm);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    int CapHeight() const;
    int LineHeight() const;
    int Advance(char32_t character) const;
    int Kerning(char32_t left, char32_t right) const;
    /// Empty for a character that leaves no ink; a box for one that the font lacks.
    Shape Rasterise(char32_t character) const;

private:
    /// The open font keeps reading from these.
    std::string _bytes;
    _TTF_Font* _font = nullptr;
};

} // namespace Engine

#pragma once

#include "engine/render/Color32.h"

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

/// A picture in memory.
class Bitmap {
public:
    /// `pixels` holds the rows from the top.
    Bitmap(int width, int height, std::vector<Color32> pixels);

    /// From the bytes of an SVG or PNG file. Throws `ContentError`.
    static Bitmap Decode(std::string_view bytes);
    /// Scales an SVG picture to fit the size, in which 0 leaves a side free. Throws `ContentError`.
    static Bitmap DecodeSvg(std::string_view bytes, int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// From the bottom left, as screen coordinates go. Throws outside the picture.
    Color32 At(int x, int y) const;
    /// Red, green, blue and alpha of every pixel, with the rows from the top.
    std::span<const std::uint8_t> Bytes() const;

    /// Gives every clear pixel the colour of the nearest visible one, so that filtering leaves no dark fringe.
    void BleedColors();

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

private:
    int _width;
    int _height;
    std::vector<Color32> _pixels;
};

} // namespace Engine

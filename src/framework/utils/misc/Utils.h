#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "framework/Namespaces.h"
#include "framework/utils/DateTime.h"

#include <compare>
#include <string>
#include <string_view>

namespace Engine {
class Material;
class RectTransform;
} // namespace Engine

/// Helpers for numbers in text, physics layers and material blending, with groups for the UI, clock times, ground
/// distances, texts and the application's version.
namespace Tarnwick::Common::Misc::Utils {

enum class BlendMode { Opaque, Cutout, Fade, Transparent };
ENGINE_ENUM(BlendMode, Opaque, Cutout, Fade, Transparent)

/// At most three figures and a letter: "12.3", "999", "15k", "7000m". Nothing for a value that is not a number.
std::string FormatFloat(float value);
/// Takes a comma for the decimal point, and signs, an exponent and blanks around the number. Throws
/// `std::invalid_argument` for other text, `std::out_of_range` for a number that no float holds.
float StringToFloat(std::string text);
/// The layers that `layer` collides with, bit i for layer i.
int GetPhysicsLayerMask(int layer);
/// Sets the blend factors, depth writing, blend keywords and render queue of the mode.
void ChangeRenderMode(Material& material, BlendMode blendMode);

namespace UI {

/// The screen in units of a 750 × 1334 interface, whole, in the screen's orientation.
Vec2 UIScreenSize();
/// From screen pixels to `UIScreenSize` units.
Vec2 InputToVirtualCoords(float x, float y);
Vec2 InputToVirtualCoords(Vec2 position);
/// The anchored position that puts `to` over `from`; both lie on canvases drawn over the screen.
Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to);

} // namespace UI

namespace Time {

/// Since 1 January of the year 1, 00:00, to now in the device's time zone.
double SecondsNow();
/// From milliseconds since 1970 began in universal time. Throws `std::invalid_argument` for text that is no number.
DateTime UnixTimestampToDateTime(const std::string& text);
/// Whole milliseconds since 1970 began in universal time.
double ConvertDateTimeToUnixTimestamp(DateTime dateTime);

} // namespace Time

/// Distances on the ground, which is the plane of x and z.
namespace Math {

float PlaneDistSquared(Vec3 a, Vec3 b);
/// The same on the plane of x and y.
float PlaneDistSquared2D(Vec3 a, Vec3 b);
bool IsPlaneDistCloser(Vec3 a, Vec3 b, float dist);
bool IsPlaneDistFarther(Vec3 a, Vec3 b, float dist);
/// The foot of the perpendicular from `point` on the line through `a` and `b`; `a` when they coincide.
Vec2 GetProjection(Vec2 point, Vec2 a, Vec2 b);

} // namespace Math

namespace String {

/// Whether the UTF-8 text holds a letter of the Russian alphabet, "ё" and "Ё" included.
bool DoesContainCyrillicSymbols(std::string_view text);
/// Capital Latin letters and digits, from the engine's random source.
std::string RandomString(int length);

} // namespace String

namespace App {

/// Compares in version order.
struct Version {
    int major = 0;
    int minor = 0;
    int build = 0;

    auto operator<=>(const Version&) const = default;
};

/// The first two numbers of the text once its Latin letters and blanks are gone: "v1.2.3 beta" is 1.2.0. Throws
/// `std::invalid_argument` for text with fewer than two numbers.
Version ParseVersion(std::string_view text);
/// Whether the application's version is `needed` or a later one.
bool IsVersionPlayable(Version needed, Version app);

/// Whether the player agreed to the use of their data; no answer is no agreement.
bool GdprConsent();
/// Stored at once, but not saved to disk before the preferences are.
void SetGdprConsent(bool consent);

} // namespace App

} // namespace Tarnwick::Common::Misc::Utils

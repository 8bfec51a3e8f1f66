/*
 * Gathers stateless helpers for number text, materials, screen coordinates, times, geometry and
 * versions, with a few that read or write engine state such as the screen, the physics settings
 * and the preferences. The text readers share Parse, which accepts a text only as a whole, so
 * trailing characters raise an exception instead of being dropped. StringToFloat,
 * UnixTimestampToDateTime and ParseVersion first bring their input into the form that Parse takes.
 */
#include "framework/utils/misc/Utils.h"

#include "engine/core/Random.h"
#include "engine/core/RunState.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/materials/Material.h"
#include "engine/render/text/Utf8.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace Tarnwick::Common::Misc::Utils {

namespace {

constexpr float Thousand = 1000;
constexpr float Million = 1'000'000;

constexpr std::string_view Blanks = " \t\n\v\f\r";

/// The number that fills `text` but for blanks around it, or an error.
template <class Number>
Number Parse(std::string_view text) {
    // For text of blanks only, the search finds nothing and min limits the cut to the whole text.
    // The next line then removes nothing, since npos + 1 is 0.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(Blanks) + 1));
    // from_chars takes a leading minus but no plus, so a plus is cut off here.
    const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
    Number number{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] =
        std::from_chars(digits.data(), end, number); // NOLINT(bugprone-suspicious-stringview-data-usage)
    if (error == std::errc::result_out_of_range) {
        throw std::out_of_range(fmt::format("\"{}\" is out of range", text));
    }
    // The last test rejects "+-5": without its plus it would read as -5, though the text did not
    // start with a minus.
    if (error != std::errc() || stop != end || digits.empty() || digits.starts_with('-') != text.starts_with('-')) {
        throw std::invalid_argument(fmt::format("\"{}\" is no number", text));
    }
    return number;
}

/// What a blend mode sets.
struct RenderMode {
    BlendFactor source;
    BlendFactor destination;
    bool depthWrite;
    std::string_view keyword;
    int queue;
};

} // namespace

std::string FormatFloat(float value) {
    const double number = value;
    // NaN fails each comparison below and would otherwise come out as millions.
    if (std::isnan(number)) {
        return {};
    }
    // One decimal at most, and none when it is zero: 12.34 gives "12.3", while 99.96 rounds to
    // 100.0 and gives "100".
    if (number < 100) {
        // Adding 0 turns a rounded -0 into 0.
        std::string text = fmt::format("{:.1f}", std::round(number * 10) / 10 + 0.0);
        return text.ends_with(".0") ? text.substr(0, text.size() - 2) : text;
    }
    if (number < Thousand) {
        return fmt::format("{:.0f}", std::round(number));
    }
    // 14,600 is divided to 14.6 and gives "15k".
    if (number < Million) {
        return fmt::format("{:.0f}k", std::round(number / Thousand));
    }
    return fmt::format("{:.0f}m", std::round(number / Million));
}

float StringToFloat(std::string text) {
    std::ranges::replace(text, ',', '.');
    // The sign may also follow the number straight after it, as in "3.5-".
    const std::size_t last = text.find_last_not_of(Blanks);
    // "3,5-" has become "3.5-" and now turns into "-3.5". A sign after a blank, as in "3.5 -",
    // stays where it is and Parse rejects it. The test for last > 0 keeps text[last - 1] inside
    // the text when a sign stands alone.
    if (last != std::string::npos && last > 0 && (text[last] == '-' || text[last] == '+') &&
        Blanks.find(text[last - 1]) == std::string_view::npos) {
        const char sign = text[last];
        text.erase(last, 1);
        text.insert(std::min(text.find_first_not_of(Blanks), text.size()), 1, sign);
    }
    return Parse<float>(text);
}

int GetPhysicsLayerMask(int layer) {
    // A layer that collides with layers 0 and 3 gives 1 + 8 = 9.
    return static_cast<int>(PhysicsSettings::Current().CollidingLayers(layer).bits);
}

void ChangeRenderMode(Material& material, BlendMode blendMode) {
    using enum BlendFactor;
    constexpr int AlphaTestQueue = 2450;
    constexpr int TransparentQueue = 3000;
    RenderMode mode{};
    switch (blendMode) {
    case BlendMode::Opaque: mode = {One, Zero, true, "", RenderQueues::OfShader}; break;
    case BlendMode::Cutout: mode = {One, Zero, true, "_ALPHATEST_ON", AlphaTestQueue}; break;
    case BlendMode::Fade: mode = {SourceAlpha, OneMinusSourceAlpha, false, "_ALPHABLEND_ON", TransparentQueue}; break;
    case BlendMode::Transparent:
        mode = {One, OneMinusSourceAlpha, false, "_ALPHAPREMULTIPLY_ON", TransparentQueue};
        break;
    // An unknown mode leaves the material untouched.
    default: return;
    }
    material.SetFloat("_SrcBlend", static_cast<float>(mode.source));
    material.SetFloat("_DstBlend", static_cast<float>(mode.destination));
    material.SetFloat("_ZWrite", mode.depthWrite ? 1 : 0);
    // Each keyword is set on or off, so that none stays on from an earlier mode. Opaque has an
    // empty keyword, which matches none and turns all three off.
    for (const std::string keyword : {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"}) {
        material.SetKeyword(keyword, keyword == mode.keyword);
    }
    material.SetRenderQueue(mode.queue);
}

namespace UI {

Vec2 UIScreenSize() {
    constexpr float ReferenceShort = 750;
    constexpr float ReferenceLong = 1334;
    constexpr float LeastLongRatio = 1.5F;
    const Vec2 screen = Screen::Size();
    const float ratio = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    // The default rounding mode takes halves to the even neighbour.
    const float shorter = std::nearbyint(ratio >= LeastLongRatio ? ReferenceShort : ReferenceLong / ratio);
    const float longer = std::nearbyint(ratio >= LeastLongRatio ? ReferenceShort * ratio : ReferenceLong);
    return screen.x < screen.y ? Vec2(shorter, longer) : Vec2(longer, shorter);
}

Vec2 InputToVirtualCoords(float x, float y) {
    // Scales each axis by itself: on a 1080 × 1920 screen, x = 540 becomes 750 * 540 / 1080 = 375.
    return UIScreenSize() * Vec2(x, y) / Screen::Size();
}

Vec2 InputToVirtualCoords(Vec2 position) {
    return InputToVirtualCoords(position.x, position.y);
}

Vec2 SwitchToRectTransform(const RectTransform& from, const RectTransform& to) {
    const auto pivotOffset = [](const RectTransform& rect) {
        return rect.Size() * rect.Pivot() + rect.LocalRect().Min();
    };
    // Takes the point of `from` on the screen, finds it in the local space of `to`, and adds that
    // offset to where `to` is anchored now. When the point has no local counterpart, the offset
    // counts as zero.
    const Vec2 screenPoint = Vec2(from.Position()) + pivotOffset(from);
    return to.AnchoredPosition() + to.ScreenToLocal(screenPoint).value_or(Vec2(0)) - pivotOffset(to);
}

} // namespace UI

namespace Time {

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

} // namespace

double SecondsNow() {
    return std::chrono::duration<double>(DateTime::Now().ticks).count();
}

DateTime UnixTimestampToDateTime(const std::string& text) {
    const Milliseconds sinceEpoch(Parse<double>(text));
    // Fractions of a millisecond are accepted and rounded to the nearest tick.
    return {DateTime::UnixEpoch + std::chrono::round<DateTime::Ticks>(sinceEpoch), DateTimeKind::Utc};
}

double ConvertDateTimeToUnixTimestamp(DateTime dateTime) {
    // The epoch is in universal time, so a local time has to be converted before the subtraction.
    const DateTime::Ticks sinceEpoch = dateTime.ToUniversalTime().ticks - DateTime::UnixEpoch;
    // Floor rounds down before 1970 too: half a millisecond before the epoch gives -1, not 0.
    return static_cast<double>(std::chrono::floor<std::chrono::milliseconds>(sinceEpoch).count());
}

} // namespace Time

namespace Math {

float PlaneDistSquared(Vec3 a, Vec3 b) {
    // Height is ignored: (0, 5, 0) and (3, 9, 4) give 9 + 16 = 25.
    return (b.x - a.x) * (b.x - a.x) + (a.z - b.z) * (a.z - b.z);
}

float PlaneDistSquared2D(Vec3 a, Vec3 b) {
    return (b.x - a.x) * (b.x - a.x) + (a.y - b.y) * (a.y - b.y);
}

bool IsPlaneDistCloser(Vec3 a, Vec3 b, float dist) {
    // Comparing squares saves the root. A point exactly at `dist` is not closer, so
    // IsPlaneDistFarther is true for it.
    return PlaneDistSquared(a, b) < dist * dist;
}

bool IsPlaneDistFarther(Vec3 a, Vec3 b, float dist) {
    return !IsPlaneDistCloser(a, b, dist);
}

Vec2 GetProjection(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 direction = b - a;
    const float lengthSquared = glm::dot(direction, direction);
    // The result may lie outside the segment: for the point (5, 3) and the line from (0, 0) to (2,
    // 0), the factor is 10 / 4 = 2.5 and the foot is (5, 0). The zero test avoids dividing by
    // zero.
    return lengthSquared == 0 ? a : a + direction * (glm::dot(point - a, direction) / lengthSquared);
}

} // namespace Math

namespace String {

bool DoesContainCyrillicSymbols(std::string_view text) {
    return std::ranges::any_of(Utf8::Decode(text), [](char32_t letter) {
        // "ё" and "Ё" lie outside the run from "А" to "я" in Unicode, so they need tests of their
        // own.
        return (letter >= U'А' && letter <= U'я') || letter == U'ё' || letter == U'Ё';
    });
}

namespace {

/// Seeded from the clock when first used, so that random texts neither repeat from run to run nor take numbers from
/// the game's own sequence.
struct ClockSeeded {
    RandomSource source{static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
};

} // namespace

std::string RandomString(int length) {
    constexpr std::string_view Characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    RandomSource& random = RunState<ClockSeeded>().source;
    std::string text;
    // A length of zero or less gives an empty text.
    for (int i = 0; i < length; ++i) {
        text += Characters[static_cast<std::size_t>(random.Range(0, static_cast<int>(Characters.size())))];
    }
    return text;
}

} // namespace String

namespace App {

namespace {

constexpr const char* GdprConsentKey = "GDPRConsent";

} // namespace

Version ParseVersion(std::string_view text) {
    std::string numbers(text);
    std::erase_if(numbers, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' '; });
    const std::size_t first = numbers.find('.');
    if (first == std::string::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is no version", text));
    }
    const std::size_t second = numbers.find('.', first + 1);
    const std::string_view all(numbers);
    // For "1.2.3" the dots are at 1 and 3, so the parts are "1" and "2". Without a second dot the
    // length is huge and substr stops at the end, so "1.2" works too. An empty part, as in "1..3",
    // makes Parse throw.
    return {Parse<int>(all.substr(0, first)), Parse<int>(all.substr(first + 1, second - first - 1)), 0};
}

bool IsVersionPlayable(Version needed, Version app) {
    // Compares major, then minor, then build as numbers, so 1.10.0 is later than 1.9.5.
    return app >= needed;
}

bool GdprConsent() {
    // Only a stored 1 counts as consent; SetGdprConsent writes 0 for a refusal.
    return Preferences::Current().GetInt(GdprConsentKey) == 1;
}

void SetGdprConsent(bool consent) {
    Preferences::Current().SetInt(GdprConsentKey, consent ? 1 : 0);
}

} // namespace App

} // namespace Tarnwick::Common::Misc::Utils

#pragma once

/// Names that the start-up shares.
namespace Vantoru::Pellworth::AppCores::AppConsts {

/// The main scene.
inline constexpr const char* GameProd = "GameProd";
/// The word that the loading screen animates.
inline constexpr const char* Loading = "Loading";

} // namespace Vantoru::Pellworth::AppCores::AppConsts

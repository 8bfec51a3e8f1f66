#pragma once

/// Level progression for the game-analytics service. Levels are 0-based here and reported from 1.
namespace Vantoru::Pellworth::Analytics::ProgressionAnalyticsHelper::Track {

/// Whether each event is also written to the log; on from the start of a run.
bool LogToConsole();
void SetLogToConsole(bool log);

void LevelStart(int level);
void LevelCompleted(int level);
void LevelFailed(int level);

} // namespace Vantoru::Pellworth::Analytics::ProgressionAnalyticsHelper::Track

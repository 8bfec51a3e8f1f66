// Plays every level over a run of seeds, once with the scripted player and once without a touch, and prints how
// the rounds ended. Usage: corvane_play_report [--seeds N] [--jobs N] [--levels FIRST-LAST]

#include "engine/scene/Transform.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/components/CUnitInfo.h"
#include "support/ScriptedPlayer.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using Testing::GameplayFixture;
using Testing::Harness;

/// Past the round time and the timer's last tick.
constexpr double RoundLimitSeconds = 64;
// A first fight at exactly this time still counts as quick; the table's heading prints the same
// constant.
constexpr double FightWithinSeconds = 15;

struct Round {
    int level = 0;
    int seed = 0;
    bool touched = false;
};

// What one round gave. It crosses from child to parent as one line of seven numbers, so a new
// field must be added to the format in PlayShare and to the scan in PlayAll alike.
struct Outcome {
    Round round;
    bool won = false;
    // Stays false when the time limit stops the round with neither a win nor a loss.
    bool ended = false;
    /// Seconds to the first frame in which a unit aims at an enemy; negative when none did.
    double firstFight = -1;
    int errors = 0;
};

bool AnyoneFights(const GameplayFixture& game) {
    for (const auto crowd : game.Crowds()) {
        // The list of units can hold empty entries, which are passed over.
        for (const auto unit : crowd->Units.Items()) {
            if (unit && unit->target) {
                return true;
            }
        }
    }
    return false;
}

Outcome Play(Round round) {
    Outcome outcome{.round = round};
    GameplayFixture game(static_cast<std::uint64_t>(round.seed));
    // Levels are counted from 1 on the command line and in the report, and from 0 here: level 1
    // loads index 0.
    game.Load(round.level - 1);
    int wins = 0;
    int losses = 0;
    // Declared after the counters that the handlers capture by reference, so it is destroyed
    // before them.
    Engine::CompositeDisposable listening;
    game.Game().WinConditionReached.Subscribe([&] { ++wins; }).AddTo(listening);
    game.Game().LoseConditionReached.Subscribe([&] { ++losses; }).AddTo(listening);
    // The round starts only once both handlers listen, so an outcome raised during the start is
    // counted too.
    game.Game().OnRoundStarted.Execute();
    Testing::ScriptedPlayer player(game.engine);
    double seconds = 0;
    while (wins + losses == 0 && seconds < RoundLimitSeconds) {
        if (round.touched) {
            player.Frame();
        } else {
            game.engine.Frame();
        }
        seconds += Harness::FrameSeconds;
        // The time has already moved on, so a fight in the very first frame is recorded as one
        // frame's length, not 0. Once set, the value is not negative and the search stops.
        if (outcome.firstFight < 0 && AnyoneFights(game)) {
            outcome.firstFight = seconds;
        }
    }
    outcome.ended = wins + losses > 0;
    // A win and a loss in the same frame make a round that ended but was not won.
    outcome.won = wins > 0 && losses == 0;
    outcome.errors = static_cast<int>(game.engine.TakeErrors().size());
    return outcome;
}

/// Runs the rounds of one share in a child process and writes a line for each to `output`.
void PlayShare(const std::vector<Round>& rounds, int share, int shares, int output) {
    // Shares are dealt out in strides: with 3 shares, share 1 plays rounds 1, 4, 7 and so on. No
    // round is played twice, and long levels are spread over the children.
    for (std::size_t i = static_cast<std::size_t>(share); i < rounds.size(); i += static_cast<std::size_t>(shares)) {
        const Outcome outcome = Play(rounds[i]);
        const std::string line = fmt::format("{} {} {} {} {} {} {}\n", outcome.round.level, outcome.round.seed,
                                             outcome.round.touched ? 1 : 0, outcome.won ? 1 : 0, outcome.ended ? 1 : 0,
                                             outcome.firstFight, outcome.errors);
        if (write(output, line.data(), line.size()) < 0) {
            return;
        }
    }
}

// Forks one child for each share, each with a pipe of its own, then gathers the lines. The
// outcomes come grouped by share, not in the order of the rounds, so callers must go by the level,
// seed and touch in each.
std::vector<Outcome> PlayAll(const std::vector<Round>& rounds, int jobs) {
    std::vector<std::FILE*> pipes;
    std::vector<pid_t> children;
    for (int share = 0; share < jobs; ++share) {
        int ends[2];
        if (pipe(ends) != 0) {
            std::perror("pipe");
            std::exit(1);
        }
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            PlayShare(rounds, share, jobs, ends[1]);
            close(ends[1]);
            // Leaves without the exit handlers and stdio buffers that the child copied from its
            // parent.
            _exit(0);
        }
        // The parent must let go of the writing end before it reads and before the next fork;
        // while any copy stays open, the reading loop below would never meet the end of the input.
        close(ends[1]);
        children.push_back(child);
        pipes.push_back(fdopen(ends[0], "r"));
    }
    std::vector<Outcome> outcomes;
    // Pipes are read one after another. A child whose pipe fills up meanwhile waits in its write
    // until its turn comes.
    for (std::FILE* input : pipes) {
        Outcome outcome;
        int touched = 0;
        int won = 0;
        int ended = 0;
        // Each full line overwrites all seven values, so one Outcome serves the whole pipe; the
        // end of the input gives fewer than 7 and stops the loop.
        while (std::fscanf(input, "%d %d %d %d %d %lf %d", &outcome.round.level, &outcome.round.seed, &touched, &won,
                           &ended, &outcome.firstFight, &outcome.errors) == 7) {
            outcome.round.touched = touched != 0;
            outcome.won = won != 0;
            outcome.ended = ended != 0;
            outcomes.push_back(outcome);
        }
        std::fclose(input);
    }
    // Children are waited for only after their pipes are drained, since one blocked on a full pipe
    // could not exit.
    for (const pid_t child : children) {
        waitpid(child, nullptr, 0);
    }
    return outcomes;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return -1;
    }
    std::ranges::sort(values);
    // With an even count this is the upper of the middle two: of 2, 4, 6 and 9 it gives 6.
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int seeds = 20;
    int jobs = 3;
    int first = 1;
    int last = 15;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string value = argv[i + 1];
        if (option == "--seeds") {
            seeds = std::stoi(value);
        } else if (option == "--jobs") {
            // With no job at all, no child would be forked and the table would have no rows.
            jobs = std::max(1, std::stoi(value));
        } else if (option == "--levels") {
            const auto dash = value.find('-');
            // "3-7" gives levels 3 to 7; "4" has no dash and gives level 4 alone.
            first = std::stoi(value.substr(0, dash));
            last = dash == std::string::npos ? first : std::stoi(value.substr(dash + 1));
        }
    }
    std::vector<Round> rounds;
    for (int level = first; level <= last; ++level) {
        for (int seed = 1; seed <= seeds; ++seed) {
            // Both ways of playing get the same seed, so their wins can be compared. The defaults
            // make 15 x 20 x 2 = 600 rounds, 200 for each of 3 jobs.
            rounds.push_back({level, seed, true});
            rounds.push_back({level, seed, false});
        }
    }

    struct Row {
        int touchedWins = 0;
        int idleWins = 0;
        int touchedUndecided = 0;
        int quickFights = 0;
        int errors = 0;
        std::vector<double> fights;
    };
    // Ordered by level, which puts the mixed outcomes of the shares back into rising rows.
    std::map<int, Row> rows;
    for (const Outcome& outcome : PlayAll(rounds, jobs)) {
        Row& row = rows[outcome.round.level];
        // Errors are summed over both ways of playing; the fight figures below come from touched
        // rounds only.
        row.errors += outcome.errors;
        if (!outcome.round.touched) {
            row.idleWins += outcome.won ? 1 : 0;
            continue;
        }
        row.touchedWins += outcome.won ? 1 : 0;
        row.touchedUndecided += outcome.ended ? 0 : 1;
        if (outcome.firstFight >= 0) {
            row.fights.push_back(outcome.firstFight);
            row.quickFights += outcome.firstFight <= FightWithinSeconds ? 1 : 0;
        }
    }

    fmt::print("| level | scripted wins | untouched wins | fight within {:.0f} s | median first fight, s | errors |\n",
               FightWithinSeconds);
    fmt::print("|---|---|---|---|---|---|\n");
    for (const auto& [level, row] : rows) {
        fmt::print("| {} | {}/{} | {}/{} | {}/{} | {:.1f} | {} |\n", level, row.touchedWins, seeds, row.idleWins, seeds,
                   row.quickFights, seeds, Median(row.fights), row.errors);
    }
    return 0;
}

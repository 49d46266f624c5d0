// Plays the sample game round after round, against its own servers on loopback, and fails when memory, objects, the
// scripts' references or descriptors keep growing once the game has warmed up.

#include <charconv>
#include <chrono>
#include <iostream>

#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "soak/measures.h"
#include "support/game/sample_site.h"
#include "tour/player.h"

namespace {

using namespace kavrix;
using namespace kavrix::soak;
using tour::Player;

constexpr std::string_view kUsage = R"(Usage: kavrix-soak [--rounds N] [--relaunches N]

Starts the sample's servers on loopback and plays the game: each round opens and closes the bag, casts a skill, skips
through the cut-scene, has the server drop the connection and waits for the reconnection, then logs out, which leaves
the map, and logs in again, which enters it anew. Between rounds the application is ended and started again as many
times as asked, at even intervals. After every round it prints what it measures; the first tenth of the rounds, and at
least the first round after a relaunch, warm up. It fails if a logged error or an unreached screen ends a round, or if
a figure at the end lies above its figure after the warm-up by more than its allowance, or one at the end of a start
above its figure after that start's first round. Under the address sanitizer, which holds freed memory back, the
native heap and the resident memory are shown but not held to account.
Defaults: 200 rounds and 10 relaunches.
)";

// How long to play and how often to start anew. The defaults are repeated in the usage text and
// have to change together with it.
struct Plan {
    int rounds = 200;
    int relaunches = 10;

    // Spreads the relaunches evenly by watching where r * (relaunches + 1) / rounds, in whole
    // numbers, goes up. With 200 rounds and 10 relaunches it is 198 / 200 = 0 for round 18 and 209
    // / 200 = 1 for round 19, so the first relaunch comes before round 19, counted from 0. Round 0
    // is excluded because Run makes the first start itself.
    bool RelaunchesBefore(int round) const {
        if (round == 0 || relaunches == 0) return false;
        const auto every = [&](int r) { return r * (relaunches + 1) / rounds; };
        return every(round) != every(round - 1);
    }
    // The round after which the figures are expected to hold.
    int Warmed() const {
        // A count of rounds, not an index. With the defaults a tenth is 20, and the first relaunch
        // before index 19 also gives 20. With 50 rounds a tenth is 5, but the relaunch before
        // index 5 moves the end of the warm-up to 6.
        int warmed = std::max(1, rounds / 10);
        for (int round = 1; round < rounds; ++round) {
            if (RelaunchesBefore(round)) return std::max(warmed, round + 1);
        }
        return warmed;
    }
};

// Accepts a whole number from 0 up and nothing after it. A null text, from a flag that ends the
// command line, is read as empty and refused like "12x" or "-1".
int Number(std::string_view flag, const char* text) {
    int value = -1;
    const std::string_view digits = text ? text : "";
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size() || value < 0)
        throw std::invalid_argument(Format("{0} needs a count; try --help", flag));
    return value;
}

class Soak {
public:
    explicit Soak(Plan plan) : _plan(plan) {}

    void Run() {
        // Taken before the first start, but with the servers of _site already running, so their
        // descriptors are in this figure and in the closing one alike. The last figure of a sample
        // is the number of open descriptors.
        const std::int64_t descriptorsBefore = TakeSample().back();
        Launch(true);
        Sample warmed, launchFirst;
        std::vector<std::string> growth;
        // A new start begins the scripts anew, which would hide what one run of them keeps: each start is held to
        // account on its own too, from its first round to its last.
        const auto endLaunch = [&](int launch) {
            for (const std::string& line : Growth(launchFirst, _last))
                growth.push_back(Format("in start {0}, {1}", launch, line));
        };
        for (int round = 0, launch = 1; round < _plan.rounds; ++round) {
            if (_plan.RelaunchesBefore(round)) {
                // Has to come before Launch and before launchFirst is cleared: _last still holds
                // the last round of the start that is ending.
                endLaunch(launch++);
                std::cout << "relaunch" << std::endl;
                Launch(false);
                launchFirst.clear();
            }
            Round(round);
            // Each sample is taken when the hero is back on the map after logging in again, so the
            // figures of different rounds are comparable.
            _last = TakeSample();
            std::cout << Format("round {0}: {1}", round + 1, Describe(_last)) << std::endl;
            if (round + 1 == _plan.Warmed()) warmed = _last;
            // The first start also fills the chat and the caches, as the warm-up does.
            const bool settled = launch > 1 || round + 1 >= _plan.rounds / 10 || _plan.RelaunchesBefore(round + 1);
            // An empty sample means that this start has no base yet. If the first relaunch comes
            // before a tenth of the rounds is over, the last round of the first start becomes its
            // own base: with the defaults that is index 18, and endLaunch then finds no growth
            // instead of comparing with nothing.
            if (launchFirst.empty() && settled) launchFirst = _last;
            // No relaunch follows the last start, so it is closed here, while its figures are
            // still the latest.
            if (round + 1 == _plan.rounds) endLaunch(launch);
        }
        // The application and its run state have to be gone before the descriptors are counted
        // again, or those still in use would be taken for a leak.
        _player->End();
        _player.reset();
        ResetRunState();
        const std::int64_t descriptorsAfter = TakeSample().back();
        std::cout << Format("open descriptors before the first start {0}, after the last end {1}", descriptorsBefore,
                            descriptorsAfter)
                  << std::endl;

        for (const std::string& line : Growth(warmed, _last)) growth.push_back("after the warm-up, " + line);
        if (descriptorsAfter > descriptorsBefore)
            growth.push_back(Format("{0} descriptors stayed open after the application ended",
                                    descriptorsAfter - descriptorsBefore));
        // Prints all findings before it throws, so one run names every figure that grew.
        for (const std::string& line : growth) std::cout << "kavrix-soak: " << line << std::endl;
        if (!growth.empty()) throw std::runtime_error("the figures did not stay flat");
        std::cout << Format("flat over {0} rounds and {1} relaunches, after {2} rounds of warm-up", _plan.rounds,
                            _plan.relaunches, _plan.Warmed())
                  << std::endl;
    }

    void PrintLog() const {
        // There is no player before the first start and after the last end.
        if (_player) _player->PrintLog();
    }

private:
    // Starts the application and plays up to the map. The download and the character are needed on
    // the first start only: later starts find the files fetched and Alice on the servers, which
    // run on in _site.
    void Launch(bool first) {
        if (_player) _player->End();
        _player.reset();
        _player.emplace(_site.clientOptions());
        _player->ForbidErrors();
        _player->Tap("WndForm_LunchGame/Start");
        if (first) _player->Tap("DownloadCheck/Confirm");
        _player->Tap("WndForm_Announcement/Close");
        _player->Tap("WndForm_LoginGame/Login");
        if (first) {
            _player->Type("WndForm_CreateChar/Name", "Alice");
            _player->Tap("WndForm_CreateChar/Create");
        }
        Arrive();
    }

    // On the map, once its loading screen has gone and the hero stands there.
    void Arrive() {
        _player->WaitForText("歡迎 Alice");
        _player->WaitUntilGone("WndForm_LoadingScreen/Bar");
        _player->WaitFor("Player/Model");
    }

    // Begins and ends on the map, as the next round and the sample in between expect.
    void Round(int round) {
        Player& player = *_player;
        player.Tap("WndForm_MainUITop/Bag");
        player.WaitFor("WndForm_Bag/Slot60");
        player.Drag("WndForm_Bag/Pages", {-300, 0});
        player.Wait(0.5);
        player.PressKey(KeyCode::Escape);
        player.WaitUntilGone("WndForm_Bag");

        player.Tap("WndForm_Skill/Slash");
        player.Wait(1.5);

        player.Tap("WndForm_MainUITop/Story");
        player.WaitFor("WndForm_Story/Line");
        player.Tap("WndForm_Story/Skip");
        player.WaitUntilGone("WndForm_Story");

        _site.DropConnections();
        player.WaitForText("已重新連線");
        // The number makes the line differ from round to round, so a line left from an earlier
        // round is not taken for this one. Seeing it come back shows that the new connection
        // carries messages, not just that it was announced.
        const std::string line = Format("round {0}", round + 1);
        player.Type("WndForm_ChatRoom/Input", line);
        player.PressKey(KeyCode::Return);
        player.WaitForText("Alice：" + line);

        player.PressKey(KeyCode::Escape);
        player.Tap("WndForm_CheckWnd/Yes");
        player.Tap("WndForm_LoginGame/Login");
        Arrive();
    }

    Plan _plan;
    // Declared before _player, so that the servers outlive the client when a Soak is destroyed.
    test::SampleSite _site;
    std::optional<Player> _player;
    Sample _last;
};

}  // namespace

// Returns 0 after a flat run or --help, 1 if the run failed and 2 for a wrong command line.
int main(int argc, char** argv) {
    Plan plan;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string_view flag = argv[i];
            if (flag == "--help") {
                std::cout << kUsage;
                return 0;
            }
            if (flag == "--rounds")
                plan.rounds = Number(flag, i + 1 < argc ? argv[++i] : nullptr);
            else if (flag == "--relaunches")
                plan.relaunches = Number(flag, i + 1 < argc ? argv[++i] : nullptr);
            else
                throw std::invalid_argument(Format("unknown option {0}; try --help", flag));
        }
        if (plan.rounds < 2) throw std::invalid_argument("at least 2 rounds are needed, one to warm up");
        // With more rounds than relaunches, the value that RelaunchesBefore watches rises by at
        // most 1 a round. No relaunch is lost, and each start has at least one round to measure.
        if (plan.rounds <= plan.relaunches) throw std::invalid_argument("there must be more rounds than relaunches");
    } catch (const std::exception& error) {
        std::cerr << "kavrix-soak: " << error.what() << '\n';
        return 2;
    }
    // Kept outside the try block so that the handler can still print the player's log. It is empty
    // if the servers could not even be set up.
    std::optional<Soak> soak;
    try {
        soak.emplace(plan);
        soak->Run();
        return 0;
    } catch (const std::exception& error) {
        if (soak) soak->PrintLog();
        std::cerr << "kavrix-soak: " << error.what() << '\n';
        return 1;
    }
}

#pragma once

#include "app/AimBot.h"
#include "app/FingerFollower.h"
#include "app/MenuBot.h"
#include "app/OfferTaker.h"
#include "app/PlayerBot.h"
#include "app/ResultClicker.h"
#include "app/SkillBot.h"
#include "core/Eu_StageResult.h"
#include "engine/StepObserver.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace td {

class Game;

// Plays stage after stage through the game's own windows, as a player would who presses play as
// soon as the menu lets them and leaves each result window by its buttons. The channel's login is
// the game's own (its stand-in lets the player in a moment after the consent, or as --login
// says); the loop waits for it and then plays. Between stages the menu bot taps the menu's buttons
// (a bot that plays also buys the upgrades the coins cover), the offer taker answers the offers of
// rewarded ads, nobody touches the screen while an ad's video plays, and a stage counts from the
// moment the play button started it. In a lesson a bot that plays does what the guide finger shows,
// as a player new to the game would. It acts between the steps of game time, not the frames shown,
// so a stage played at double speed meets the same finger and ends on the same step as at normal
// speed.
class StageLoop final : private engine::StepObserver {
public:
    // A stage still running after an hour of game time has stopped making progress.
    static constexpr double kLongestStage = 3600;

    struct StageReport {
        int level = 0;
        Eu_StageResult result = Eu_StageResult::Lose;
        double seconds = 0;
        // The wall's share of its hit points at the end.
        float wall = 0;
        int spawned = 0;
        int killed = 0;
        long long frames = 0;
    };
    using ReportStage = std::function<void(const StageReport&)>;
    // Hears that a stage has just started: its plan is built, nothing of it is spawned yet.
    using ReportStart = std::function<void()>;

    // Who holds the finger: the person at the machine (or nobody), the aiming bot, the bot
    // that also plays the skills, or the model of a person playing with a person's delays.
    enum class Player { Person, AimBot, SkillBot, PlayerBot };
    // The players by the names the command line gives them: "none", "aim", "skills" and
    // "player".
    static const std::map<std::string, Player>& PlayerNames();

    struct Options {
        Player player = Player::Person;
        ReportStart onStart;
        // Play every stage that offers it at double speed, switched on with the speed key as a
        // player would press it, again and again until it takes.
        bool doubleSpeed = false;
        // Whether the loop's finger taps the windows' buttons; a person at the window taps them
        // alone.
        bool tapsWindows = true;
        // Whether that finger takes every offer of a rewarded ad, or passes each one by.
        bool takesOffers = false;
        // Whether a bot that plays buys the cheaper upgrade its coins cover between stages.
        bool buysUpgrades = true;
    };

    // `report` hears of every finished stage; it may be empty.
    StageLoop(Game& game, ReportStage report);
    StageLoop(Game& game, ReportStage report, Options options);

    // One frame of the game; around each of its steps whatever the stand-ins do.
    void StepFrame();
    // Why no further stage will start; empty while stages go on.
    const std::string& StopReason() const { return stopReason; }
    int FinishedStages() const { return finishedStages; }

private:
    struct RunningStage {
        int level = 0;
        double startedAt = 0;
        long long startFrame = 0;
        int deadBefore = 0;
    };

    void BeforeStep() override;
    void AfterStep() override;
    void AskForDoubleSpeed() const;
    void OnStageStarted();
    void PlayStage();
    void FinishStage(Eu_StageResult result);
    double Now() const;
    long long Frame() const;

    Game& game;
    ReportStage report;
    std::optional<AimBot> aimBot;
    std::optional<td::SkillBot> skillBot;
    std::optional<td::PlayerBot> playerBot;
    std::optional<FingerFollower> fingerFollower;
    std::optional<OfferTaker> offerTaker;
    std::optional<ResultClicker> resultClicker;
    std::optional<MenuBot> menuBot;
    ReportStart reportStart;
    bool doubleSpeed = false;
    bool stageRunning = false;
    RunningStage running;
    int finishedStages = 0;
    std::string stopReason;
};

} // namespace td

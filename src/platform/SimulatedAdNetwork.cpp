/*
 * Plays an ad network's plug-in by a script: Call checks a command and passes it to its handler,
 * which mostly schedules answers through After instead of giving them at once. OnFrame moves the
 * clock `now` on and runs what has come due. An ad passes from Load into `cached`, from there
 * through Show to StartVideo and `playing`, and ends in CloseVideo or Clean. Answers go out as
 * messages through the interop, and work on the video overlay is posted to the game thread.
 */
#include "platform/SimulatedAdNetwork.h"

#include "platform/AdVideoOverlay.h"
#include "platform/AndroidInterop.h"

#include <algorithm>
#include <array>

namespace td {

namespace {

// The calls of both networks' plug-ins: each network knows them all as methods, since its
// plug-in class shares them, but takes only its own.
constexpr std::array<std::string_view, 6> kMethods = {
    "AD_Init", "AD_Load", "AD_Show", "AD_Play", "AD_Clean", "AD_CheckIsExpired",
};

} // namespace

SimulatedAdNetwork::SimulatedAdNetwork(AndroidInterop& owner, AdNetworkDialect words,
                                       AdNetworkScript answers)
    : interop(owner)
    , dialect(std::move(words))
    , script(std::move(answers))
    , fillDraws(script.seed) {}

bool SimulatedAdNetwork::HasMethod(const std::string& method) const {
    return std::ranges::find(kMethods, method) != kMethods.end();
}

void SimulatedAdNetwork::InitUABridge(const AndroidActivity&, const std::string&) {}

void SimulatedAdNetwork::Call(const std::string& method, const std::optional<std::string>& param) {
    const bool ownWord = method == "AD_Init" || method == "AD_Load" || method == "AD_Clean" ||
                         method == dialect.showMethod ||
                         (method == "AD_CheckIsExpired" && dialect.checksExpiry);
    if (!ownWord) {
        ReportOnce("unknown event " + method);
        return;
    }
    if (method == "AD_Init") {
        Init();
        return;
    }
    if (!param || param->empty()) {
        ReportOnce(method + " without a unit id");
        return;
    }
    // Answer joins its parts with ";", so an id containing one could not be told apart from
    // further fields.
    if (param->find(';') != std::string::npos) {
        ReportOnce(method + " with a unit id that splits");
        return;
    }
    if (method == "AD_Load") Load(*param);
    if (method == "AD_Clean") Clean(*param);
    if (method == "AD_CheckIsExpired") CheckIsExpired(*param);
    if (method == dialect.showMethod) Show(*param);
}

void SimulatedAdNetwork::OnFrame(double gameTime) {
    // After counts its delays from this value, so a delay starts at the time of the latest frame.
    now = gameTime;
    // Earliest first, and in the order asked among equals, so a run always answers alike.
    while (true) {
        const auto due = std::ranges::min_element(later, {}, &Later::due);
        if (due == later.end() || due->due > now) return;
        // Taken out and erased before it runs, because the step may itself add to `later` or call
        // off entries in it. The local also keeps alive the captured unit id that the handlers
        // receive by reference.
        const std::function<void()> run = std::move(due->run);
        later.erase(due);
        run();
    }
}

void SimulatedAdNetwork::Init() {
    using Answer = AdNetworkScript::InitAnswer;
    if (script.init == Answer::none) return;
    // With initFailures at 2, the answers counted 0 and 1 are refusals and the third is a success,
    // unless the script always fails.
    const bool refused = script.init == Answer::fail || initAnswers < script.initFailures;
    ++initAnswers;
    // The result travels in the place of the unit id, giving "0;" and the reason, or "1".
    AnswerLater(script.initLatency, dialect.initResult,
                refused ? "0;" + script.failReason : std::string("1"));
}

void SimulatedAdNetwork::Load(const std::string& unitId) {
    if (script.load == AdNetworkScript::LoadAnswer::none) return;
    if (!Fills(unitId)) {
        AnswerLater(script.loadLatency, dialect.loadFail, unitId);
        return;
    }
    AnswerLater(script.loadLatency, "AD_Load_Success", unitId);
    // Both delays add up: with latencies of 1 and 2 the load succeeds after 1 second and is cached
    // after 3. The ad's age counts from the caching.
    After(script.loadLatency + script.cacheLatency, unitId, [this, unitId] {
        cached.insert_or_assign(unitId, now);
        Answer("AD_Load_Cached", unitId);
    });
}

bool SimulatedAdNetwork::Fills(const std::string& unitId) {
    // A list of filled units decides alone and uses no random draw. Without one, a fill of 0.25
    // accepts draws below 0.25, and the script's seed makes the sequence repeatable.
    if (!script.filled.empty()) return script.filled.contains(unitId);
    return std::uniform_real_distribution<double>(0, 1)(fillDraws) < script.fill;
}

void SimulatedAdNetwork::CheckIsExpired(const std::string& unitId) {
    const auto found = cached.find(unitId);
    if (found == cached.end() || script.expiresAfter <= 0) return;
    // An ad cached at 10 with expiresAfter 30 is still good at 39 and expires at 40, but only when
    // a check asks.
    if (now - found->second < script.expiresAfter) return;
    cached.erase(found);
    Answer("AD_Expired", unitId);
}

void SimulatedAdNetwork::Show(const std::string& unitId) {
    using Outcome = AdNetworkScript::ShowOutcome;
    // The erase comes first, so an ad is used up even when the script makes the show fail. A unit
    // that was not cached fails the same way.
    if (!cached.erase(unitId) || script.show == Outcome::fail) {
        AnswerLater(script.showLatency, dialect.playFail, unitId);
        return;
    }
    // The ad is already spent, and no answer follows.
    if (script.show == Outcome::hang) return;
    After(script.showLatency, unitId, [this, unitId] { StartVideo(unitId); });
}

void SimulatedAdNetwork::StartVideo(const std::string& unitId) {
    playing = unitId;
    videoEnded = false;
    Answer("AD_Play_Shown", unitId);
    const double seconds = script.videoSeconds;
    interop.PostToGameThread([this, seconds, unitId] {
        // The callback given to the overlay returns through RunOnUiThread before it touches this
        // object's state.
        AdVideoOverlay::Show(dialect.name, seconds, [this, unitId] {
            interop.RunOnUiThread([this, unitId] { CloseVideo(unitId); });
        });
    });
    // A skipped video goes straight to its close, so AD_Play_Success is not sent.
    if (script.show == AdNetworkScript::ShowOutcome::skip) {
        After(script.skipAfter, unitId, [this, unitId] { CloseVideo(unitId); });
        return;
    }
    After(script.videoSeconds, unitId, [this, unitId] { EndVideo(unitId); });
}

void SimulatedAdNetwork::EndVideo(const std::string& unitId) {
    videoEnded = true;
    Answer("AD_Play_Success", unitId);
    interop.PostToGameThread([] { AdVideoOverlay::MarkEnded(); });
    After(script.closeAfter, unitId, [this, unitId] { CloseVideo(unitId); });
}

void SimulatedAdNetwork::CloseVideo(const std::string& unitId) {
    // Both the timer and the overlay's callback can ask for the close; the first clears `playing`,
    // so the second stops here and AD_Play_Close goes out once.
    if (playing != unitId) return;
    playing.clear();
    // Drops what is still scheduled for the unit. After an early close this includes EndVideo, so
    // no success is reported afterwards.
    CallOff(unitId);
    Answer("AD_Play_Close", unitId);
    interop.PostToGameThread([] { AdVideoOverlay::Hide(); });
}

void SimulatedAdNetwork::Clean(const std::string& unitId) {
    CallOff(unitId);
    cached.erase(unitId);
    // A cleaned video is hidden without an AD_Play_Close.
    if (playing == unitId) {
        playing.clear();
        interop.PostToGameThread([] { AdVideoOverlay::Hide(); });
    }
}

void SimulatedAdNetwork::Answer(const std::string& event, const std::string& unitId) {
    std::string text = dialect.name + ";" + event;
    if (!unitId.empty()) text += ";" + unitId;
    interop.SendMessage("UABridge", "FromAndroid", text);
}

void SimulatedAdNetwork::AnswerLater(double after, const std::string& event,
                                     const std::string& unitId) {
    After(after, unitId, [this, event, unitId] { Answer(event, unitId); });
}

void SimulatedAdNetwork::After(double seconds, const std::string& unitId,
                               std::function<void()> run) {
    later.push_back({now + seconds, unitId, std::move(run)});
}

void SimulatedAdNetwork::CallOff(const std::string& unitId) {
    std::erase_if(later, [&](const Later& waiting) { return waiting.unitId == unitId; });
}

void SimulatedAdNetwork::ReportOnce(const std::string& problem) {
    // insert tells whether the text is new, so each distinct problem is sent a single time.
    if (!reported.insert(problem).second) return;
    Answer("UABridgeError", problem);
}

} // namespace td

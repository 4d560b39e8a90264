/*
 * Counts calls and events by name so that a test can ask how often something happened. Calls of
 * the listener interface are counted from the start, the static events only after listen() has
 * been called. Events that carry a number also have it summed in values. A count is never set
 * back, so a test that needs zero counts needs a new journal.
 */
#pragma once

#include <map>
#include <string>

#include "core/state/GameManagerScript.h"
#include "core/state/HeroGameState.h"
#include "core/state/IRunListener.h"

namespace zarn::test {

/// Stands in for the run controller and counts what the rules tell it and which game events they raise.
class RunJournal final : public Component, public IRunListener {
public:
    void RunBarFilledUp() override { ++heard["RunBarFilledUp"]; }
    void ChasingEnd() override { ++heard["ChasingEnd"]; }
    void ToughSkinEffect() override { ++heard["ToughSkinEffect"]; }
    // Keeps the arguments of the latest call only; the count tells whether there was one.
    void GameOver(float delay, bool isBlood) override {
        ++heard["GameOver"];
        gameOverDelay = delay;
        gameOverBlood = isBlood;
    }

    /// Counts the record's and the manager's static events from now on, for as long as this lives.
    void listen() {
        using H = HeroGameState;
        using G = GameManagerScript;
        count(H::OnUseExtraLife, "OnUseExtraLife");
        count(H::OnIndestructibility, "OnIndestructibility");
        count(H::OnSlotMachine, "OnSlotMachine");
        count(H::OnVSPower, "OnVSPower");
        count(H::OnVSWin, "OnVSWin");
        count(H::OnDeath, "OnDeath");
        count(H::OnCollision, "OnCollision");
        count(H::OnLifePointsChange, "OnLifePointsChange");
        count(G::OnEatSmallVekk, "OnEatSmallVekk");
        count(G::OnMagnet, "OnMagnet");
        count(G::OnScoreBooster, "OnScoreBooster");
        count(G::OnFearlessKiller, "OnFearlessKiller");
        count(G::OnUnbeatableSprinter, "OnUnbeatableSprinter");
        count(G::OnPowerup, "OnPowerup");
        count(G::OnRestartGame, "OnRestartGame");
        // Adds up the amounts and counts the calls apart, so one pick-up of 20 differs from twenty
        // of 1.
        H::OnClickedMeatCollect.subscribe(
            this, [this](int value) { values["OnClickedMeatCollect"] += value, ++heard["OnClickedMeatCollect"]; });
        H::OnSpendMeat.subscribe(this, [this](int value) { values["OnSpendMeat"] += value, ++heard["OnSpendMeat"]; });
        H::OnScore.subscribe(this, [this](float value) { values["OnScore"] += value, ++heard["OnScore"]; });
    }

    // A name never heard gives 0 and adds no entry, so a misspelt name also reads as 0.
    int operator[](const std::string& what) const {
        const auto found = heard.find(what);
        return found == heard.end() ? 0 : found->second;
    }

    std::map<std::string, int> heard;
    std::map<std::string, float> values;
    float gameOverDelay = 0;
    // Starts as true so that a test expecting false proves the value came from a call.
    bool gameOverBlood = true;

private:
    void count(Event<>& event, std::string name) {
        // The name is copied into the handler, which outlives this call.
        event.subscribe(this, [this, name] { ++heard[name]; });
    }
};

}  // namespace zarn::test

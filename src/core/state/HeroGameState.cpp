/*
 * Mends the hero's record after loading and lays down its form in the save file. LoadHero calls
 * the repair only on a record that was read; with none stored it starts from a default state, the
 * same source the repair takes its replacements from. A new member therefore needs an entry in the
 * member list to be saved, and one in the repair if it has a range, a fixed length or can be
 * something other than a finite number.
 */
#include "core/state/HeroGameState.h"

#include "core/state/RecordRepair.h"

namespace zarn {

void HeroGameState::repair() {
    const HeroGameState defaults;
    RecordRepair mend("HeroGameState");
    // The default state decides how long the collection is, so a stored list of another length is
    // fitted to it.
    mend.length(collectionObject, defaults.collectionObject, "collectionObject");
    // Both ends are allowed values: 0 and maxAbilityLevel pass unchanged. There is no fallback to
    // the default here, only the bounds.
    mend.range(magnetLevel, 0, maxAbilityLevel, "magnetLevel");
    mend.range(scoreBoosterLevel, 0, maxAbilityLevel, "scoreBoosterLevel");
    mend.range(vsPowerLevel, 0, maxAbilityLevel, "vsPowerLevel");
    mend.range(fearlessKillerLevel, 0, maxAbilityLevel, "fearlessKillerLevel");
    mend.range(unbeatableSprinterLevel, 0, maxAbilityLevel, "unbeatableSprinterLevel");
    // These are checked for being finite, not for size. A NaN would survive every addition to a
    // total and be saved again, and as comparisons of order with NaN are false, no new result
    // would count as higher than a best score that holds one.
    mend.finite(rageBarValue, defaults.rageBarValue, "rageBarValue");
    mend.finite(runBarValue, defaults.runBarValue, "runBarValue");
    mend.finite(currentScore, defaults.currentScore, "currentScore");
    mend.finite(currentDistance, defaults.currentDistance, "currentDistance");
    mend.finite(totalScore, defaults.totalScore, "totalScore");
    mend.finite(totalDistance, defaults.totalDistance, "totalDistance");
    mend.finite(levelDeaths, defaults.levelDeaths, "levelDeaths");
    mend.finite(totalDeaths, defaults.totalDeaths, "totalDeaths");
    mend.finite(bestEndlessDistance, defaults.bestEndlessDistance, "bestEndlessDistance");
    mend.finite(bestEndlessScore, defaults.bestEndlessScore, "bestEndlessScore");
}

// The quoted names are what the save file knows the members by, so a field can be renamed freely
// while its string must stay as it is.
void HeroGameState::describe(RecordSchema<HeroGameState>& s) {
    using H = HeroGameState;
    s.typeName("HeroGameState");
    // This sequence is the save file's and must not change: the plain members first, then the run's, the
    // statistics, the flags and the wallets.
    s.member("bestEndlessDistance", &H::bestEndlessDistance);
    s.member("bestEndlessScore", &H::bestEndlessScore);
    s.member("doubleJumpState", &H::doubleJumpState);
    s.member("toughSkinState", &H::toughSkinState);
    s.member("timeSlowState", &H::timeSlowState);
    s.member("doubleJumpCount", &H::doubleJumpCount);
    s.member("toughSkinCount", &H::toughSkinCount);
    s.member("timeSlowCount", &H::timeSlowCount);
    // The two popups keep separate days, so showing one does not hold back the other. Each is
    // compared for equality with the day of the month: after a showing on the 14th,
    // checkPopupTime(14) is false and checkPopupTime(15) is true.
    s.member("lastPopupDisplayDay", &H::lastPopupDisplayDay);
    s.member("lastPopupPlusVersionDisplayDay", &H::lastPopupPlusVersionDisplayDay);
    // Counts across starts of the game because the manager raises it at creation and saves at
    // once; resetGameRuns sets it back to 0.
    s.member("gameStartsCounter", &H::gameStartsCounter);
    s.member("vsTutorialShownFirstTime", &H::vsTutorialShownFirstTime);
    s.member("vsPowerTutorialWasShown", &H::vsPowerTutorialWasShown);
    s.member("tutorialIndestructibilityShown", &H::tutorialIndestructibilityShown);
    s.member("tutorialDoubleJumpShown", &H::tutorialDoubleJumpShown);
    s.member("tutorialToughSkinShown", &H::tutorialToughSkinShown);
    s.member("tutorialTimeSlowShown", &H::tutorialTimeSlowShown);
    s.member("beginTime", &H::beginTime);
    s.member("initSecondsLeft", &H::initSecondsLeft);
    s.member("startedSlotMachine", &H::startedSlotMachine);
    s.member("addedLots", &H::addedLots);
    s.member("firstStartSlotMachine", &H::firstStartSlotMachine);
    s.member("usedLots", &H::usedLots);
    s.member("isAdvertisementAllowed", &H::isAdvertisementAllowed);
    // The five ability levels are the members that repair holds to a range; another one would need
    // its line there as well.
    s.member("magnetLevel", &H::magnetLevel);
    s.member("scoreBoosterLevel", &H::scoreBoosterLevel);
    s.member("vsPowerLevel", &H::vsPowerLevel);
    s.member("fearlessKillerLevel", &H::fearlessKillerLevel);
    s.member("unbeatableSprinterLevel", &H::unbeatableSprinterLevel);
    s.member("showRateDialog", &H::showRateDialog);
    s.member("lastLevelRateShowed", &H::lastLevelRateShowed);
    s.member("tutorialNewControlsDisplayed", &H::tutorialNewControlsDisplayed);

    // The run's values are stored with the rest, but the manager calls ResetLevel right after
    // loading, so they do not carry a run on into the next start.
    s.member("currentLifePoints", &H::currentLifePoints);
    s.member("initialLifePoints", &H::initialLifePoints);
    s.member("rageBarValue", &H::rageBarValue);
    s.member("runBarValue", &H::runBarValue);
    s.member("currentScore", &H::currentScore);
    s.member("currentDistance", &H::currentDistance);
    s.member("totalScore", &H::totalScore);
    s.member("totalDistance", &H::totalDistance);
    s.member("levelDeaths", &H::levelDeaths);
    s.member("totalDeaths", &H::totalDeaths);
    s.member("totalMeatsCollected", &H::totalMeatsCollected);
    s.member("meatsSpent", &H::meatsSpent);
    s.member("friendsInvited", &H::friendsInvited);
    s.member("trophiesCollected", &H::trophiesCollected);
    s.member("vsEnemiesKilled", &H::vsEnemiesKilled);
    s.member("perfectLevels", &H::perfectLevels);
    s.member("bossesKilled", &H::bossesKilled);
    s.member("levelsFinished", &H::levelsFinished);
    s.member("fastFinishedLevels", &H::fastFinishedLevels);
    s.member("indestructibilityCount", &H::indestructibilityCount);
    s.member("superAttackCount", &H::superAttackCount);
    s.member("extraLifeCount", &H::extraLifeCount);
    s.member("lotsCount", &H::lotsCount);
    s.member("loginDay", &H::loginDay);
    s.member("lastLoginDayReward", &H::lastLoginDayReward);
    s.member("likeVekkFBPage", &H::likeVekkFBPage);
    s.member("likeQuorvelFBPage", &H::likeQuorvelFBPage);
    s.member("followQuorvelTwitterPage", &H::followQuorvelTwitterPage);
    s.member("visitQuorvelPage", &H::visitQuorvelPage);
    s.member("subscribeQuorvelYT", &H::subscribeQuorvelYT);
    s.member("visitIndiegogoPage", &H::visitIndiegogoPage);
    // A list among plain values. Changing the length of its default also changes what older saves
    // hold once they are loaded and mended.
    s.member("collectionObject", &H::collectionObject);
    s.member("lastCollectionObjectUnlocked", &H::lastCollectionObjectUnlocked);
    s.member("newVekkUnlocked", &H::newVekkUnlocked);
    // The spelling of this name and of those around it is part of the save format: correcting a
    // string would leave the value stored under the old one unread.
    s.member("isFBLoginPrizeRecived", &H::isFBLoginPrizeRecived);
    s.member("friendInvitePrizeRecived", &H::friendInvitePrizeRecived);
    s.member("isSingUpToNewsletter", &H::isSingUpToNewsletter);
    s.member("currentAdCounter", &H::currentAdCounter);
    // In these last three the stored name differs from the field's. They bind the fields directly,
    // so loading and saving do not pass through setFirstAppStart or any other accessor.
    s.member("FirstAppStart", &H::firstAppStart_);
    s.member("CurrentMeatsCollected", &H::meats_);
    s.member("DiamondsCount", &H::diamonds_);
}

}  // namespace zarn

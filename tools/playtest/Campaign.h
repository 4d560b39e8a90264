#pragma once

#include <cstdint>
#include <string>

#include "Bot.h"
#include "CampaignHand.h"

namespace zarn {
class Object;
}

namespace zarn::playtest {

/// The player the `campaign` command lets loose. From wherever the game stands it goes on as a player would, by
/// taps alone and knowing only what is on screen: it answers the one-time dialogs and popups, takes the daily gift
/// and the free lottery eggs, skips adverts, picks the next level on the level grid, lets the bot play the runs,
/// tutorials and battles, watches the comics, tries a lost level again, raises Extra Power in the cave as the
/// fights ahead need it (CampaignPlan) with the meat it has earned, brings a VS power charge to the last fights,
/// and is done when the outro has ended. One line a level goes to the log.
class Campaign {
public:
    Campaign(BotSkill skill, std::uint32_t seed);

    /// One look, and at most one tap, before a frame; true once the outro has ended. Throws a ScriptFailure when a
    /// level cannot be won.
    bool act(Playtest& playtest);
    /// Where the campaign stands, for a failure's message.
    std::string whereabouts(Playtest& playtest) const;

private:
    /// Answers the dialogs that have one answer whatever the scene; true when one is up.
    bool answerDialog(Playtest& playtest);
    void inMenu(Playtest& playtest);
    void inCave(Playtest& playtest);
    void inLottery(Playtest& playtest);
    void inShop(Playtest& playtest);
    void inPlay(Playtest& playtest);
    /// Taps the object at `path` when it is shown; whether it is shown.
    bool tapShown(Playtest& playtest, const std::string& path, double longer = 0);
    /// Reads the win dialog and writes the level's line to the log.
    void logWin(const Object& dialog, Playtest& playtest);
    /// The next level as the stage tiles' counters tell it; 0 when they are not in view.
    static int nextFromStageTiles();
    /// Whether the cave has something to sell that the next level needs and the wallet can pay.
    bool caveDue() const;
    /// Whether a VS power charge is still to be got for the next level, and how.
    bool chargeDue() const;

    CampaignHand hand_;
    Bot bot_;
    int next_ = 0;   ///< the level to play next; 0 until the stage tiles have told it
    int level_ = 0;  ///< the level under way; 0 between levels
    int tries_ = 0;  ///< of the level under way
    double levelSince_ = 0;
    double startedAt_ = 0;
    int levelsWon_ = 0;
    int meat_ = -1;            ///< the wallet as the currency bar last showed it
    int diamonds_ = -1;        ///< likewise
    int extraPower_ = -1;      ///< the Extra Power level the cave last showed; -1 before the first visit
    int extraPowerPrice_ = 0;  ///< and the price of its next level
    int charges_ = -1;         ///< VS power charges as the battle or the cave last showed them
    int fightCharges_ = -1;    ///< the most charges this fight has shown; -1 outside a fight
    int boughtAt_ = -1;        ///< the level whose row was last tapped in the cave, to see whether it rose
    double boughtSince_ = 0;
    bool listOpened_ = false;      ///< the cave's abilities list has been opened
    bool caveShut_ = false;        ///< this visit of the cave keeps its lists shut
    double shopSince_ = -1;        ///< since when the store has been visited for this level's charge
    bool videoThisVisit_ = false;  ///< a video has paid a diamond on this visit of the store
    bool shopDone_ = false;        ///< the cave has sold all it could before this level
    bool storeDone_ = false;       ///< and the store
    double videoAskedAt_ = -1;     ///< when a video was asked for, to be watched to its end for the diamond it pays
    bool videoSeen_ = false;       ///< the video asked for is showing or has shown
    bool outroSeen_ = false;
};

}  // namespace zarn::playtest

#pragma once

#include <array>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"
#include "progression/currency/CaveAbilities.h"

namespace zarn {

class CollectionObject;
class PlatformerController2dCave;
class PointsManager;
struct GameLevels;

/// The cave's catalogue and what buying from it does to the hero record: five abilities of levels 0 to 8 for
/// meat, three power-ups owned for good (alone or as a multipack) for diamonds. When the cave wakes it also reads
/// which growth stage the hero has reached and which collection pieces it has found, and announces a piece found
/// in the last run.
///
/// It sits on the cave's main camera; the rows and the screen reach it through Instance(). Every change of the
/// hero record is saved at once.
class CaveManager final : public Component {
public:
    static constexpr size_t abilityCount = CaveAbilities::abilitiesListName.size();
    static constexpr size_t powerupCount = 4;
    static constexpr int maxLevel = 8;
    /// A level fills this much of a row's bar of 100.
    static constexpr float levelBarStep = 12.5f;

    static constexpr const char* atlasPath = "CaveScene/Atlas/CaveAtlasARGB";

    static constexpr auto& abilitiesListName = CaveAbilities::abilitiesListName;
    static constexpr auto& abilitiesListLevelCost = CaveAbilities::abilitiesListLevelCost;
    static constexpr std::array<const char*, abilityCount> abilitiesShopIds{"meatmagnet", "scorebooster", "extrapower",
                                                                            "fearlesskiller", "unbeatablesprinter"};
    static constexpr std::array<const char*, abilityCount> abilitiesListIcon{"meat_magnes", "score_booster", "vs_speed",
                                                                             "fearless_killer", "unbeatable_sprinter"};
    /// Six blanks after "Click" leave the gap where the info popup shows the eat button.
    static constexpr std::array<const char*, abilityCount> abilitiesListDescription{
        "All pieces of meat are collected automatically for the duration",
        "All points are worth double for the duration", "Zarn's power increases during a VS fight",
        "Zarn has a possibility to eat many smaller animals during the duration and collect pieces of meat\n"
        "Click      to eat smaller animals and collect meat",
        "Zarn discovers a special platform without obstacles"};
    /// The mark every ability row shows beside its icon.
    static constexpr const char* abilitiesRoarOn = "CaveScene/Abilities/abilities_icon_on";

    static constexpr std::array<const char*, powerupCount> powerupsListName{"Power Multipack", "Double Jump",
                                                                            "Tough Skin", "Slow Motion"};
    static constexpr std::array<const char*, powerupCount> powerupsShopIds{
        "inside_biller.powerups.power_multipack", "inside_biller.double_jump", "inside_biller.tough_skin",
        "inside_biller.slow_motion"};
    static constexpr std::array<const char*, powerupCount> powerupsListIcon{"tough_skin", "double_jump", "tough_skin",
                                                                            "slowmotion"};
    static constexpr std::array<const char*, powerupCount> powerupsListDescription{
        "Double Jump + Tough Skin + Slow Motion\nSpecial offer. You can get three extra powers forever",
        "Zarn can jump twice as high\nGet Double Jump forever",
        "Zarn can withstand additional damage\nGet Tough Skin forever",
        "Zarn can slow down time\nGet Slow Motion forever"};
    /// In diamonds, whatever the name says.
    static constexpr std::array<int, powerupCount> powerupsMeatCost{110, 75, 70, 50};

    /// The saved level of each ability, copied when the cave wakes.
    static inline std::array<int, abilityCount> abilitiesListLevel{0, 2, 3, 8, 4};
    /// Entries 2 to 4: the owned indestructibility, super attack and extra life, copied when the cave wakes.
    static inline std::array<int, 5> itemsListCount{0, 0, 2, 3, 5};
    /// The growth stage reached, 0 to 2.
    static inline int currentHeroState = 0;
    /// A new stage waits for its show.
    static inline bool newVekkUnlocked = false;
    static inline Ref<PointsManager> globalPanels;

    static void describe(Schema<CaveManager>& s);

    static CaveManager* Instance() { return instance_.tryGet(); }

    /// The stage of a hero who has completed this many levels in a row from the first.
    static int heroStage(int levelsInARow);
    /// The levels completed in a row from level 1; one after a gap does not count.
    static int completedInARow(const GameLevels& levels);

    /// Pays meat; the record is saved either way. False when the wallet holds less.
    bool buyForMeats(int cost);
    void increaseMeatMagnetLevel();
    void increaseScoreBoosterLevel();
    void increaseVSPowerLevel();
    void increaseFearlessLevel();
    void increaseUnbeatableSprinterLevel();
    void buyDoubleJump();
    void buyToughSkin();
    void buySlowMotion();
    /// The three power-ups and nothing else.
    void buyMultipackPowerups();

    /// Marks each ability row the wallet can raise, and the abilities button when any is marked.
    void markManageAbilities();
    /// Shows the collection button's mark, or hides it and forgets the piece found.
    static void markManageCollection(bool show);
    /// The new stage has had its show.
    static void setVekkUnlockedBoolToFalse();
    /// The currency bar's not-enough shake of the meat, or of the diamonds.
    static void noMoney();
    static void NoDiamonds();

    std::vector<SpriteRef> sprites;
    std::array<SpriteRef, abilityCount> abilitiesIconSprites;
    std::array<SpriteRef, powerupCount> powerupsIconSprites;
    std::vector<Ref<CollectionObject>> collectionObjects;
    /// The hero of each growth stage.
    std::array<Ref<PlatformerController2dCave>, 3> heroControllerArray;
    /// Shows the first three pieces and every stage, whatever is saved.
    bool isTest = false;

private:
    void onCreate() override;
    void onStart() override;
    void loadSprites();
    void setUpCollection();
    void setUpHeroes();

    static inline Ref<CaveManager> instance_;
};

}  // namespace zarn

/*
 * Gives each sound a fixed number for code and a text name for content, and turns the number back
 * into the text. The enum supplies the number, the enumNames table pairs it with its text, and
 * soundName uses the number as a position in that table. The enum, the table and soundNamesCount
 * therefore have to change together.
 */
#pragma once

#include <string_view>

#include "platform/scene/EnumNames.h"

namespace zarn {

/// The key every part of the game plays a sound by; the sound bank "Audio/Sounds" maps each to a clip. A name is
/// only a key: what it sounds like, and whether it is music or an effect, is the bank's business. The values are
/// positions and never change.
enum class SoundNames {
    // Also the Name a bank entry holds until its content sets one (see Sound::Name).
    VekkRoar = 0,
    VekkRoar2 = 1,
    // Constants::GetRandomSoundMarkerTime knows this name and runnerSceneMusic_1 by their spelling
    // and gives 0 for other text, so a rename has to reach there too.
    menuMusic_1 = 2,
    runnerSceneMusic_1 = 3,
    RollingStone = 4,
    VekkHit1 = 5,
    StoneHit = 6,
    StoneImpact = 7,
    VekkStep = 8,
    VekkJump = 9,
    VekkLand = 10,
    Blood1 = 11,
    Blood2 = 12,
    Blood3 = 13,
    Blood4 = 14,
    BushHit = 15,
    GeiserFlush = 16,
    // Numbered variants need not be neighbours: VekkSwampStep_2 is 24, so adding 1 to this value
    // gives BoneEat, not the second step.
    VekkSwampStep_1 = 17,
    BoneEat = 18,
    Music2 = 19,
    VSMusic_1 = 20,
    CaveMusic_1 = 21,
    GeiserFire = 22,
    PteroStart = 23,
    VekkSwampStep_2 = 24,
    indestructibleLoop = 25,
    toughSkin = 26,
    VekkLavaStep_1 = 27,
    VekkLavaStep_2 = 28,
    // The spelling is part of the key: the table below holds the same text, and content has to
    // match it.
    PoisoneBush = 29,
    BoneTunnel = 30,
    StoneTableStrike = 31,
    BtnClickSound = 32,
    VSwin = 33,
    Poof = 34,
    EggCrack = 35,
    Ptero_1 = 36,
    BtnClickDisable = 37,
    DoubleJump = 38,
    PoofSparle = 39,
    VSLoss = 40,
    VSSignEnter = 41,
    VSEnter_1 = 42,
    VSEnter_2 = 43,
    ClawSound_1 = 44,
    VekkS1Roar_1 = 45,
    vsVekkDead = 46,
    VekkRoar_3 = 47,
    VekkRoar_4 = 48,
    VSBigVekk_1 = 49,
    VSBigVekk_2 = 50,
    VSSliderTimingTouch = 51,
    VSGameQuickTap = 52,
    JawSnap = 53,
    // A new name goes after this one as 55, with its row at the end of the table and
    // soundNamesCount raised to 56.
    Fanfar = 54,
};

/// How many names there are (one past the last value).
constexpr int soundNamesCount = 55;

// Row n, counting from 0, must hold the name whose value is n, because soundName goes by position
// and ignores the second half of the pair. Sorting the rows, or inserting one in the middle, would
// give names the wrong text.
template <>
inline const EnumNames<SoundNames> enumNames<SoundNames>{
    {"VekkRoar", SoundNames::VekkRoar},
    {"VekkRoar2", SoundNames::VekkRoar2},
    {"menuMusic_1", SoundNames::menuMusic_1},
    {"runnerSceneMusic_1", SoundNames::runnerSceneMusic_1},
    {"RollingStone", SoundNames::RollingStone},
    {"VekkHit1", SoundNames::VekkHit1},
    {"StoneHit", SoundNames::StoneHit},
    {"StoneImpact", SoundNames::StoneImpact},
    {"VekkStep", SoundNames::VekkStep},
    {"VekkJump", SoundNames::VekkJump},
    {"VekkLand", SoundNames::VekkLand},
    {"Blood1", SoundNames::Blood1},
    {"Blood2", SoundNames::Blood2},
    {"Blood3", SoundNames::Blood3},
    {"Blood4", SoundNames::Blood4},
    {"BushHit", SoundNames::BushHit},
    {"GeiserFlush", SoundNames::GeiserFlush},
    {"VekkSwampStep_1", SoundNames::VekkSwampStep_1},
    {"BoneEat", SoundNames::BoneEat},
    {"Music2", SoundNames::Music2},
    {"VSMusic_1", SoundNames::VSMusic_1},
    {"CaveMusic_1", SoundNames::CaveMusic_1},
    {"GeiserFire", SoundNames::GeiserFire},
    {"PteroStart", SoundNames::PteroStart},
    {"VekkSwampStep_2", SoundNames::VekkSwampStep_2},
    {"indestructibleLoop", SoundNames::indestructibleLoop},
    {"toughSkin", SoundNames::toughSkin},
    {"VekkLavaStep_1", SoundNames::VekkLavaStep_1},
    {"VekkLavaStep_2", SoundNames::VekkLavaStep_2},
    {"PoisoneBush", SoundNames::PoisoneBush},
    {"BoneTunnel", SoundNames::BoneTunnel},
    {"StoneTableStrike", SoundNames::StoneTableStrike},
    {"BtnClickSound", SoundNames::BtnClickSound},
    {"VSwin", SoundNames::VSwin},
    {"Poof", SoundNames::Poof},
    {"EggCrack", SoundNames::EggCrack},
    {"Ptero_1", SoundNames::Ptero_1},
    {"BtnClickDisable", SoundNames::BtnClickDisable},
    {"DoubleJump", SoundNames::DoubleJump},
    {"PoofSparle", SoundNames::PoofSparle},
    {"VSLoss", SoundNames::VSLoss},
    {"VSSignEnter", SoundNames::VSSignEnter},
    {"VSEnter_1", SoundNames::VSEnter_1},
    {"VSEnter_2", SoundNames::VSEnter_2},
    {"ClawSound_1", SoundNames::ClawSound_1},
    {"VekkS1Roar_1", SoundNames::VekkS1Roar_1},
    {"vsVekkDead", SoundNames::vsVekkDead},
    {"VekkRoar_3", SoundNames::VekkRoar_3},
    {"VekkRoar_4", SoundNames::VekkRoar_4},
    {"VSBigVekk_1", SoundNames::VSBigVekk_1},
    {"VSBigVekk_2", SoundNames::VSBigVekk_2},
    {"VSSliderTimingTouch", SoundNames::VSSliderTimingTouch},
    {"VSGameQuickTap", SoundNames::VSGameQuickTap},
    {"JawSnap", SoundNames::JawSnap},
    {"Fanfar", SoundNames::Fanfar},
};

/// The name as content writes it ("VekkRoar").
inline std::string_view soundName(SoundNames name) {
    // JawSnap is 53, so this reads row 53 and gives "JawSnap". The cast checks no range: a value
    // outside 0 to 54 has no row.
    return enumNames<SoundNames>[static_cast<std::size_t>(name)].first;
}

}  // namespace zarn

#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/state/GameLevel.h"
#include "core/state/GameLevels.h"
#include "core/state/HeroGameState.h"
#include "core/state/Settings.h"

namespace zarn::playtest {

/// The saves a game will start from, changed before it starts: opens the preferences store of the data folder,
/// lets a change edit the records in it as the game would read them, and stores them back at once, as the game
/// saves them. A record that is not stored yet starts as the game's first start makes it: the hero and the
/// settings from their defaults, the level table from the game manager's template in the content.
///
/// Only before the game runs: the game holds the store while it does. ScriptFailure when a stored record cannot
/// be read (it is then left as it is) or the template has no level table.
class GivenSaves {
public:
    /// `contentRoots` are the folders searched for content before the game's own, as the game searches them.
    GivenSaves(std::filesystem::path dataFolder, std::vector<std::filesystem::path> contentRoots);

    void editHero(const std::function<void(HeroGameState&)>& change) const;
    void editSettings(const std::function<void(Settings&)>& change) const;
    void editLevels(const std::function<void(std::vector<GameLevel>&)>& change) const;
    /// Stores a whole number under `key`, as the game's other floors keep theirs.
    void setNumber(const std::string& key, long long value) const;

    /// The level table of a first start, from the game manager's template.
    std::vector<GameLevel> templateLevels() const;

private:
    std::filesystem::path dataFolder_;
    std::vector<std::filesystem::path> contentRoots_;
};

}  // namespace zarn::playtest

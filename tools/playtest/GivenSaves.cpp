/*
 * Changes stored saves by reading a record, letting the caller edit it and committing it at once.
 * The three record editors each open a PreferencesStore for the length of the call and leave
 * reading, error messages and writing to the `edit` template. They differ in the record used when
 * nothing is stored: the hero and settings start from default values, while the levels are parsed
 * from an XML template in the content. Failures to read or write surface as ScriptFailure.
 */
#include "GivenSaves.h"

#include <pugixml.hpp>

#include <stdexcept>

#include "ScriptError.h"
#include "app/AssetRoots.h"
#include "core/state/GameManagerScript.h"
#include "core/state/SerializationExtensions.h"
#include "platform/content/Assets.h"
#include "platform/scene/LoadContext.h"
#include "platform/storage/PreferencesStore.h"

namespace zarn::playtest {

namespace {

using Records = SerializationExtensions;

/// Reads the plain fields of the template's level entries: they name no objects and no assets.
class LevelEntryContext final : public LoadContext {
public:
    // Keeps a reference to the assets, which must outlive the context; templateLevels declares
    // them first for that.
    LevelEntryContext(Assets& assets, std::string file) : assets_(assets), file_(std::move(file)) {}

    // Throws instead of noting the error, so parsing stops at the first bad field and no half-read
    // table is returned.
    void error(std::string message) override { throw ScriptFailure(file_ + ": " + message); }
    Object& owner() override { throw ScriptFailure(file_ + ": a level entry names an object"); }
    Assets& assets() override { return assets_; }
    // No scene is being built here, so there would never be an object to hand to the callback.
    void resolveLater(std::string, std::function<void(Object&)>) override {
        throw ScriptFailure(file_ + ": a level entry names an object");
    }

private:
    Assets& assets_;
    std::string file_;
};

/// Reads the record under `key` (or starts from `fresh`), lets `change` edit it and stores it back.
template <class T>
void edit(PreferencesStore& store, const char* key, T fresh, const std::function<void(T&)>& change) {
    T record = std::move(fresh);
    // An empty text counts as no record, and `fresh` is then used.
    if (const std::string text = store.getString(key); !text.empty()) {
        try {
            record = Records::XmlDeserializeFromString<T>(text);
        } catch (const Records::ReadError& e) {
            // Thrown before `change` and the commit, so the unreadable text is not overwritten.
            throw ScriptFailure(std::string("the stored ") + key + " cannot be read: " + e.what());
        }
    }
    change(record);
    if (!store.commit({{key, Records::XmlSerializeToString(record)}}))
        throw ScriptFailure(std::string("the saves in ") + store.file().string() + " cannot be written");
}

}  // namespace

GivenSaves::GivenSaves(std::filesystem::path dataFolder, std::vector<std::filesystem::path> contentRoots)
    : dataFolder_(std::move(dataFolder)), contentRoots_(std::move(contentRoots)) {}

void GivenSaves::editHero(const std::function<void(HeroGameState&)>& change) const {
    PreferencesStore store(dataFolder_);
    edit<HeroGameState>(store, GameManagerScript::heroKey, HeroGameState{}, change);
}

void GivenSaves::editSettings(const std::function<void(Settings&)>& change) const {
    PreferencesStore store(dataFolder_);
    edit<Settings>(store, GameManagerScript::settingsKey, Settings{}, change);
}

void GivenSaves::editLevels(const std::function<void(std::vector<GameLevel>&)>& change) const {
    PreferencesStore store(dataFolder_);
    GameLevels fresh;
    // The template is read only when no levels are stored, so editing existing ones does not
    // depend on the content.
    if (!store.has(GameManagerScript::levelsKey)) fresh.gameLevelsArray = templateLevels();
    // What is stored is the GameLevels wrapper; the lambda passes the caller just the array
    // within.
    edit<GameLevels>(store, GameManagerScript::levelsKey, std::move(fresh),
                     [&](GameLevels& levels) { change(levels.gameLevelsArray); });
}

void GivenSaves::setNumber(const std::string& key, long long value) const {
    PreferencesStore store(dataFolder_);
    if (!store.commit({{key, value}}))
        throw ScriptFailure("the saves in " + store.file().string() + " cannot be written");
}

std::vector<GameLevel> GivenSaves::templateLevels() const {
    Assets assets(AssetRoots::find(contentRoots_));
    const auto file = assets.locate(GameManagerScript::PREFAB_PATH, ".xml");
    if (!file) throw ScriptFailure(std::string("there is no template ") + GameManagerScript::PREFAB_PATH);
    pugi::xml_document document;
    if (!document.load_file(file->c_str())) throw ScriptFailure(file->string() + " cannot be read");
    // In pugixml a child of a missing node is again an empty node, so the one check below covers
    // both steps.
    const pugi::xml_node table = document.document_element().child("GameManagerScript").child("gameLevels");
    if (!table) throw ScriptFailure(file->string() + " holds no level table");
    LevelEntryContext context(assets, file->string());
    std::vector<GameLevel> levels;
    for (const pugi::xml_node entry : table.children()) {
        // Passes over nodes that are not elements, such as text, which would otherwise add blank
        // levels.
        if (entry.type() != pugi::node_element) continue;
        // The reference holds only until the next emplace_back may move the vector's storage, so
        // the entry is filled at once.
        GameLevel& level = levels.emplace_back();
        detail::parseRecord(entry, context, Schema<GameLevel>::schemaOf<GameLevel>(), &level);
    }
    return levels;
}

}  // namespace zarn::playtest

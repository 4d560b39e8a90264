#pragma once

#include <glm/glm.hpp>
#include <string>

#include "core/state/GameManagerScript.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace zarn {

/// The loading tip of the loader scene: when its object wakes it shows one of the tip panels "LoadScene/Tip1" ..
/// "LoadScene/Tip18", drawn at random, over a battle background. Going into or coming out of a run or a battle
/// the background is that of the current chapter and the tip sits a little lower, clear of the chapter's
/// ground; between any other scenes it is the savanna. The tip's sentences are drawn in yellow. The tip and the
/// background live as long as the loader scene. A background that is not there is logged as a warning, and the tip
/// shows on the loader's dark screen.
class TipGenerator final : public Component {
public:
    static constexpr int tipsCount = 18;
    static constexpr const char* tipPath = "LoadScene/Tip";                      ///< + 1 .. tipsCount
    static constexpr const char* chapterBackgroundPath = "VSBackgrounds/bgVS_";  ///< + the chapter's name
    static constexpr const char* savannaBackgroundPath = "VSBackgrounds/bgVS_sawanna";
    /// Where the generator stands over a chapter's background and over the savanna, in world units.
    static constexpr glm::vec3 chapterPosition{0.0f, -0.38f, 0.0f};
    static constexpr glm::vec3 savannaPosition{0.0f, 0.0f, 0.0f};
    static constexpr Color textColor{1, 1, 0, 1};

    /// The background of a scene change, and where the generator goes over it.
    struct Backdrop {
        std::string path;
        glm::vec3 position;
        bool chapter = false;  ///< a chapter's background, not the savanna between menus
    };
    /// The chapter's background when `next` or `previous` is the runner or the battle scene, else the savanna.
    static Backdrop backdropFor(const std::string& next, const std::string& previous,
                                GameManagerScript::ChapterName chapter);
    /// The resource name of a chapter: "Maroko" ... "Sawanna".
    static const char* chapterName(GameManagerScript::ChapterName chapter);

    /// Every text under `container` (and on it), shown or hidden, takes `color` on all four of its corners.
    static void SetTextColor(Object& container, Color color);

    static void describe(Schema<TipGenerator>& s);

    Ref<Object> tip;  ///< Declared for the content; the tip made at waking is not kept in it.

private:
    void onCreate() override;
};

}  // namespace zarn

#pragma once

#include <array>
#include <vector>

#include "core/ui/UIScrollView.h"
#include "menus/shop/SingleStoreRow.h"
#include "menus/shop/SocialData.h"
#include "menus/shop/SocialRow.h"
#include "platform/render/Sprite.h"

namespace zarn {

/// The social tab: four one-time rewards of a diamond each, for visiting the maker's pages. A reward is paid as
/// soon as its page is opened, and its row stays taken in later visits.
class SocialList final : public UIScrollView<SingleStoreRow> {
public:
    static constexpr const char* rowPath = "Shop/SocialRow";

    static void describe(Schema<SocialList>& s);

    std::vector<SocialData> data;
    /// The pages' pictures, one a reward in the table's order, shown on each row's "Site".
    std::vector<SpriteRef> sitePictures;

private:
    void onCreate() override;
    void onStart() override;
    void createList();
};

/// Another social list, for a scene that carries one: it lists only the rewards not yet taken and takes a row out
/// once its reward is paid.
class SocialScrollView final : public UIScrollView<SocialRow> {
public:
    enum class socialPrizes {
        LIKE_VEKK = 0,
        LIKE_QUORVEL = 1,
        VISIT_QUORVEL = 2,
        FOLLOW_QUORVEL = 3,
        SUBSCRIBE_QUORVEL = 4
    };

    static void describe(Schema<SocialScrollView>& s);

    /// Tells whether the list is at rest: true once its rows have closed up after a removal.
    Event<bool> listLoading;
    TemplateRef row;  ///< the row template
    std::array<Ref<Object>, 6> list;

private:
    void onCreate() override;
    void load(bool state);
    void take(int prize);
};

}  // namespace zarn

#pragma once

#include <vector>

#include "menus/shop/SocialData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"

namespace zarn {

class RowScrollViewGetFree;

/// The get-free list, on its container: a header and the four social rewards of a diamond each, built when its
/// panel first opens. A reward is paid as soon as its page is opened, and its row stays received in later visits.
class GetFreeListGenerator final : public Component {
public:
    static void describe(Schema<GetFreeListGenerator>& s);

    /// Builds the rows; the cave screen calls it when the panel first opens.
    void generateList();

    void likeQuorvel();
    void visitQuorvel();
    void followQuorvel();
    void subscribeQuorvel();

    std::vector<SocialData> data;
    std::vector<Ref<RowScrollViewGetFree>> rowList;
    bool shopLoaded = false;
    bool isLoaded = false;
    float startYRow = 3.45f;
    float powerupsRowYDiferrence = 2.6f;

private:
    void onCreate() override;
    void onStart() override { shopLoaded = true; }
};

}  // namespace zarn

/*
 * Sets up the shop's social row for the cave, pointing its button at "buyMeat" before applying the
 * received state.
 */
#include "cave/lists/RowScrollViewGetFree.h"

namespace zarn {

void RowScrollViewGetFree::describe(Schema<RowScrollViewGetFree>& s) {
    s.method("StartBuyingForMeats", &RowScrollViewGetFree::StartBuyingForMeats);
}

void RowScrollViewGetFree::onCreate() {
    SocialRow::onCreate();
    if (Object* buy = object().child("buyMeat")) button = buy->self();
    setReceived(Received());
}

}  // namespace zarn

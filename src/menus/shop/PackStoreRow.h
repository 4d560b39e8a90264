#pragma once

#include <array>

#include "menus/shop/StoreRow.h"

namespace zarn {

/// A row of a pack: its title, its price and the icons of what it holds, each with its count, laid left to right
/// in the order the catalogue sets them and kept centred on the row.
class PackStoreRow final : public StoreRow {
public:
    /// World units from one content icon to the next.
    static constexpr float itemStep = 1.3f;

    static void describe(Schema<PackStoreRow>& s);

    // The contents. Above 0 shows the content's icon with "x" and the count; 0 or less is stored and shows nothing.
    int meat() const { return counts_[Meat]; }
    void setMeat(int value) { setContent(Meat, value); }
    int VSPower() const { return counts_[Power]; }
    void setVSPower(int value) { setContent(Power, value); }
    int immortality() const { return counts_[Immortality]; }
    void setImmortality(int value) { setContent(Immortality, value); }
    int extraLife() const { return counts_[Life]; }
    void setExtraLife(int value) { setContent(Life, value); }
    int reborn() const { return counts_[Reborn]; }
    void setReborn(int value) { setContent(Reborn, value); }
    int tough_skin() const { return counts_[ToughSkin]; }
    void setToughSkin(int value) { setContent(ToughSkin, value); }
    int slow_motion() const { return counts_[SlowMotion]; }
    void setSlowMotion(int value) { setContent(SlowMotion, value); }
    int double_jump() const { return counts_[DoubleJump]; }
    void setDoubleJump(int value) { setContent(DoubleJump, value); }

    /// The diamond button's method: buys the pack and hands it to the biller.
    void paymentDiamonds();

    Ref<Object> packObject;
    float lastItemWidth = 0.0f;     ///< the width laid out so far
    float minimumItemWidth = 1.3f;  ///< unused by the layout

private:
    enum Content { Meat, Power, Immortality, Life, Reborn, ToughSkin, SlowMotion, DoubleJump, ContentCount };
    /// The icons' object names under "pack", in Content order.
    static constexpr std::array<const char*, ContentCount> iconNames{
        "meat", "power", "immortality", "life", "reborn", "tough_skin", "slow_motion", "double_jump"};

    void onCreate() override;
    void setContent(Content content, int value);

    std::array<int, ContentCount> counts_{};
    std::array<Ref<Object>, ContentCount> icons_;
};

}  // namespace zarn

#pragma once

#include "../input/PointerFixture.h"
#include "core/ui/BarScript.h"
#include "core/ui/ButtonPressLook.h"
#include "core/ui/CheckBoxScript.h"
#include "core/ui/Slider.h"
#include "platform/scene/ComponentType.h"

namespace zarn::test {

/// The pointer's world with the widgets registered and a sheet "Test" of plain rectangles, 100 pixels a world
/// unit: "bar" 200 x 20 pivoted at its middle, "fill" 200 x 20 pivoted at its left end, "track" 400 x 80 and
/// "knob" 50 x 50.
class WidgetFixture : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        ComponentType::add<BarScript>("BarScript");
        ComponentType::add<Slider>("Slider");
        ComponentType::add<CheckBoxScript>("CheckBoxScript");
        ComponentType::add<ButtonPressLook>("ButtonPressLook");
    }
    void content() override {
        write("atlases/Test.png", "");  // never drawn: the renderer here draws nothing
        write("atlases/Test.xml", R"(<atlas width="512" height="256" image="Test.png">
  <sprite name="bar" x="0" y="0" w="200" h="20" pivotX="100" pivotY="10" ppu="100"/>
  <sprite name="fill" x="0" y="20" w="200" h="20" pivotX="0" pivotY="10" ppu="100"/>
  <sprite name="track" x="0" y="40" w="400" h="80" pivotX="200" pivotY="40" ppu="100"/>
  <sprite name="knob" x="0" y="120" w="50" h="50" pivotX="25" pivotY="25" ppu="100"/>
</atlas>)");
    }
};

}  // namespace zarn::test

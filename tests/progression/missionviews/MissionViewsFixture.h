#pragma once

#include <string>

#include "CoreFixture.h"
#include "platform/render/Register.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/ComponentType.h"
#include "progression/Register.h"
#include "progression/missions/IMissionPanelHolder.h"
#include "progression/missions/MissionsManager.h"

namespace zarn::test {

/// A scene controller that gives the mission panel its place, as the menu, the run and the battle do: the child
/// "Holder" of its object, shown and hidden by the test.
class PanelHolder final : public Component, public IMissionPanelHolder {
public:
    static void describe(Schema<PanelHolder>&) {}
    Object* MissionPanelHolder() override { return object().child("Holder"); }
};

/// The game manager with the mission tracker over four level-1 missions of distinct kinds (the first three are
/// active: meat, distance, slot machine), and small view templates with every child a row needs.
class MissionViewsFixture : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        registerRenderComponents();
        registerProgressionComponents();
        ComponentType::add<PanelHolder>("PanelHolder");
        write("XmlData/Missions.xml", R"(<MissionCollection><Missions>
  <Mission id="1"><MissionTarget>meat</MissionTarget><FinishCondition>none</FinishCondition>
    <Description>Collect 10 meat</Description><DifficultyLevel>1</DifficultyLevel><TargetValue>10</TargetValue></Mission>
  <Mission id="2"><MissionTarget>distance</MissionTarget><FinishCondition>singleRun</FinishCondition>
    <Description>Run 500 m</Description><DifficultyLevel>1</DifficultyLevel><TargetValue>500</TargetValue></Mission>
  <Mission id="3"><MissionTarget>slotMachine</MissionTarget><FinishCondition>none</FinishCondition>
    <Description>Spend a ticket</Description><DifficultyLevel>1</DifficultyLevel><TargetValue>1</TargetValue></Mission>
  <Mission id="4"><MissionTarget>winVS</MissionTarget><FinishCondition>none</FinishCondition>
    <Description>Win a battle</Description><DifficultyLevel>2</DifficultyLevel><TargetValue>1</TargetValue></Mission>
</Missions></MissionCollection>)");
        const std::string row = R"(<MissionRow/>
  <object name="Canvas">
    <object name="Background"/>
    <object name="Icon">)" + icons() +
                                R"(</object>
    <object name="DescriptionText"><TextRenderer/></object>
    <object name="ProgressText"><TextRenderer/></object>
    <object name="Reward"><object name="RewardText"><TextRenderer/></object></object>
    <object name="Complited"/>
  </object>)";
        write("Mission/MissionRow.xml", "<object name=\"MissionRow\">" + row + "</object>");
        write("Mission/MissionPresentRow.xml", "<object name=\"MissionPresentRow\">" + row + "</object>");
        std::string rewardRow = row;
        rewardRow.replace(rewardRow.find("<MissionRow/>"), 13, "<MissionRewardRow/>");
        write("Mission/MissionRewardRow.xml", "<object name=\"MissionRewardRow\">" + rewardRow + "</object>");
        write("Mission/MissionView.xml", R"(<object name="MissionView" at="0.5 0.25"><MissionView/></object>)");
        write("Mission/MissionPresentView.xml", R"(<object name="MissionPresentView"><MissionPresentView/></object>)");
        // Scenes of these names whose controller holds the panel in "Holder" (hidden at first), at the place it
        // marks there; the camera stands away from the origin, as a run's does.
        for (const char* scene : {"MainMenuScene", "RunnerScene", "VSScene", "ScoresScene"})
            write(std::string("Scenes/") + scene + ".xml", R"(<scene>
  <object name="Main Camera" tag="MainCamera" at="30 2 -10"><Camera/></object>
  <object name="Controller" at="30 2"><PanelHolder/>
    <object name="Holder" at="0 -3" active="false"><object name="MissionViewPlace" at="1 2"/></object>
  </object>
</scene>)");
        manager_ = &startManager();
    }

    static std::string icons() {
        std::string s;
        for (int n = 1; n <= 12; ++n) s += "<object name=\"MissionIcon" + std::to_string(n) + "\"/>";
        return s;
    }

    /// Starts the tracker, as a scene's controller does when it wakes.
    MissionsManager& tracker() {
        manager_->InitMissionsManager();
        return *MissionsManager::live();
    }
    /// An active mission of the tracker started by tracker().
    static Mission& active(int i) {
        return *MissionsManager::live()->MissionsModel().activeMissions.at(static_cast<size_t>(i));
    }

    static std::string textOf(const Object& row, const std::string& path) {
        const Object* o = row.child("Canvas/" + path);
        return o && o->get<TextRenderer>() ? o->get<TextRenderer>()->text : "<none>";
    }
    static bool shown(const Object& row, const std::string& path) {
        const Object* o = row.child("Canvas/" + path);
        return o && o->activeSelf();
    }
    /// The numbers of the icons shown, "5" or "" or "3,7".
    static std::string iconsShown(const Object& row) {
        std::string s;
        for (int n = 1; n <= 12; ++n)
            if (shown(row, "Icon/MissionIcon" + std::to_string(n))) s += (s.empty() ? "" : ",") + std::to_string(n);
        return s;
    }

    GameManagerScript* manager_ = nullptr;
};

}  // namespace zarn::test

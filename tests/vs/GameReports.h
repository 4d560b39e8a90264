#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Schema.h"
#include "vs/combat/VSModel.h"

namespace zarn::test {

/// Stands on the main camera in the battle controller's place: writes down each report with the hero's attack
/// effectiveness at that moment.
class ReportLog final : public Component {
public:
    struct Entry {
        std::string report;
        float effectiveness;
    };
    static void describe(Schema<ReportLog>& s) {
        s.method("Attack", &ReportLog::Attack)
            .method("SuperAttack", &ReportLog::SuperAttack)
            .method("MissAttack", &ReportLog::MissAttack);
    }
    void Attack(bool isHero) {
        entries.push_back({isHero ? "Attack" : "Attack(false)", VSModel::ATTACK_EFFECTIVNESS_HERO});
    }
    void SuperAttack() { entries.push_back({"SuperAttack", VSModel::ATTACK_EFFECTIVNESS_HERO}); }
    void MissAttack() { entries.push_back({"MissAttack", VSModel::ATTACK_EFFECTIVNESS_HERO}); }
    std::vector<Entry> entries;
};

/// The hero fighter under "HeroContainer", as a cancel reaches it: counts its VS-power attacks.
class HeroLog final : public Component {
public:
    static void describe(Schema<HeroLog>& s) { s.method("VSPowerAttack", &HeroLog::VSPowerAttack); }
    void VSPowerAttack() { ++powerAttacks; }
    int powerAttacks = 0;
};

}  // namespace zarn::test

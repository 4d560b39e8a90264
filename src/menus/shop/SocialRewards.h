#pragma once

#include <array>

#include "core/state/HeroGameState.h"

namespace zarn {

/// One of the four one-time social rewards, a diamond each for opening one of the maker's pages: its line and
/// button texts, the key of its page's address, the hero record's flag, and its number in the hero record.
struct SocialReward {
    const char* text;
    const char* button;
    const char* page;
    bool HeroGameState::*taken;
    int prize;
};

inline constexpr std::array<SocialReward, 4> socialRewards{{
    {"Like QUORVEL on Facebook", "Like", "FacebookPage", &HeroGameState::likeQuorvelFBPage, 1},
    {"Visit QUORVEL webpage", "Visit", "WebSite", &HeroGameState::visitQuorvelPage, 2},
    {"Follow QUORVEL on Twitter", "Follow", "TwitterPage", &HeroGameState::followQuorvelTwitterPage, 3},
    {"Subscribe QUORVEL on YouTube", "Subscribe", "YouTubeChannel", &HeroGameState::subscribeQuorvelYT, 4},
}};

/// Opens a page by the key of its address.
void openSocialPage(const char* key);
/// Opens the reward's page and pays the reward, whether or not the page could be shown.
void takeSocialReward(const SocialReward& reward);

}  // namespace zarn

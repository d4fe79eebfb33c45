// The constants that are fixed at start: addresses, identifiers, outward links, prices and rewards.
#pragma once

#include <array>
#include <map>
#include <string>

namespace zandrel {

struct Configuration {
    std::string app_gamename = "Zandrel";   // the app's name in the feedback mail
    std::string app_versionstr = "v2.1.0";  // the version text

    // The asset server; a package's name is appended to it. Empty: `packages/` beside the program.
    std::string Gameserverurl;
    // What the connectivity probe checks. Empty: the asset server.
    std::string probeAddress;

    std::string rewardedVideoUnit = "zandrel-rewarded-video";
    std::string rewardedInterstitialUnit = "zandrel-rewarded-interstitial";

    std::string storePage = "https://store.example.com/app/zandrel";
    std::string app_devidpage = "https://store.example.com/developer/vesk";  // the developer page
    std::array<std::string, 5> VESKpromogamelistArr = {
        // the promoted products, in the order of the banner's frames
        "https://store.example.com/app/promotion-1", "https://store.example.com/app/promotion-2",
        "https://store.example.com/app/promotion-3", "https://store.example.com/app/promotion-4",
        "https://store.example.com/app/promotion-5",
    };
    // A level's walkthrough video is its entry in app_game_walkarr or, lacking one, this and its number.
    std::string walkthroughBase = "https://video.example.com/zandrel/level-";
    std::map<int, std::string> app_game_walkarr;

    // The contact panel's three social pages and the feedback mail's address, subject and closing line.
    std::string app_contacttwitterpage = "https://news.example.com/vesk";
    std::string app_contactfbpage = "https://community.example.com/vesk";
    std::string app_contactinstagrampage = "https://photos.example.com/vesk";
    std::string app_contactemail = "support@example.com";
    std::string app_contactsubjectemail = "Regarding Issue/Feedback";
    std::string app_contactbodyemail = "Write your issues/feedback:";

    int coin_levelneed = 100;          // the price of unlocking a level
    int coin_puzzleSkipneed = 50;      // the price of skipping a special puzzle
    int rewardadviewcoincollect = 25;  // the reward for an advert
    // The reward for a completion with one to five stars.
    std::array<int, 5> App_rewardstarcoinsarr = {75, 85, 95, 105, 115};
    // The daily gift is one of these, each as likely as any other.
    std::array<int, 12> mc_giftbox_animarr = {40, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140};

    friend bool operator==(const Configuration&, const Configuration&) = default;
};

}  // namespace zandrel

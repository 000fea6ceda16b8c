/*
 * Loads what a battle draws and plays, and frees it or the menus' share again. Loading and freeing
 * build their lists with the same two helpers, from the level index and the map, so a release must
 * get the same level and map as the queue before it. Textures are queued first; sprite frames and
 * skeleton data are read once they are loaded.
 */
#include "battle/BattleResources.h"

#include <algorithm>

#include "battle/LevelAdapter.h"
#include "battle/map/MapInfo.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "framework/AudioMgr.h"
#include "framework/CVResourceLoader.h"
#include "framework/FileUtil.h"
#include "framework/ParticleSystemCache.h"
#include "framework/SpineSkeletonDataCache.h"

using namespace engine;

namespace {

constexpr char kRangePicture[] = "images/ui_tower_range.png";

constexpr const char* kMenuSheets[] = {"hero",    "handbook", "dialog",    "root_ui_choose_level", "shop", "talent",
                                       "menu_ui", "activity", "hero_card", "nation_flag"};

/// The skeletons of one folder, which share an atlas.
struct SkeletonFamily {
    const char* stem;
    // The path of one JSON file, from which files() searches out the family's others.
    const char* anyFile;
    const char* hero = nullptr; ///< needed only in a battle with this hero

    // The stem "role" gives the texture spine/role.png and the atlas spine/role.atlas.
    std::string texture() const { return std::string("spine/") + stem + ".png"; }
    std::string atlas() const { return std::string("spine/") + stem + ".atlas"; }
    std::vector<std::string> files() const { return corvane::searchAllFiles(anyFile, ".json"); }
};

constexpr SkeletonFamily kMenuSkeletons{"ui", "spine/ui/json/compound.json"};

std::vector<SkeletonFamily> skeletonFamilies(int levelIndex) {
    std::vector<SkeletonFamily> families = {
        {"effect", "spine/effect/json/attackup.json"},
        {"role", "spine/role/json/Assassinator_side.json"},
        {"holyknight", "spine/holyknight/holyknight.json", "Priest"},
        {"dragon_knight", "spine/dragon_knight/dragon_knight.json", "DragonWarrior"},
        {"bomberman", "spine/bomberman/bomberman.json", "BombMan"},
    };
    const bool isIntro = levelIndex == LevelAdapter::kFirstPlayLevel;
    if (isIntro) families.push_back({"intro", "spine/intro/intro_effects.json"});
    // The first-play level gets both the intro and the world boss skeletons, a world boss level
    // only the latter.
    if (isIntro || LevelAdapter::isWDBoss(levelIndex))
        families.push_back({"worldboss", "spine/worldboss/worldboss.json"});
    return families;
}

/// Without their file endings.
std::vector<std::string> battleSheets(const MapInfo* map) {
    std::vector<std::string> sheets = {
        "images/heroes", "images/enemies", "images/mapElements", "images/mapElements_uncompress",
        "images/towers", "images/effects", "images/pets"};
    if (map && !map->getSpriteFrame().empty()) {
        // A map sheet "images/a.plist" becomes "images/a" and goes first. A name without ".plist"
        // stays whole, because find then returns npos.
        sheets.insert(sheets.begin(), map->getSpriteFrame().substr(0, map->getSpriteFrame().find(".plist")));
    }
    return sheets;
}

void releaseTexture(const std::string& file) { TextureCache::getInstance()->removeTextureForKey(file); }

void releaseSheet(const std::string& stem) {
    // Both caches have to let go, since frames left behind would keep the texture in memory.
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(stem + ".plist");
    releaseTexture(stem + ".png");
}

void releaseSkeletons(const SkeletonFamily& family) {
    releaseTexture(family.texture());
    for (const auto& file : family.files()) SpineSkeletonDataCache::getInstance()->removeSkeletonData(file);
}

} // namespace

void BattleResources::releaseMenus() {
    for (const char* sheet : kMenuSheets) releaseSheet(std::string("images/ui/") + sheet);
    releaseTexture("images/ui_bg.png");
    corvane::AudioMgr::getInstance()->unLoadAll("ui");
    releaseSkeletons(kMenuSkeletons);
}

void BattleResources::queue(corvane::CVResourceLoader& loader, int levelIndex, const MapInfo& map,
                            const std::string& music, const std::vector<std::string>& heroNames) {
    auto families = skeletonFamilies(levelIndex);
    // With heroNames holding only "Priest", the holyknight family stays and those of DragonWarrior
    // and BombMan go. Families without a hero stay in every battle.
    std::erase_if(families, [&](const SkeletonFamily& family) {
        return family.hero && std::ranges::count(heroNames, family.hero) == 0;
    });
    const auto sheets = battleSheets(&map);

    // This picture is put into the cache here and now, not through the loader.
    TextureCache::getInstance()->addImage(kRangePicture);
    if (!map.getMapImage().empty()) loader.addTexture(map.getMapImage());
    for (const auto& family : families) loader.addTexture(family.texture());
    for (const auto& sheet : sheets) loader.addTexture(sheet + ".png");

    // The steps can run after this function has returned, so they capture copies of the music name
    // and the lists, never references.
    loader.addAsyncLoader("audio", [music] {
        // Without music nothing is preloaded, but the audio manager is still reset.
        if (!music.empty()) corvane::AudioMgr::getInstance()->preLoadBGM(music);
        corvane::AudioMgr::getInstance()->reset();
    });
    loader.addAsyncLoader("particle", [] {
        for (const auto& file : corvane::searchAllFiles("particle/venom.plist", ".plist")) {
            ParticleSystemCache::getInstance()->addParticleSystemFile(file);
        }
    });
    // Frames hold their textures, so these two wait for them.
    loader.addAsyncLoaderAfterAllTexturesLoaded("plist", [sheets] {
        // The same stems were queued above with ".png", so the texture of each sheet is there when
        // its frames are read.
        for (const auto& sheet : sheets) SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet + ".plist");
    });
    loader.addAsyncLoaderAfterAllTexturesLoaded("loadSpineJson", [families] {
        for (const auto& family : families) {
            for (const auto& file : family.files())
                SpineSkeletonDataCache::getInstance()->addSkeletonDataFile(file, family.atlas());
        }
    });
}

void BattleResources::release(int levelIndex, const MapInfo* map) {
    if (map) releaseTexture(map->getMapImage());
    // With a null map this covers just the seven fixed sheets; the map's own sheet and image are
    // left alone.
    for (const auto& sheet : battleSheets(map)) releaseSheet(sheet);
    releaseTexture("spine/ui_battle.png");
    releaseTexture(kRangePicture);
    corvane::AudioMgr::getInstance()->unLoadAll("battle");
    // The hero names are not known here, so the families of all heroes are released, including
    // those that queue left out.
    for (const auto& family : skeletonFamilies(levelIndex)) releaseSkeletons(family);
}

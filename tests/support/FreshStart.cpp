/*
 * Supplies the main function of a test binary and resets the process between tests. A listener
 * registered in main runs freshStart as each test starts: it stops the network, takes down the
 * scenes and singletons, empties the caches, and then sets statics and platform hooks back.
 */
#include "support/FreshStart.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "app/bridges/AndroidUtil.h"
#include "app/bridges/LogIn.h"
#include "battle/BattleMgr.h"
#include "battle/LevelAdapter.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/CVUserDefault.h"
#include "framework/Random.h"
#include "framework/ResourceUtil.h"
#include "framework/Singleton.h"
#include "framework/StringTunables.h"
#include "modes/EndlessWaveGenerator.h"
#include "tasks/screens/ActivityPromptDialog.h"
#include "ui/MainmenuLayer.h"

using namespace engine;

void freshStart() {
    http::shutDown();
    Director::getInstance()->purge();
    BattleMgr::destroyInstance();
    EndlessWaveGenerator::destroyInstance();
    Singletons::destroyAll();
    // What they posted on their way out, such as the failure of a last save into the removed folder of the test that
    // ended, is not for the next game.
    Director::getInstance()->getScheduler()->clear();
    SpriteFrameCache::getInstance()->removeSpriteFrames();
    TextureCache::getInstance()->removeAllTextures();
    drainFramePool();

    // These are plain statics, which outlive the singletons destroyed above, so each is set back
    // by hand; a new one that a test can change needs its line here too.
    corvane::CVUserDefault::_globalKey.clear();
    AndroidUtil::_locale.clear();
    LogIn::openId.clear();
    LogIn::platform.clear();
    ResourceUtil::forgetDamagedFiles();
    StringTunables::unload();
    LevelAdapter::forgetLosses();
    MainmenuLayer::s_enterCount = 0;
    ActivityPromptDialog::isShowShopDiscount = true;
    ActivityPromptDialog::isShowPetMix = true;
    ActivityPromptDialog::isShowExpDrop = true;

    platform::setWallClock({});
    platform::setLoadsInStep(false);
    platform::setMessageBox(nullptr);
    platform::setMachineId(std::nullopt);
    platform::forgetKeptFiles();
    setLogSink(nullptr);
    setMissingSink(nullptr);
    // Fixed seeds make each test draw the same random numbers, whichever tests ran before it.
    srand48(1);
    qvsrand(1);
}

namespace {

class FreshStartListener : public testing::EmptyTestEventListener {
    // GoogleTest calls this before it constructs the fixture, so a fixture's constructor already
    // meets the fresh state.
    void OnTestStart(const testing::TestInfo&) override { freshStart(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership and deletes the listener itself.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStartListener);
    return RUN_ALL_TESTS();
}

/*
 * Checks that the intro marks itself as played and ends at the choice of modes, and that it goes
 * there at once when its skeleton is missing. Both tests put the layer up with playIntro; the
 * second first builds a scratch folder of assets, which has to be ready before the Session that is
 * given its path.
 */
#include <unistd.h>

#include "drive/Inspector.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "framework/KslPrefs.h"
#include "tutorial/IntroPlayLayer.h"
#include "ui/Layout.h"

namespace {

namespace fs = std::filesystem;

bool showsModes() { return inspect::screenName() == "ModeLayer"; }

void playIntro(Session& session) {
    auto* intro = engine::make<IntroPlayLayer>();
    ASSERT_TRUE(intro->init());
    ui::replaceScreen(intro);
    session.step();
}

TEST(IntroPlayTest, PlaysToItsEndAndThenOpensTheModes) {
    Session session;
    playIntro(session);
    EXPECT_TRUE(KslPrefs::getIntroHasPlayed());
    EXPECT_TRUE(session.waitUntil([] { return inspect::screenName() == "IntroPlayLayer"; }, 1));
    EXPECT_TRUE(session.waitUntil(showsModes, 120));
}

TEST(IntroPlayTest, WithoutItsSkeletonGoesStraightToTheModes) {
    // The assets lie beside the folder of the program: for /build/bin/tests this gives
    // /build/assets.
    const fs::path assets = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    const fs::path scratch = fs::temp_directory_path() / ("fenbrook-intro-" + std::to_string(getpid()));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
        const fs::path copy = scratch / fs::relative(entry.path(), assets);
        if (entry.is_directory()) {
            fs::create_directories(copy);
        } else {
            fs::create_directories(copy.parent_path());
            // Files are linked rather than copied, so removing intro.json below deletes only the
            // link. The target is absolute because a relative one would be resolved from the
            // link's own folder.
            fs::create_symlink(fs::absolute(entry.path()), copy);
        }
    }
    ASSERT_TRUE(fs::remove(scratch / "spine/ui/json/intro.json"));

    SessionOptions options;
    options.host.assetsFolder = scratch.string();
    {
        // The block ends the session before the folder it was given is removed.
        Session session(options);
        playIntro(session);
        EXPECT_TRUE(session.waitUntil(showsModes, 1));
        EXPECT_TRUE(KslPrefs::getIntroHasPlayed());
    }
    fs::remove_all(scratch);
}

} // namespace

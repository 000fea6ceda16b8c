#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "framework/KslPrefs.h"
#include "modes/EndlessModeMgr.h"
#include "modes/screens/EndlessLevelLayer.h"
#include "modes/screens/EndlessMapLayer.h"
#include "modes/screens/RankListLayers.h"
#include "modes/screens/TaskMapLayer.h"
#include "support/Player.h"

namespace {

bool holdsTheOpenBoard(const std::filesystem::path& save) {
    std::ostringstream text;
    text << std::ifstream(save).rdbuf();
    return text.str().find(R"(endless_boardstatus_level_2_board_2\":\"open)") != std::string::npos;
}

/// The purple crystals before the purchase, or -1 if the purchase went wrong. The game is then killed, so that only
/// what it flushed on its own is left in the folder.
[[noreturn]] void buyTheSecondBoardAndDie(const std::filesystem::path& folder, int report) {
    int before = -1;
    try {
        Player player("veteran", folder);
        EndlessMapLayer* map = EndlessMapLayer::create();
        player.open(map);
        if (!inspect::dialogNames().empty()) player.session.pressBack(); // a promotion
        player.session.wait(0.5f);
        const int purple = Player::has(CrystalType::Purple);
        player.show(EndlessLevelLayer::create(map, 2));
        player.tap({"lock", "btn_yellow_normal.png"});
        if (Player::has(CrystalType::Purple) == purple - 10) before = purple;
        // The store is written by a thread of its own after a frame: give it the moments that a player would.
        for (int frame = 0; frame < 600 && !holdsTheOpenBoard(folder / "qvps.xml"); ++frame) {
            player.session.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    (void)!write(report, &before, sizeof before);
    _exit(0);
}

TEST(EndlessCardTest, ABoughtBoardIsSavedTogetherWithTheCrystalsItCost) {
    const auto folder = std::filesystem::temp_directory_path() / ("fenbrook-board-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    if (fork() == 0) buyTheSecondBoardAndDie(folder, pipe[1]);
    int before = -1;
    ASSERT_EQ(read(pipe[0], &before, sizeof before), sizeof before);
    wait(nullptr);
    ASSERT_GE(before, 10) << "the purchase itself failed";

    {
        Player player("fresh", folder);
        EXPECT_EQ(EndlessModeMgr::getInstance()->getHeroBoardStatus(2, 2), "open");
        EXPECT_EQ(Player::has(CrystalType::Purple), before - 10);
    }
    std::filesystem::remove_all(folder);
}

} // namespace

namespace {

/// The text drawn just after the heading of that key, as a value follows its heading.
std::string valueAfter(const std::string& headingKey) {
    const std::vector<inspect::Item> texts = inspect::texts();
    const auto heading = std::ranges::find(texts, StringTunables::getString(headingKey), &inspect::Item::name);
    return heading == texts.end() || heading + 1 == texts.end() ? "(none)" : (heading + 1)->name;
}

TEST(EndlessCardTest, APlayerWithNoPlaceYetReadsADashForTheRank) {
    Player player("fresh");
    EndlessMapLayer* map = EndlessMapLayer::create();
    player.open(map);
    player.show(EndlessLevelLayer::create(map, 1));
    EXPECT_EQ(valueAfter("dialog_endless_player_rank"), "-");
    EXPECT_EQ(valueAfter("dialog_endless_player_score"), "0");
}

/// A player who has reached the ranked modes has given them a name, and finds it on their own row.
TEST(EndlessCardTest, AVeteranFindsTheirNameOnTheirOwnRowOfEachRankList) {
    Player player("veteran");
    const std::string name = KslPrefs::getEndlessPlayerName();
    ASSERT_FALSE(name.empty());
    EndlessMapLayer* endless = EndlessMapLayer::create();
    player.open(endless);
    player.show(EndlessRankListLayer::create(endless, 1));
    EXPECT_TRUE(Player::reads(name));

    ui::replaceScreen(TaskMapLayer::create());
    player.session.wait(1);
    player.show(TaskRankListLayer::create(nullptr));
    EXPECT_TRUE(Player::reads(name));
}

} // namespace

/*
 * Checks a table of reference-counted units keyed by id, above all that it may be changed while a
 * loop walks over it. The walk helper runs a callback for the entry it stands on before noting its
 * id, so a test can insert, erase or clear in the middle of the loop. Weak pointers show when the
 * table has let go of a token.
 */
#include "battle/UnitTable.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Token : Ref {
    explicit Token(int id) : id(id) {}
    int id;
};

class UnitTableTest : public testing::Test {
protected:
    void add(std::initializer_list<int> ids) {
        for (int id : ids) table.insert(id, make<Token>(id));
        // Draining drops the references left by make(), so the table holds the last one and a weak
        // pointer empties once the table lets go.
        drainFramePool();
    }

    std::vector<int> walk(const std::function<void(int id)>& meddle = [](int) {}) {
        std::vector<int> visited;
        for (const Token* token : table) {
            meddle(token->id);
            visited.push_back(token->id);
        }
        return visited;
    }

    UnitTable<Token> table;
};

TEST_F(UnitTableTest, KeepsOneEntryPerIdInAscendingOrder) {
    add({30, 10, 20});
    const WeakPtr<Token> replaced = table.find(20);
    add({20});
    EXPECT_THAT(walk(), ElementsAre(10, 20, 30));
    EXPECT_FALSE(replaced);
    EXPECT_EQ(table.find(15), nullptr);
    EXPECT_EQ(table.findIf([](const Token& token) { return token.id > 10; })->id, 20);
}

TEST_F(UnitTableTest, AWalkMeetsWhatIsInsertedAheadOfItAndNothingTwice) {
    add({10, 20, 30});
    const auto visited = walk([this](int id) {
        // At 20 the walk has passed 1, 2 and 3, which are not visited, while 25, 40 and 41 still
        // lie ahead.
        if (id == 20) add({1, 2, 3, 25, 40, 41});
    });
    EXPECT_THAT(visited, ElementsAre(10, 20, 25, 30, 40, 41));
}

TEST_F(UnitTableTest, AWalkSkipsWhatIsErasedAndKeepsItsCurrentEntryAlive) {
    add({10, 20, 30, 40});
    const WeakPtr<Token> current = table.find(20);
    const auto visited = walk([&](int id) {
        if (id != 20) return;
        // One entry behind the walk, the current one and the next: 30 is skipped, and 20 lives
        // until the walk moves on.
        for (int doomed : {10, 20, 30}) table.erase(doomed);
        EXPECT_TRUE(current);
    });
    EXPECT_THAT(visited, ElementsAre(10, 20, 40));
    EXPECT_FALSE(current);
    // Only 40 is left by now, and clearing the table during its visit ends the walk.
    EXPECT_THAT(walk([this](int) { table.clear(); }), ElementsAre(40));
}

} // namespace

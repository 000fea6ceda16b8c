#include "drive/Pupil.h"

#include <algorithm>
#include <iostream>
#include <ranges>

#include "battle/BattleAccess.h"
#include "battle/BattleScene.h"
#include "battle/BattleSpace.h"
#include "battle/map/MapController.h"
#include "drive/Inspector.h"
#include "drive/Session.h"
#include "engine/Engine.h"
#include "hud/UpgradeLayer.h"
#include "tutorial/TutorialStep.h"

using namespace engine;
using tutorial::Overlay;

namespace {

constexpr float kReadingTime = 0.5f;
constexpr float kRallyReach = 120;

Overlay* topmostOverlay(Node* node) {
    if (!node || !node->isVisible()) return nullptr;
    if (auto* overlay = dynamic_cast<Overlay*>(node)) return overlay;
    for (Node* child : node->getChildren() | std::views::reverse)
        if (Overlay* overlay = topmostOverlay(child)) return overlay;
    return nullptr;
}

Overlay* shownOverlay() { return topmostOverlay(Director::getInstance()->getRunningScene()); }

bool showsUnitCard() { return std::ranges::count(inspect::dialogNames(), "UnitUnlockLayer") > 0; }

void obey(Session& session, const tutorial::Step& step) {
    if (step.hints.empty()) return session.tap(inspect::findNamed("close.png").value());
    if (step.hand && step.hand->to) return session.drag(toField(step.hand->from), toField(*step.hand->to));
    if (step.hand) return session.tap(toField(step.hand->from));
    const Vec2 target = step.target ? toField(step.target->center()) : kField.center();
    const bool choosesRallyPoint = session.isInBattle() && battle::scene().getUpgradeLayer()->getAssambling();
    session.tap(choosesRallyPoint ? battle::map().findMiddleRoadPointInRange(target, kRallyReach) : target);
}

/// How far, in design units, the tail of a board and its rim reach into its box; a tail may end on what it shows.
constexpr float kTailDepth = 24;

/// Fails if a board of the hint lies over the middle of what it shows: a hole, or the control that it lets through. A
/// board may reach over the edge of either, as a tail that stands beside a small icon does.
void requireShownPointsInView(const Overlay& overlay, const std::string& words) {
    const tutorial::Step& step = overlay.getStep();
    std::vector<Vec2> shown;
    for (const tutorial::Hole& hole : step.holes) shown.push_back(hole.center);
    if (step.target) shown.push_back(step.target->center());
    for (const auto& child : overlay.getChildren()) {
        if (!child->isVisible() || !dynamic_cast<const Scale9Sprite*>(child.get())) continue;
        const Rect board = child->getWorldBoundingBox().expanded(-kTailDepth * artScale(), -kTailDepth * artScale());
        if (std::ranges::any_of(shown, [&](Vec2 point) { return board.contains(point); }))
            throw DriveError("the hint lies over what it shows: " + words);
    }
}

/// Does what the hint asks and waits for it to go.
void answer(Session& session, const RefPtr<Overlay>& overlay, const std::string& words) {
    std::cout << "# hint: " << words << std::endl;
    requireShownPointsInView(*overlay, words);
    obey(session, overlay->getStep());
    if (!session.waitUntil([&] { return shownOverlay() != overlay; }, 2)) throw DriveError("the hint stays: " + words);
}

std::string wordsOf(const tutorial::Step& step) { return step.hints.empty() ? "a notice" : step.hints.front().text; }

} // namespace

bool showsHint() { return shownOverlay() != nullptr; }

const tutorial::Step* shownStep() {
    const Overlay* overlay = shownOverlay();
    return overlay ? &overlay->getStep() : nullptr;
}

bool answerHint(Session& session) {
    if (!shownOverlay()) return false;
    session.wait(kReadingTime);
    // The hint may have gone while it was read.
    const RefPtr<Overlay> overlay = shownOverlay();
    if (overlay) answer(session, overlay, wordsOf(overlay->getStep()));
    return true;
}

void followHints(Session& session, float patience, const std::string& stopAt) {
    while (session.waitUntil([] { return shownOverlay() || showsUnitCard(); }, patience)) {
        session.wait(kReadingTime);
        const RefPtr<Overlay> overlay = shownOverlay();
        if (!overlay) {
            session.pressBack();
            continue;
        }
        const std::string words = wordsOf(overlay->getStep());
        if (!stopAt.empty() && words.find(stopAt) != std::string::npos) return;
        answer(session, overlay, words);
    }
}

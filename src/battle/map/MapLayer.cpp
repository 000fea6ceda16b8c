/*
 * Puts the battlefield on the screen: the background picture, the portals on the build sites, the
 * road signs and a drawn overlay of the roads. The picture, signs and roads come from the battle
 * manager's MapInfo, which must be set before they are asked for, while the portals' places are
 * passed in. The picture is found again by its tag, and it also carries the timer that shakes the
 * layers.
 */
#include "battle/map/MapLayer.h"

#include "battle/BattleAccess.h"
#include "battle/BattleMgr.h"
#include "battle/BattleNodes.h"
#include "battle/BattleSpace.h"
#include "battle/LevelAdapter.h"
#include "battle/map/MapInfo.h"
#include "battle/map/Portal.h"
#include "engine/Engine.h"
#include "engine/render/DrawNode.h"
#include "framework/Log.h"
#include "framework/Random.h"
#include "framework/ResolutionMgr.h"
#include "framework/StringTunables.h"

using namespace engine;

namespace {

constexpr int kPictureTag = 1000222;
constexpr int kRoadOverlayTag = 19980;
constexpr int kRoadOverlayZ = 10;
constexpr char kShakeKey[] = "shake";

const MapInfo& battleMap() { return *BattleMgr::getInstance()->getMapInfo(); }

void drawRoad(DrawNode& canvas, const Road& road, int number) {
    constexpr Color3 kColors[] = {kRed, kGreen, kBlue, kYellow, kWhite, kBlack, {255, 0, 255}, {255, 127, 0}};
    const bool hasOwnColor = number < std::ssize(kColors);
    const Color3 color = hasOwnColor ? kColors[number] : kBlack;
    // Roads past the eighth share black, and their labels sit one point further in. A road of 20
    // points is labelled at points 4 and 16, or at 5 and 15 once the colours run out.
    const int labelled = hasOwnColor ? 4 : 5, count = static_cast<int>(road.points.size());
    Vec2 previous = toScreen(road.points.front().position);
    for (int i = 1; i < count; ++i) {
        // `previous` stays at the point before the wormhole, so the next segment spans the gap, at
        // half the usual opacity.
        if (road.points[i].isWormhole) continue;
        const Vec2 point = toScreen(road.points[i].position);
        const std::uint8_t alpha = i == 1 || road.points[i - 1].isWormhole ? 13 : 26;
        canvas.drawSegment(std::exchange(previous, point), point, artScale(), {color.r, color.g, color.b, alpha});
        canvas.drawDot(point, 1.5f * artScale(), {0, 0, 0, 26});
        if (i != labelled && i != count - labelled) continue;
        auto* label = StringTunables::makeBMF(std::to_string(number), FntName::Content);
        label->setScale(5.0f / 12);
        label->setOpacity(180);
        label->setColor(color);
        label->setPosition(point);
        canvas.addChild(label);
    }
}

} // namespace

// A missing picture does not fail the layer, but shake() then does nothing, as its timer hangs on
// the picture.
bool MapLayer::init() {
    const std::string& image = battleMap().getMapImage();
    if (image.empty()) return true;
    auto* picture = Sprite::create(image);
    if (!picture) {
        corvane::cvlog("MapLayer::init, cannot load the map picture %s", image);
        return true;
    }
    corvane::ResolutionMgr::getInstance()->setBackground(this, picture);
    picture->setTag(kPictureTag);
    if (LevelAdapter::isArena(BattleMgr::getInstance()->getLevelIndex())) {
        picture->setAnchorPoint({0, 0.5});
        picture->setPositionX(0);
    }
    return true;
}

void MapLayer::addPortals(const std::string& portalType, const std::vector<Vec2>& positions) {
    // The size is read before the new portal is pushed, so each portal's number is its index for
    // getPortal, and a later call carries on the numbering.
    for (Vec2 position : positions)
        portals_.push_back(Portal::addTo(*this, portalType, position, static_cast<int>(portals_.size())));
}

Portal* MapLayer::getPortal(int index) const {
    return index >= 0 && index < std::ssize(portals_) ? portals_[index] : nullptr;
}

void MapLayer::addRoadSigns(const std::vector<int>& signIndices) {
    const auto& signs = battleMap().getSigns();
    for (int index : signIndices) {
        if (index < 0 || index >= std::ssize(signs)) continue;
        auto* sign = makePicture(LevelAdapter::getSignTextureName(BattleMgr::getInstance()->getLevelIndex()));
        sign->setPosition(toScreen(signs[index].position));
        sign->setRotation(signs[index].angle);
        addChild(sign);
    }
}

void MapLayer::shake(float duration, float interval, int amplitudeX, int amplitudeY) {
    Node* picture = getChildByTag(kPictureTag);
    if (!picture) return;
    picture->schedule(kShakeKey, interval, [=, this, elapsed = 0.0f](float dt) mutable {
        // Each tick counts for 0.01 more than its real time. At ticks of 0.05 a shake of 0.5 ends
        // on the ninth, when 9 * 0.06 = 0.54 passes the duration.
        elapsed = static_cast<float>(elapsed + dt + 0.01);
        Vec2 offset;
        if (elapsed > duration) {
            picture->unschedule(kShakeKey);
        } else {
            // An amplitude of 3 gives whole steps from -3 to 3: a draw of 12 becomes 12 % 7 - 3 =
            // 2.
            const auto jolt = [](int amplitude) { return battleRand() % (2 * amplitude + 1) - amplitude; };
            offset = toScreen(Vec2{static_cast<double>(jolt(amplitudeX)), static_cast<double>(jolt(amplitudeY))});
        }
        // The offset is an absolute position, so the layers are taken to rest at (0, 0); the last
        // tick's zero offset puts them back there.
        for (Node* layer : {static_cast<Node*>(this), battle::unitLayer(), battle::overlayLayer()})
            layer->setPosition(offset);
    });
}

void MapLayer::addDrawNode() {
    auto* canvas = DrawNode::create();
    addChild(canvas, kRoadOverlayZ, kRoadOverlayTag);
    int number = 0;
    // Roads without points are passed over, since drawRoad reads the first point unchecked, and
    // they use up no number.
    for (const Road& road : battleMap().getRoads()) {
        if (!road.points.empty()) drawRoad(*canvas, road, number++);
    }
}

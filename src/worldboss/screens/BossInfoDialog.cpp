/*
 * Shows a boss's normal and advanced skills in a scrolling dialog. `init` fills the skill table,
 * looks the boss up by name and has `writeManual` lay out the texts on a page, whose height then
 * sets the size of the scrolled container. Each text comes from the string tables under a key made
 * of the boss's name and the skill's, so a new skill needs both an entry in the table and a
 * string.
 */
#include "worldboss/screens/BossInfoDialog.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/ScrollView.h"
#include "framework/Format.h"
#include "ui/Layout.h"

using namespace engine;
using namespace ui;

namespace {

constexpr char kBackground[] = "images/world_boss_boss_manual_bg.png";
constexpr Size kView{478, 236};

/// Darkens the skill's name, which stands in the first pair of brackets.
void tintBrackets(Label* label, const std::string& text) {
    const size_t open = text.find('['), close = text.find(']');
    // With no brackets at all both positions are `npos`, which the comparison alone would let
    // through. A lone "[" is caught by the first test, a lone "]" by the second.
    if (close == std::string::npos || open > close) return;
    // Letters are coloured by index, not by byte, so UTF-8 continuation bytes are left out of the
    // count. In "é[Fury]" the brackets are at bytes 2 and 7 but are letters 1 and 6, and both are
    // tinted with the name.
    const auto letterAt = [&text](size_t byte) {
        return std::count_if(text.begin(), text.begin() + byte, [](char c) { return (c & 0xC0) != 0x80; });
    };
    for (auto letter = letterAt(open); letter <= letterAt(close); ++letter)
        label->setLetterColor(letter, {137, 91, 39});
}

/// Writes downwards from the page's origin, and answers how far.
int writeManual(Node* page, const UIBossSkill& skills) {
    int height = 0;
    const auto addSection = [&](const char* heading, const std::vector<std::string>& keys) {
        // Reads `height` anew at each call, so every text hangs by its top edge below what has
        // been written so far.
        const auto top = [&height] { return at(0, -height).anchored(0, 1); };
        const Node* title = addText(page, heading, FntName::Content, top().scaled(0.75f).tinted({139, 82, 130}));
        height += static_cast<int>(title->getBoundingBox().size.height) + 12;
        for (const std::string& key : keys) {
            const std::string text = StringTunables::getString(BossInfoDialog::skillTextKey(skills.bossName, key));
            Label* label =
                wrap(addLabel(page, text, FntName::Content, top().scaled(2 / 3.0f).tinted(kInk)), kView.width);
            tintBrackets(label, text);
            // Measured after wrapping, since a text of several lines pushes the next one further
            // down.
            height += static_cast<int>(label->getBoundingBox().size.height) + 18;
        }
    };
    addSection("world_boss_normal_skill", skills.normalSkills);
    addSection("world_boss_advanced_skill", skills.advancedSkills);
    return height;
}

} // namespace

BossInfoDialog* BossInfoDialog::create(GameUILayer* owner, const std::string& bossName) {
    return withInit(make<BossInfoDialog>(owner), bossName);
}

BossInfoDialog::BossInfoDialog(GameUILayer* owner) : NoTouchLayer(owner) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("images/ui/dialog.plist");
}

std::string BossInfoDialog::skillTextKey(const std::string& bossName, const std::string& skill) {
    return corvane::format("%s_skill_%s", bossName, skill);
}

void BossInfoDialog::initBossSkillList() {
    UIBossSkill devourer{
        kDevourer, {"FuryFlame", "VenomBeach", "Shock", "Netting", "BreathLarvae", "Devour"}, {"Rage", "DeathRush"}};
    // The key is copied before the value is moved from, because a pair builds its first member
    // first.
    _bossSkills.emplace(devourer.bossName, std::move(devourer));
}

BossInfoDialog::~BossInfoDialog() { TextureCache::getInstance()->removeTextureForKey(kBackground); }

bool BossInfoDialog::init(const std::string& bossName) {
    if (!NoTouchLayer::init(true, true)) return false;
    initBossSkillList();
    contentPanel_ = addPicture(this, kBackground, screenCenter());
    addCloseButton({561, 371});
    addText(contentPanel_, "world_boss_skill_dialog_title", FntName::Button,
            at(contentPanel_->getContentSize().width / 2 + 8, 371).scaled(25 / 24.0f));

    auto* scroll = add(contentPanel_, ScrollView::create(kView, ScrollView::Direction::Vertical),
                       at(314 - kView.width / 2, 205 - kView.height / 2));
    // An unknown boss gets an empty page rather than a failure.
    Node* page = add(scroll->getContainer(), Node::create(), {0, 0});
    const auto skills = _bossSkills.find(bossName);
    const int written = skills == _bossSkills.end() ? 0 : writeManual(page, skills->second);
    const float height = std::max<float>(written, kView.height);
    // The texts run down from the page's origin, so it is raised to the container's top. With 150
    // written the height is still 236, and the texts fill 236 down to 86, starting at the top of
    // the view; with 600 the container grows to 600 and scrolls.
    page->setPositionY(height);
    scroll->setContainerSize({kView.width, height});
    popIn();
    return true;
}

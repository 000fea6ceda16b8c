/*
 * Puts together the heroes screen: backdrop, title, crystal bar, an optional lesson layer and the
 * strip of heads, which brings the cards with it. While the screen is entered it also listens for
 * failed hero purchases and answers them with a dialog or a toast. The sprite frames of the card
 * sheet are dropped when the layer is destroyed.
 */
#include "ui/heroes/HeroLayer.h"

#include "economy/screens/BuyMaxCrystalDialog.h"
#include "framework/Log.h"
#include "framework/Notifications.h"
#include "tutorial/HeroTeachLayer.h"
#include "tutorial/TutorialAdapter.h"
#include "ui/Layout.h"
#include "ui/UIToast.h"
#include "ui/heroes/HeroHeadListWidget.h"
#include "ui/heroes/HeroTutorial.h"
#include "ui/heroes/UIHeroController.h"

using corvane::cvlog;
using namespace engine;
using namespace ui;

namespace {

constexpr char kCardSheet[] = "images/ui/hero_card.plist";

} // namespace

HeroLayer* HeroLayer::create(const std::string& heroName, const std::string& pageName) {
    return engine::create<HeroLayer>(heroName, pageName);
}

HeroLayer::HeroLayer() : TabbedLayer("um_page_HeroScene") { cvlog("HeroLayer()"); }

HeroLayer::~HeroLayer() {
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kCardSheet);
    cvlog("~HeroLayer()");
}

bool HeroLayer::init(const std::string& heroName, const std::string& pageName) {
    addBackdrop();
    addSheet(662, 526);
    addTitleTab("ui_header_tab_heroes");
    addCrystalBar();
    stretch(addPicture(this, "hero_head_bg.png", onScreen(501, 528)));
    // Runs before the strip is made, so that the hero is prepared and the controller has its
    // lesson layer by the time the cards are built.
    startTutorial();
    addChild(HeroHeadListWidget::create(UIHeroController::getInstance()->getHeroList(),
                                        heroName.empty() ? HeroTutorial::kHero : heroName, pageName));
    return true;
}

void HeroLayer::startTutorial() {
    HeroTeachLayer* teacher = nullptr;
    const bool isChapterDue = HeroTutorial::isDue();
    if (isChapterDue) HeroTutorial::prepareHero();
    if (isChapterDue || TutorialAdapter::needTutorial(TutorialKey::kEnterChoosePet)) {
        teacher = engine::create<HeroTeachLayer>();
        addChild(teacher, TutorialAdapter::kZOrder);
    }
    // Set even when there is no lesson: the null replaces a pointer left by an earlier screen.
    UIHeroController::getInstance()->setHeroTeachLayer(teacher);
}

void HeroLayer::onBack(Ref*) {
    playButtonSound();
    // The last scene on the stack is never popped, as that would leave the director with nothing
    // to run.
    if (Director::getInstance()->getSceneCount() > 1) Director::getInstance()->popScene();
}

void HeroLayer::onEnter() {
    TabbedLayer::onEnter();
    observe(Notify::kBuyHeroFailed, [this](const Value& hero) { onBuyHeroFailed(hero.asString()); });
}

void HeroLayer::onExit() {
    TabbedLayer::onExit();
    unobserve(Notify::kBuyHeroFailed);
}

void HeroLayer::onBuyHeroFailed(const std::string& heroName) {
    // False is the value that HeroPage::offerCrystals passes for purple crystals. Heroes other
    // than these two get no answer here.
    if (heroName == "Priest") addChild(BuyMaxCrystalDialog::create(this, false));
    if (heroName == "DragonWarrior") UIToast::showKey(this, "ui_short_score", 2);
}

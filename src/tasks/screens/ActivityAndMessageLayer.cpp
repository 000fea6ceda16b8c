/*
 * Slides in a panel with two tabs: a carousel of activities and a list of the awards waiting in
 * the inbox. Both pages are built once in init, and showPage switches between them. ActivityMgr
 * and MessageCenter own the data; notifications make the layer read it again, so the carousel
 * follows activities that lapse and the list follows new awards. A tap on a carousel page can lead
 * to a purchase or the shop, and a message's button claims its award and refreshes the list.
 */
#include "tasks/screens/ActivityAndMessageLayer.h"

#include "app/BuildConfig.h"
#include "economy/MXUtil.h"
#include "economy/screens/GlobalAwardUtil.h"
#include "economy/screens/ShopLayer.h"
#include "framework/AudioMgr.h"
#include "framework/KslPrefs.h"
#include "framework/Notifications.h"
#include "framework/QVDeformationSprite.h"
#include "framework/QVPerspectiveScrollView.h"
#include "pets/PetAdapter.h"
#include "tasks/ActivityMgr.h"
#include "tasks/Claims.h"
#include "tasks/MessageCenter.h"
#include "tasks/screens/ActivityPoster.h"
#include "tasks/screens/GrantViews.h"
#include "ui/Layout.h"
#include "ui/ListView.h"
#include "ui/MapMenuController.h"

using corvane::format;
using namespace engine;
using namespace ui;

namespace {

constexpr float kSlideTime = 0.4f;
constexpr float kCarouselLevel = 0.5164f;
constexpr const char* kHeroesOnSale[] = {"Assassin", "Wizard", "BombMan"};

const std::vector<AwardItem>& inbox() { return MessageCenter::getInstance()->getAwards(); }

// A hero's offer shows until that hero is bought, the BombMan one not at all in the China channel,
// and the pet gift only while isBigGiftShow agrees. Any other activity passes.
bool isWorthShowing(const std::string& activity) {
    if (activity == ActivityName::buyHero("BombMan") && BuildConfig::getInstance()->isChinaChannel()) return false;
    for (const char* hero : kHeroesOnSale) {
        if (activity == ActivityName::buyHero(hero)) return !KslPrefs::getHeroHasBuy(hero);
    }
    return activity != ActivityName::kPetAsGift || MapMenuController::isBigGiftShow();
}

// Null means that the activity gets no page: it is not worth showing or its picture did not load.
// When annotate has added children, one new sprite made from the whole page takes its place.
QVDeformationSprite* makePage(const ActivityItem& activity) {
    Texture* picture = isWorthShowing(activity.getName()) ? ActivityPoster::load(activity) : nullptr;
    if (!picture) return nullptr;
    QVDeformationSprite* page = QVDeformationSprite::createWithTexture(picture);
    ActivityPoster::annotate(page, activity, ActivityPoster::Place::Carousel);
    return page->getChildrenCount() > 0 ? page->createNewSpriteByVisit() : page;
}

void addAwardIcons(Node* board, const AwardItem& award) {
    constexpr int kSlotsThatFit = 5;
    Node* strip = add(board, Node::create(), {36, 70});
    int slots = 0;
    const auto addSlot = [&](int count) {
        // Slots stand 88 apart, at 44, 132, 220 and so on; each call takes the next one.
        const Vec2 center(44 + 88 * slots++, 0);
        addPicture(strip, "ui_message_award_bg.png", center);
        // The icon is added after this label, so z 1 is what keeps the count in front.
        addLabel(strip, format("x%d", count), FntName::Title,
                 Spot(center, 0.5556f).shifted(40, -40).anchored(1, 0).z(1));
        return center;
    };
    // addSlot runs as an argument, before addGrantIcon itself, so the slot's background is added
    // first and lies beneath the icon.
    for (const Grant& grant : claims::contentsOf(award)) addGrantIcon(strip, grant, addSlot(grant.count), 0.61f);
    if (!award.petName.empty()) {
        addPicture(strip, PetAdapter::getPetCardTextureName(award.petName, award.petLevel), {addSlot(1), 0.32f});
    }
    // Seven slots shrink the strip to 5/7, which fits them in the width of five.
    if (slots > kSlotsThatFit) strip->setScale(static_cast<float>(kSlotsThatFit) / slots);
}

} // namespace

ActivityAndMessageLayer* ActivityAndMessageLayer::create(GameUILayer* owner) {
    return withInit(make<ActivityAndMessageLayer>(owner));
}

bool ActivityAndMessageLayer::init() {
    if (!NoTouchLayer::init(true, true)) return false;
    const Size size = screenSize(960, 454.9824f);
    // Starts below the screen, and the action at the end of init brings it in. It is made first
    // because the tabs and pages are its children and panelPoint measures it.
    contentPanel_ = addPanel(this, "activity_floor.png", size, {size.width / 2, -size.height / 2}, {18, 0, 18, 455});
    addTabs();
    addActivityPage();
    addMessagePage();
    addBackButton(this);
    loopAnimation(addSkeleton(contentPanel_, "ui", "girl.json", onScreen(0, 0)));
    loopAnimation(addSkeleton(contentPanel_, "ui", "cow.json", onScreen(960, 0)));
    // Needs the tabs and both pages in place, since it sets them all.
    showPage(true);
    contentPanel_->runAction(easeExponentialOut(moveTo(kSlideTime, panelPoint(0.5f, 0.5f))));
    return true;
}

void ActivityAndMessageLayer::onBack(Ref* sender) {
    playButtonSound();
    NoTouchLayer::onBack(sender, easeExponentialIn(moveTo(kSlideTime, toScreen({480, -576}))));
}

// Gives a point as shares of the panel's size plus an offset in design units: (0.5, 1) with {0,
// -32} lies 32 units, times minScale, below the middle of the top edge.
Vec2 ActivityAndMessageLayer::panelPoint(float xShare, float yShare, Vec2 offset) const {
    const Size size = contentPanel_->getContentSize();
    return Vec2(size.width * xShare, size.height * yShare) + offset * minScale();
}

void ActivityAndMessageLayer::addTabs() {
    const auto aboveTop = [this](float x, float y) { return Spot(panelPoint(0.5f, 1, {x, y}), minScale()); };
    addPanel(contentPanel_, "activity_tab_stone.png", {contentPanel_->getContentSize().width, 44 * minScale()},
             Spot(aboveTop(0, -10).position).anchored(0.5, 0), {0, 0, 960, 44});
    tabIndicator_ = addPicture(contentPanel_, "activity_tab_right.png", aboveTop(0, -32).anchored(0.5, 0));

    // The current tab is the disabled one.
    const auto addTab = [&](const char* name, float x, bool activities) {
        const std::string locale = KslPrefs::getLocale();
        return addPlainButton(contentPanel_, format("%s_normal_%s.png", name, locale), aboveTop(x, 26).named(name),
                              withSound([this, activities] { showPage(activities); }), {},
                              format("%s_selected_%s.png", name, locale));
    };
    activityTab_ =
        addTab("activity", StringTunables::isLocaleGerman() || StringTunables::isLocaleRussian() ? -63 : -58, true);
    messageTab_ = addTab("mail", 58, false);
    redDot_ = addPicture(contentPanel_, "activity_red_dot.png", aboveTop(112, 40).named("dot"));
    // One beat takes 4.5 seconds: 0.2 growing, 0.3 shrinking and 4 at rest. Whether the dot shows
    // is up to onUpdateMessageView.
    redDot_->runAction(repeatForever(sequence(scaleTo(0.2f, 1.2f * minScale()), scaleTo(0.3f, minScale()), delay(4))));
}

void ActivityAndMessageLayer::showPage(bool activities) {
    activityTab_->setEnabled(!activities);
    messageTab_->setEnabled(activities);
    setPicture(tabIndicator_, activities ? "activity_tab_right.png" : "activity_tab_left.png");
    activityPage_->setVisible(activities);
    carousel_->setVisible(activities);
    messagePage_->setVisible(!activities);
}

Node* ActivityAndMessageLayer::addPlaceholder(Node* page, const std::string& name, const std::string& textKey) {
    const Spot spot = Spot(panelPoint(1 / 6.0f, 0.4175f), minScale()).anchored(0, 0.59).named(name);
    Node* bubble = addPanel(page, "frame_left.png", {250, 104}, spot, {40, 20, 40, 20});
    wrap(addText(bubble, textKey, FntName::Content, at(36, 89).anchored(0, 1).scaled(0.9167f).tinted({121, 40, 26})),
         208);
    return bubble;
}

void ActivityAndMessageLayer::addActivityPage() {
    activityPage_ = add(contentPanel_, Node::create(), {0, 0});
    noActivity_ = addPlaceholder(activityPage_, "noactivity", "message_page_no_activity");
    carousel_ =
        add(activityPage_, QVPerspectiveScrollView::create({854, 364}), {panelPoint(0.5f, kCarouselLevel), minScale()});
    reloadActivityViewData();
    carousel_->onPageClicked = [this](int page) { onActivityClicked(page); };
    carousel_->onPageChanged = [this](int page) { showDots(page); };
    observe(Notify::kActivityInvalid, [this] { reloadActivityViewData(); });
}

void ActivityAndMessageLayer::reloadActivityViewData() {
    // Names, pages and dots are cleared together, because a page number indexes both
    // shownActivities_ and dots_.
    shownActivities_.clear();
    carousel_->removeAllChildren();
    carousel_->clearData();
    for (Sprite* dot : std::exchange(dots_, {})) dot->removeFromParent();

    const std::vector<const ActivityItem*> activities = ActivityMgr::getInstance()->getValidActivities();
    noActivity_->setVisible(activities.empty());
    for (const ActivityItem* activity : activities) {
        QVDeformationSprite* page = makePage(*activity);
        // Skipped before the name is stored, so that page numbers and names keep in step.
        if (!page) continue;
        shownActivities_.push_back(activity->getName());
        carousel_->addDetailSprite(page, true);
    }
    const int count = static_cast<int>(shownActivities_.size());
    for (int i = 0; i < count; ++i) {
        // Centres the row of dots: three stand at -40, 0 and 40, two at -20 and 20.
        const Vec2 place = panelPoint(0.5f, kCarouselLevel, Vec2(40 * i - 20 * (count - 1), -207));
        dots_.push_back(add(activityPage_, Sprite::create(), {place, minScale()}));
    }
    // Gives the dots their first pictures, as they are made blank; without pages it does nothing.
    showDots(0);
}

void ActivityAndMessageLayer::showDots(int selected) {
    if (selected < 0 || selected >= std::ssize(dots_)) return;
    for (Sprite* dot : dots_)
        setPicture(dot, dot == dots_[selected] ? "activity_dot_selected.png" : "activity_dot_normal.png");
}

void ActivityAndMessageLayer::onActivityClicked(int page) const {
    playButtonSound();
    if (page < 0 || page >= std::ssize(shownActivities_)) return;
    // Looked up again by name, as the activity may have lapsed since its page was made; the tap
    // then only makes its sound.
    const ActivityItem* activity = ActivityMgr::getInstance()->getValidActivity(shownActivities_[page]);
    if (!activity) return;
    const std::string event = activity->getClickEvent();
    if (event == "buyBigPackage") MXUtil::purchase("big_gift");
    if (event == "goToShop" || event == "firstPay") pushScreen(ShopLayer::create(true, false));
    // A std::string, so that the product name can be joined: Wizard gives buy_Wizard.
    for (const std::string hero : kHeroesOnSale) {
        if (event == ActivityName::buyHero(hero)) MXUtil::purchase("buy_" + hero);
    }
}

void ActivityAndMessageLayer::addMessagePage() {
    const Size size = contentPanel_->getContentSize();
    messagePage_ = add(contentPanel_, Node::create(), {0, 0});
    noMessage_ = addPlaceholder(messagePage_, "nomessage", "message_page_no_message");
    messages_ = ListView::create(
        {size.width, 0.945f * size.height}, {size.width, 200 * minScale()},
        [] { return static_cast<int>(inbox().size()); }, std::bind_front(&ActivityAndMessageLayer::fillMessage, this));
    messagePage_->addChild(messages_);
    // Sets the placeholder, the red dot and the rows for the start. The dot must exist by now,
    // which is why addTabs runs earlier in init.
    onUpdateMessageView();
    observe(Notify::kAddAward, [this] { onUpdateMessageView(); });
}

// With three awards, row 0 reads index 2 and row 2 index 0; the row must be below the inbox's
// size.
void ActivityAndMessageLayer::fillMessage(Node* cell, int row) {
    // The newest is on top.
    const AwardItem& award = inbox().rbegin()[row];
    Node* board =
        addPanel(cell, "ui_message_cell_board.png", {632, 188}, onScreen(480, 0).anchored(0.5, 0), {40, 0, 40, 188});
    wrap(addText(board, award.descKey, FntName::Content, at(43, 167).anchored(0, 1).tinted({86, 38, 16})), 544);
    addAwardIcons(board, award);

    // Holds a copy of the award, since a reference into the inbox would not survive the award's
    // removal from the vector.
    const auto onReceiveAward = [this, award] {
        corvane::playEffect("ui_add_crystal");
        claims::claim(award);
        // Shown on the running scene rather than in the row, since the next line reloads the rows.
        GlobalAwardUtil::show(Director::getInstance()->getRunningScene(), award);
        onUpdateMessageView();
    };
    const bool isChinese = StringTunables::isLocaleChina() || StringTunables::isLocaleChinaComplex();
    addCaption(addButton(board, "ui_message_btn.png", {545, 63}, onReceiveAward), "ui_button_receive", FntName::Button,
               isChinese ? 1 : 1.0833f);
}

void ActivityAndMessageLayer::onUpdateMessageView() {
    noMessage_->setVisible(inbox().empty());
    redDot_->setVisible(!inbox().empty());
    messages_->reloadData();
}

#pragma once

#include <string>
#include <vector>

#include "ui/NoTouchLayer.h"

class ListView;
class QVPerspectiveScrollView;

/// A stage that slides up over a map, with two pages: a carousel of the running activities, and the award inbox.
class ActivityAndMessageLayer final : public NoTouchLayer {
public:
    static ActivityAndMessageLayer* create(GameUILayer* owner);
    using NoTouchLayer::NoTouchLayer;
    bool init() override;
    void onBack(engine::Ref* sender = nullptr) override;

private:
    /// A point at that many art units from a point given as shares of the panel.
    engine::Vec2 panelPoint(float xShare, float yShare, engine::Vec2 offset = {}) const;
    void addTabs();
    void showPage(bool activities);
    engine::Node* addPlaceholder(engine::Node* page, const std::string& name, const std::string& textKey);

    void addActivityPage();
    void reloadActivityViewData();
    void showDots(int selected);
    void onActivityClicked(int page) const;

    void addMessagePage();
    void fillMessage(engine::Node* cell, int row);
    void onUpdateMessageView();

    engine::MenuItem* activityTab_ = nullptr;
    engine::MenuItem* messageTab_ = nullptr;
    engine::Sprite* tabIndicator_ = nullptr;
    engine::Node* redDot_ = nullptr;

    engine::Node* activityPage_ = nullptr;
    engine::Node* noActivity_ = nullptr;
    QVPerspectiveScrollView* carousel_ = nullptr;
    /// One name and one dot for each page of the carousel.
    std::vector<std::string> shownActivities_;
    std::vector<engine::Sprite*> dots_;

    engine::Node* messagePage_ = nullptr;
    engine::Node* noMessage_ = nullptr;
    ListView* messages_ = nullptr;
};

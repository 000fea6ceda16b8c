#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "ui/GameUILayer.h"

/// Lists the languages that this build has, and posts the one that is tapped. It changes nothing itself.
class SelectLanguageDialog final : public GameUILayer {
public:
    static SelectLanguageDialog* create(std::string locale) {
        return engine::withInit(engine::make<SelectLanguageDialog>(std::move(locale)));
    }
    explicit SelectLanguageDialog(std::string locale) : currentLocale_(std::move(locale)) {}

    bool init() override;
    void onBack(engine::Ref* sender = nullptr) override;

private:
    struct Row {
        std::string code;
        engine::Sprite* mark;
    };

    void chooseRowAt(engine::Vec2 point);

    std::string currentLocale_;
    engine::Node* listBackground_ = nullptr;
    std::vector<Row> rows_; ///< top first
    bool rowChosen_ = false;
};

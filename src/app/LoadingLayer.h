#pragma once

#include "engine/scene/Layer.h"

/// The splash. Once it has been drawn, it does all the loading of a start in one go and gives way to the home screen.
class LoadingLayer final : public engine::Layer {
public:
    /// Reads every data table and the open save; nothing that needs a screen or a speaker.
    static void loadTables();

    bool init() override;
    ~LoadingLayer() override;

    void onEnter() override;
    void onExit() override;

private:
    void addSplash();
    static void runStartup();
    static void loadRes();
    static void finish();
};

#pragma once

#include <string>

#include "app/Settings.h"
#include "framework/Singleton.h"

/// The distribution channel and the switches of this build.
class BuildConfig : public Singleton<BuildConfig>, public Settings {
public:
    static constexpr char kGooglePlayChannel[] = "googleplay";
    static constexpr char kSocialLoginChannel[] = "微信手Q";
    static constexpr char kTelecomChannel[] = "telecom";

    BuildConfig() : Settings("BuildConfig") {}

    void readChannelWithFile(const std::string& path);
    const std::string& getChannelId() const { return channelId_; }
    void setChannelId(std::string id) { channelId_ = std::move(id); }

    /// Only the first load that succeeds counts. It hands the switches to the platform bridges.
    void loadWithFile(const std::string& path);
    /// The key "channelId" gives the channel.
    std::string getValue(const std::string& key) const;

    bool isGooglePlayChannel() const { return channelId_ == kGooglePlayChannel; }
    bool isDebugChannel() const { return channelId_ == "debug"; }
    bool isIOS() const { return false; }
    bool isChinaChannel() const { return !isGooglePlayChannel() && !isIOS() && !isTencentChannel(); }
    bool isNewPackEnable() const { return isGooglePlayChannel(); }

    bool isTencentChannel() const { return getBoolValue("TencentChannel"); }
    bool isAdEnable() const { return getBoolValue("AdEnable"); }
    bool isTapJoyEnable() const { return getBoolValue("TapJoyEnable"); }
    bool isCrossPromotionEnable() const { return getBoolValue("CrossPromotionEnable"); }
    bool isVungleEnable() const { return getBoolValue("VungleEnable"); }
    bool isUMengEnable() const { return getBoolValue("UMengEnable"); }
    bool isCountlyEnable() const { return getBoolValue("CountlyEnable"); }
    bool isWeChatEnable() const { return getBoolValue("WeChatEnable"); }
    bool isPayEnable() const { return getBoolValue("PayEnable"); }
    bool isTelecomPayEnable() const { return getBoolValue("TelecomPayEnable"); }
    bool isYdjdPayEnable() const { return getBoolValue("YdjdPayEnable"); }
    bool isTesselPayEnable() const { return getBoolValue("TesselPayEnable"); }
    bool isAboutShowEnable() const { return getBoolValue("AboutShowEnable"); }

    /// The address of a download, on the server that this channel and kind of build uses.
    std::string getFinalUrl(const std::string& url) const;
    /// The same for a request to the game server.
    std::string getFinalRequestUrl(const std::string& url) const;

private:
    void init() const;

    std::string channelId_;
};

#pragma once

#include <map>
#include <string>

/// The social login of the channel that signs its players in.
class LogIn {
public:
    /// The preference that holds the address of the player's picture.
    static constexpr char kPictureKey[] = "user_pic";

    /// Both are empty until a login has come back. The platform is "wx", "qq" or "visitor".
    static inline std::string openId;
    static inline std::string platform;

    static void logout();

    /// Called by the platform, with "openid" and "platform".
    static void onLogin(std::map<std::string, std::string> result);
    static void onGetUserInfo(const std::string& nickname, const std::string& picture);
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Singleton.h"

/// Redeems promo codes, and remembers those that have been used. Two letters anywhere in a code choose its reward,
/// and the server's answer says how much of it there is.
class FreeCodeMgr : public Singleton<FreeCodeMgr> {
public:
    static constexpr std::size_t kCodeLength = 8;

    /// The amount that the server's proof grants for that very code; 0 or less for a false proof.
    static int verifyPromoCode(const std::string& code, const std::string& value);

    /// Reads the used codes.
    void init();
    /// The caller flushes the store.
    void save() const;
    bool isContainCode(const std::string& code) const;
    void addCode(const std::string& code);

    enum class Outcome {
        Granted,
        Refused,
        /// No answer came, or the server failed: the code may be good, and can be tried again.
        Unreachable
    };

    /// Asks the server, grants the reward, and then says how it went. A code that is used, or of the wrong length, is
    /// refused at once.
    void sendCode(const std::string& code, std::function<void(Outcome)> onResult);

private:
    bool redeem(const std::string& code, const std::string& reply);

    std::vector<std::string> codes_;
};

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The one way from the game to the app's Java side: calls of static methods, answered by a back end. The way back is
/// the handlers that the bridges mark "called by the platform".
namespace java {

inline constexpr char kAdUtil[] = "com/tarrowick/ad/AdUtil";
inline constexpr char kAndroidUtil[] = "com/vrel/util/AndroidUtil";
inline constexpr char kCountlyUtils[] = "com/sdk/countly/CountlyUtils";
inline constexpr char kCrossPromotionUtil[] = "com/tarrowick/crosspromotion/CrossPromotionUtil";
inline constexpr char kEditBox[] = "com/tarrowick/uicontrol/QVEditBox";
inline constexpr char kGameActivity[] = "com/fenbrook/td/GameActivity";
inline constexpr char kMXUtil[] = "com/tarrowick/mx4/MXUtil";
inline constexpr char kPaymentUtil[] = "com/tarrowick/pay/util/PaymentUtil";
inline constexpr char kSpecialPackageManager[] = "com/tarrowick/mx4/SpecialPackageManager";
inline constexpr char kTapJoyUtil[] = "com/orvanteq/tapjoy/TapJoyUtil";
inline constexpr char kTestinAgent[] = "com/testin/agent/TestinAgent";
inline constexpr char kToastUtil[] = "com/vrel/util/ToastUtil";
inline constexpr char kVungleUtil[] = "com/vungle/publisher/VungleUtil";

/// Arguments that only the back end can supply: the activity (as itself, or as a context) and its drawing view.
enum class Handle { Activity, Context, SurfaceView };

using Argument = std::variant<int, double, std::string, std::vector<std::string>, Handle>;
/// What a method returned: nothing, an int or a string.
using Result = std::variant<std::monostate, int, std::string>;

struct Call {
    std::string_view className;
    std::string_view method;
    std::vector<Argument> arguments;
    Result resultKind; ///< holds the kind that the method returns

    /// The method's JNI signature, such as "(Ljava/lang/String;I)V".
    std::string signature() const;
};

/// Answers the calls: a Java VM, or a host that stands in for a phone. Breadcrumbs may come from any thread.
class Backend {
public:
    virtual ~Backend() = default;

    /// Nothing when the class or the method does not exist.
    virtual std::optional<Result> call(const Call& call) = 0;
    virtual std::string getPackageName() = 0;
};

/// Set before the game starts. Without a back end every call fails.
void setBackend(std::shared_ptr<Backend> backend);
Backend* getBackend();

/// Each gives false, or nothing, when the call could not be made.
bool call(std::string_view className, std::string_view method, std::vector<Argument> arguments = {});
std::optional<int> callInt(std::string_view className, std::string_view method, std::vector<Argument> arguments = {});
std::optional<std::string> callString(std::string_view className, std::string_view method,
                                      std::vector<Argument> arguments = {});

} // namespace java
